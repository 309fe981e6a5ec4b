// The texture loader on pictures the tests make: sheets cut into their slots
// row by row in their format and filter, missing or small pictures, and the
// screen darkening while they load.
#include <SDL.h>
#include <GL/gl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gl_window.h"
#include "png_fixture.h"
#include "prefs/prefs.h"
#include "render/numeric.h"
#include "render/texture.h"
#include "temp_dir.h"
#include "capture_stdout.h"
#include "driver/startup.h"

// Every buffer swap of the code under test, with the grey it shows and how
// many texture slots were filled by then (the test links with
// --wrap=SDL_GL_SwapBuffers).
struct ShownFrame {
  float grey;
  int slots_filled;
};
static std::vector<ShownFrame> shown_frames;

extern "C" void __real_SDL_GL_SwapBuffers();
extern "C" void __wrap_SDL_GL_SwapBuffers() {
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  int filled = 0;
  for (unsigned int name : texture_table)
    filled += name != 0 ? 1 : 0;
  shown_frames.push_back({clear[0], filled});
  __real_SDL_GL_SwapBuffers();
}

namespace {

class SheetLoadingTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_EQ(open_test_window(), 0) << SDL_GetError();
    set_gl_rest_state();
  }
  void TearDown() override {
    prefs_record = nullptr;
    TempDirTest::TearDown();
  }
};

struct TexInfo {
  int w;
  int h;
  int alpha_bits;
  int min_filter;
  int mag_filter;
  std::vector<uint8_t> rgba;  // read back as RGBA, top row first
};

TexInfo read_texture(unsigned int name) {
  TexInfo info = {};
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &info.w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &info.h);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &info.alpha_bits);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &info.min_filter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &info.mag_filter);
  info.rgba.resize(static_cast<size_t>(info.w) * info.h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, info.rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return info;
}

// Counts texels of a texture that differ from the picture region it was cut
// from (alpha compared only when the picture has it and the texture keeps it).
int texels_differing(const TexInfo& tex, const Picture& pic, int left, int top) {
  int bad = 0;
  for (int y = 0; y < tex.h; y++)
    for (int x = 0; x < tex.w; x++) {
      const uint8_t* t = &tex.rgba[(static_cast<size_t>(y) * tex.w + x) * 4];
      const uint8_t* p = pixel_at(pic, left + x, top + y);
      const uint8_t alpha = pic.channels == 4 && tex.alpha_bits > 0 ? p[3] : 255;
      if (t[0] != p[0] || t[1] != p[1] || t[2] != p[2] || t[3] != alpha)
        bad++;
    }
  return bad;
}

TEST_F(SheetLoadingTest, CellsAreCutRowMajorWithoutFlipping) {
  const Picture pic = position_picture(512, 128, 4);
  ASSERT_TRUE(write_png("sheet.png", pic));
  unsigned int names[16] = {};
  ASSERT_EQ(load_texture_cells("sheet.png", 64, 64, 16, names, GL_RGBA, 0), 16);
  for (int i = 0; i < 16; i++) {
    ASSERT_NE(names[i], 0u);
    const TexInfo tex = read_texture(names[i]);
    ASSERT_EQ(tex.w, 64);
    ASSERT_EQ(tex.h, 64);
    EXPECT_GT(tex.alpha_bits, 0);
    // Eight cells per row: cell 9 starts at pixel (64, 64).
    EXPECT_EQ(texels_differing(tex, pic, (i % 8) * 64, (i / 8) * 64), 0) << "cell " << i;
  }
  const TexInfo cell9 = read_texture(names[9]);
  EXPECT_EQ(cell9.rgba[0], 64);  // texel (0, 0) is the cell's top-left pixel
  EXPECT_EQ(cell9.rgba[1], 64);
}

TEST_F(SheetLoadingTest, RgbTexturesDropThePicturesAlpha) {
  const Picture pic = position_picture(64, 256, 4);
  ASSERT_TRUE(write_png("sky.png", pic));
  unsigned int names[3] = {77, 77, 77};
  ASSERT_EQ(load_texture_cells("sky.png", 32, 256, 2, names, GL_RGB, 0), 2);
  const TexInfo tex = read_texture(names[1]);
  EXPECT_EQ(tex.alpha_bits, 0);
  EXPECT_EQ(texels_differing(tex, pic, 32, 0), 0);
  EXPECT_EQ(names[2], 77u);  // entries past the count are not touched
}

TEST_F(SheetLoadingTest, SmoothFlagChoosesLinearFiltering) {
  ASSERT_TRUE(write_png("cell.png", position_picture(16, 16, 4)));
  const struct {
    int smooth;
    int filter;
  } cases[] = {{0, GL_NEAREST}, {1, GL_LINEAR}, {7, GL_LINEAR}};
  for (const auto& c : cases) {
    unsigned int name = 0;
    ASSERT_EQ(load_texture_cells("cell.png", 16, 16, 1, &name, GL_RGBA, c.smooth), 1);
    const TexInfo tex = read_texture(name);
    EXPECT_EQ(tex.min_filter, c.filter) << c.smooth;
    EXPECT_EQ(tex.mag_filter, c.filter) << c.smooth;
  }
}

