// The picture files as the game finds them in resources/: names, sizes,
// colour formats, and a generator that writes the same bytes every run.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace {

// One expected sheet: its cell size, how many cells it holds, whether it carries alpha, and
// whether it is a JPEG (read through its start-of-frame marker) rather than a PNG.
struct SheetFile {
  const char* name;
  int cell_w, cell_h, cells;
  int alpha;  // 1 RGBA, 0 RGB
  int jpeg;
};

const SheetFile sheet_files[] = {
    {"chr64x64texs.PNG", 64, 64, 32, 1, 0},     {"chr64x128texs.PNG", 64, 128, 16, 1, 0},
    {"chr128x128texs1.PNG", 128, 128, 32, 1, 0}, {"chr128x128texs2.PNG", 128, 128, 32, 1, 0},
    {"ground.PNG", 64, 64, 1, 0, 0},             {"sky.PNG", 32, 256, 8, 0, 0},
    {"bkBacks.PNG", 128, 128, 16, 1, 0},         {"frBacks.PNG", 128, 64, 16, 1, 0},
    {"tavutitle02.JPG", 512, 512, 1, 0, 1},      {"ranktitle.JPG", 512, 512, 1, 0, 1},
    {"uratite2.JPG", 256, 256, 1, 0, 1},         {"titletexs.PNG", 256, 128, 4, 1, 0},
    {"smallfont.PNG", 16, 16, 128, 1, 0},        {"largefont.PNG", 32, 32, 96, 1, 0},
};

std::string resource(const char* name) { return std::string(BRAXEL_BUILD_DIR "/resources/") + name; }

// Reads four bytes at `at` as a big-endian value, the byte order of PNG headers; bytes 00 00 01 00
// give 256.
unsigned be32(const std::string& b, size_t at) {
  return (unsigned char)b[at] << 24 | (unsigned char)b[at + 1] << 16 | (unsigned char)b[at + 2] << 8 |
         (unsigned char)b[at + 3];
}

struct Header {
  int width = 0, height = 0, channels = 0;
};

// Width, height and colour channels from a PNG's IHDR chunk.
Header png_header(const std::string& b) {
  Header h;
  // A buffer too short, without the PNG letters or without IHDR as first chunk gives an all-zero
  // header, which then fails the channel and power-of-two checks.
  if (b.size() < 33 || b.compare(1, 3, "PNG") != 0 || b.compare(12, 4, "IHDR") != 0)
    return h;
  // The 8-byte signature and the chunk's length and type put IHDR's width at 16, height at 20 and
  // colour type at 25.
  h.width = be32(b, 16);
  h.height = be32(b, 20);
  const int colour_type = (unsigned char)b[25];
  // Colour type 6 is RGBA, 2 RGB, 4 grey with alpha; anything else counts as one channel.
  h.channels = colour_type == 6 ? 4 : colour_type == 2 ? 3 : colour_type == 4 ? 2 : 1;
  return h;
}

// The same from a JPEG's start-of-frame marker.
Header jpeg_header(const std::string& b) {
  Header h;
  // Scanning starts after the two-byte start marker; each segment is FF, a marker byte and a
  // two-byte length that counts itself but not the marker, hence the step of 2 + len. A byte other
  // than FF where a marker belongs ends the scan with a zero header.
  size_t i = 2;
  while (i + 9 < b.size()) {
    if ((unsigned char)b[i] != 0xFF)
      return h;
    const int marker = (unsigned char)b[i + 1];
    const size_t len = (unsigned char)b[i + 2] << 8 | (unsigned char)b[i + 3];
    // C0, C1 and C2 are start-of-frame markers; their data holds precision, then height, width and
    // component count.
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      h.height = (unsigned char)b[i + 5] << 8 | (unsigned char)b[i + 6];
      h.width = (unsigned char)b[i + 7] << 8 | (unsigned char)b[i + 8];
      h.channels = (unsigned char)b[i + 9];
      return h;
    }
    i += 2 + len;
  }
  return h;
}

bool power_of_two(int n) { return n > 0 && (n & (n - 1)) == 0; }

TEST(ArtFiles, EverySheetHasItsNameSizeAndFormat) {
  for (const SheetFile& f : sheet_files) {
    SCOPED_TRACE(f.name);
    const std::string bytes = read_file_bytes(resource(f.name));
    ASSERT_FALSE(bytes.empty()) << "missing";
    const Header h = f.jpeg ? jpeg_header(bytes) : png_header(bytes);
    EXPECT_EQ(h.channels, f.alpha ? 4 : 3);
    EXPECT_TRUE(power_of_two(h.width)) << h.width;
    EXPECT_TRUE(power_of_two(h.height)) << h.height;
    const int per_row = h.width / f.cell_w;
    EXPECT_TRUE(power_of_two(per_row)) << per_row;
    // every cell lies wholly inside the picture
    const int rows = per_row > 0 ? (f.cells + per_row - 1) / per_row : 0;
    EXPECT_GE(h.height, rows * f.cell_h);
    EXPECT_EQ(h.width % f.cell_w, 0);
  }
}

TEST(ArtFiles, IconIsA32PixelBmp) {
  SDL_Surface* icon = SDL_LoadBMP((BRAXEL_BUILD_DIR "/resources/icon.bmp"));
  ASSERT_NE(icon, nullptr) << SDL_GetError();
  EXPECT_EQ(icon->w, 32);
  EXPECT_EQ(icon->h, 32);
  SDL_FreeSurface(icon);
}

#ifdef BRAXEL_ARTGEN
class ArtGenerator : public TempDirTest {};

// Two runs into fresh folders, and the build's own resources, hold the same bytes.
TEST_F(ArtGenerator, WritesTheSameBytesEveryRun) {
  // Runs the generator twice into the folders first and second, discarding its output and checking
  // only its exit status.
  ASSERT_EQ(std::system(BRAXEL_ARTGEN " first > /dev/null"), 0);
  ASSERT_EQ(std::system(BRAXEL_ARTGEN " second > /dev/null"), 0);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("first")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const std::string a = read_file_bytes("first/" + name);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a == read_file_bytes("second/" + name), true);
    EXPECT_EQ(a == read_file_bytes(resource(name.c_str())), true);
    files++;
  }
  EXPECT_EQ(files, 15);  // 14 sheets and the icon
}

// The installed game's desktop icons: two runs, the same bytes at every size.
TEST_F(ArtGenerator, DrawsTheSameDesktopIconsEveryRun) {
  ASSERT_EQ(std::system(BRAXEL_ARTGEN " --icons first > /dev/null"), 0);
  ASSERT_EQ(std::system(BRAXEL_ARTGEN " --icons second > /dev/null"), 0);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("first")) {
    if (!entry.is_regular_file())
      continue;
    // Dropping the leading "first/" leaves the relative path, read again under second/.
    const std::string name = entry.path().string().substr(6);
    SCOPED_TRACE(name);
    const std::string a = read_file_bytes("first/" + name);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a == read_file_bytes("second/" + name), true);
    files++;
  }
  EXPECT_EQ(files, 9);  // 16 to 512 pixels
}
#endif

}  // namespace