TEST_F(SheetLoadingTest, MissingOrTooSmallPicturesLeaveSlotsWithoutTextures) {
  unsigned int names[4] = {77, 77, 77, 77};
  EXPECT_EQ(load_texture_cells("absent.png", 16, 16, 4, names, GL_RGBA, 0), -1);
  EXPECT_EQ(names[0], 77u);  // left as they were
  EXPECT_EQ(load_texture_cells("absent.png", 16, 16, 0, names, GL_RGBA, 0), 0);

  ASSERT_TRUE(write_png("garbage.png", Picture{1, 1, 3, {1, 2, 3}}));
  {
    FILE* f = fopen("garbage.png", "r+b");
    ASSERT_NE(f, nullptr);
    fputs("not a picture at all", f);
    fclose(f);
  }
  EXPECT_EQ(load_texture_cells("garbage.png", 16, 16, 4, names, GL_RGBA, 0), -1);

  // 100 x 40: one whole 32 x 32 cell per row for three columns, one row.
  const Picture pic = position_picture(100, 40, 4);
  ASSERT_TRUE(write_png("small.png", pic));
  EXPECT_EQ(load_texture_cells("small.png", 32, 32, 4, names, GL_RGBA, 0), 3);
  EXPECT_NE(names[2], 0u);
  EXPECT_EQ(names[3], 0u);
  EXPECT_EQ(texels_differing(read_texture(names[2]), pic, 64, 0), 0);
  EXPECT_EQ(load_texture_cells("small.png", 128, 16, 4, names, GL_RGBA, 0), 0);
  for (unsigned int name : names)
    EXPECT_EQ(name, 0u);
}

struct SheetFixture {
  const char* file;
  int first_slot;  // -1 small font, -2 large font
  int cell_w;
  int cell_h;
  int cells;
  bool rgba;
  bool follows_setting;
};

const SheetFixture sheets[] = {
    {"smallfont.PNG", -1, 16, 16, 128, true, false},
    {"largefont.PNG", -2, 32, 32, 96, true, false},
    {"chr64x64texs.PNG", 0, 64, 64, 32, true, true},
    {"chr64x128texs.PNG", 32, 64, 128, 16, true, true},
    {"chr128x128texs1.PNG", 48, 128, 128, 32, true, true},
    {"chr128x128texs2.PNG", 80, 128, 128, 32, true, true},
    {"ground.PNG", 128, 64, 64, 1, false, true},
    {"sky.PNG", 144, 32, 256, 8, false, true},
    {"bkBacks.PNG", 160, 128, 128, 16, true, true},
    {"frBacks.PNG", 192, 128, 64, 16, true, true},
    {"tavutitle02.JPG", 224, 512, 512, 1, false, false},
    {"ranktitle.JPG", 225, 512, 512, 1, false, false},
    {"uratite2.JPG", 226, 256, 256, 1, false, false},
    {"titletexs.PNG", 227, 256, 128, 4, true, false},
};
const int SheetCount = sizeof sheets / sizeof sheets[0];

// The fixture picture of sheet k: eight cells wide (or as many as it has),
// every pixel telling its position, with alpha, and marked with k in the
// bits of blue that the position leaves free, so that a texture read back
// tells which file it came from. It holds one row of cells more than the
// game cuts from it, so that a cell cut past a sheet's count shows in a
// slot that should be empty.
Picture sheet_picture(int k) {
  const SheetFixture& s = sheets[k];
  const int per_row = s.cells < 8 ? s.cells : 8;
  const int rows = (s.cells + per_row - 1) / per_row + 1;
  Picture pic = position_picture(per_row * s.cell_w, rows * s.cell_h, 4);
  const uint8_t mark = static_cast<uint8_t>(((k & 3) << 2) | ((k >> 2) << 6));
  for (size_t i = 2; i < pic.pixels.size(); i += 4)
    pic.pixels[i] |= mark;
  return pic;
}

// Every sheet but the one named.
void write_resources(const std::string& missing) {
  mkdir("resources", 0755);
  for (int k = 0; k < SheetCount; k++) {
    if (missing != sheets[k].file) {
      ASSERT_TRUE(write_png(std::string("resources/") + sheets[k].file, sheet_picture(k)));
    }
  }
}

unsigned int name_of(const SheetFixture& s, int i) {
  if (s.first_slot == -1)
    return small_font_glyphs[i];
  if (s.first_slot == -2)
    return large_font_glyphs[i];
  return texture_table[s.first_slot + i];
}

void clear_tables() {
  for (unsigned int& n : texture_table)
    n = 0;
  for (unsigned int& n : small_font_glyphs)
    n = 0;
  for (unsigned int& n : large_font_glyphs)
    n = 0;
}

TEST_F(SheetLoadingTest, AMissingSheetIsNamedAndLeavesOnlyItsSlotsEmpty) {
  write_resources("sky.PNG");
  clear_tables();
  set_shape_detail(1);
  StdoutCapture out;
  load_textures(nullptr);
  const std::string printed = out.finish();
  EXPECT_EQ(printed.rfind("Cannot load the picture sheet resources/sky.PNG", 0), 0u) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_EQ(printed.back(), '\n');
  EXPECT_EQ(shape_detail, 4);
  EXPECT_EQ(sin256(64), 1.0);

  bool used[256] = {};
  for (const SheetFixture& s : sheets) {
    for (int i = 0; i < s.cells; i++) {
      if (s.first_slot >= 0)
        used[s.first_slot + i] = true;
      if (s.first_slot == 144)
        EXPECT_EQ(name_of(s, i), 0u) << s.file << " cell " << i;
      else
        EXPECT_NE(name_of(s, i), 0u) << s.file << " cell " << i;
    }
    if (s.first_slot != 144) {  // no smoothing setting: nearest texel throughout
      EXPECT_EQ(read_texture(name_of(s, 0)).min_filter, GL_NEAREST) << s.file;
    }
  }
  for (int slot = 0; slot < 256; slot++) {
    if (!used[slot]) {
      EXPECT_EQ(texture_table[slot], 0u) << "slot " << slot;
    }
  }
}

// Each slot holds the right cell of the right file, in the sheet's format,
// with the sheet's filter under a smoothing setting of 1.
TEST_F(SheetLoadingTest, EverySheetGoesToItsSlotsInItsFormatAndFilter) {
  write_resources("");
  clear_tables();
  Prefs prefs = {};
  prefs.texture_smoothing = 1;
  prefs_record = &prefs;
  load_textures(nullptr);
  for (int k = 0; k < SheetCount; k++) {
    const SheetFixture& s = sheets[k];
    const Picture pic = sheet_picture(k);
    for (int i : {0, s.cells - 1}) {
      ASSERT_NE(name_of(s, i), 0u) << s.file << " cell " << i;
      const TexInfo tex = read_texture(name_of(s, i));
      EXPECT_EQ(tex.w, s.cell_w) << s.file;
      EXPECT_EQ(tex.h, s.cell_h) << s.file;
      EXPECT_EQ(tex.alpha_bits > 0, s.rgba) << s.file;
      const int filter = s.follows_setting ? GL_LINEAR : GL_NEAREST;
      EXPECT_EQ(tex.min_filter, filter) << s.file;
      EXPECT_EQ(tex.mag_filter, filter) << s.file;
      EXPECT_EQ(texels_differing(tex, pic, (i % 8) * s.cell_w, (i / 8) * s.cell_h), 0)
          << s.file << " cell " << i;
    }
  }
}
TEST_F(SheetLoadingTest, ScreenDarkensStepByStepWhileTheSheetsLoad) {
  write_resources("");
  clear_tables();
  shown_frames.clear();
  load_textures(show_load_progress);
  // Greys after sheets 2 to 11 of the loading order, with the slots filled so far.
  const ShownFrame expected[] = {
      {0.9f, 48}, {0.8f, 80}, {0.7f, 112}, {0.6f, 113}, {0.5f, 121},
      {0.4f, 137}, {0.3f, 153}, {0.2f, 154}, {0.1f, 155}, {0.0f, 156},
  };
  ASSERT_EQ(shown_frames.size(), 10u);
  for (int i = 0; i < 10; i++) {
    EXPECT_FLOAT_EQ(shown_frames[i].grey, expected[i].grey) << "frame " << i;
    EXPECT_EQ(shown_frames[i].slots_filled, expected[i].slots_filled) << "frame " << i;
  }
}

// Sizes are kept for every name up to the highest one, and no higher: the
// sprites' half-texel inset reads them.
TEST_F(SheetLoadingTest, SizesAreKeptUpToTheHighestNameOnly) {
  std::vector<unsigned int> names;
  const unsigned char texel[8] = {};
  unsigned int last = 0;
  while (last <= MaxTextureName) {
    last = upload_texture(texel, 1 + static_cast<int>(names.size() % 2), 1, GL_RGB, 0);
    ASSERT_NE(last, 0u);
    names.push_back(last);
  }
  for (size_t i = 0; i < names.size(); i++) {
    int w = -1, h = -1;
    texture_size(names[i], &w, &h);
    const bool kept = names[i] <= MaxTextureName;
    EXPECT_EQ(w, kept ? 1 + static_cast<int>(i % 2) : 0) << "texture " << names[i];
    EXPECT_EQ(h, kept ? 1 : 0) << "texture " << names[i];
  }
  glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
}

}  // namespace
