// The generated pictures as OpenGL receives them from the game's own loader:
// every slot the game or the slot map uses holds a drawn picture, slots the
// map calls free are empty, no two pictures are the same, both fonts are
// complete, sprites keep clear of their cell edges, and the scrolling
// backdrops join up.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "capture_stdout.h"
#include "gl_window.h"
#include "render/texture.h"

namespace {

struct Texels {
  int w = 0, h = 0;
  int has_alpha = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const { return &rgba[(y * w + x) * 4]; }
};

Texels read_texture(unsigned int name) {
  Texels t;
  if (name == 0)
    return t;
  glBindTexture(GL_TEXTURE_2D, name);
  GLint alpha_bits = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &t.w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &t.h);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alpha_bits);
  t.has_alpha = alpha_bits > 0;
  t.rgba.resize(t.w * t.h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  return t;
}

// Nothing to see: fully transparent, or (without alpha) all black.
bool blank(const Texels& t) {
  for (int i = 0; i < t.w * t.h; i++) {
    const unsigned char* p = &t.rgba[i * 4];
    if (t.has_alpha ? p[3] != 0 : (p[0] | p[1] | p[2]) != 0)
      return false;
  }
  return true;
}

// Slots the game's code names (sprites, effects, scenery, titles).
const int code_slot_ranges[][2] = {
    {1, 13},    {16, 18},   {24, 31},   {32, 35},   {39, 39},   {48, 62},   {64, 66},
    {68, 71},   {78, 78},   {81, 87},   {106, 110}, {128, 128}, {144, 151}, {160, 175},
    {192, 207}, {224, 227}, {229, 229},
};

// Slots that the artwork is allowed to run into the cell edge with: things
// standing on the road reach the bottom; the two halves of the coin award
// are drawn side by side as one picture.
const int bottom_edge_slots[] = {44, 72, 73, 74, 75};
const int side_edge_slots[] = {28, 29, 30, 31};

struct SlotDoc {
  std::set<int> drawn;
  std::set<int> free;
};

// The tables "| Slot | Picture | Used by |" of docs/slot-map.md: a slot or a
// range "a–b", and "free" as the picture of an unused slot.
SlotDoc read_slot_doc() {
  SlotDoc doc;
  std::ifstream in(BRAXEL_SOURCE_DIR "/docs/slot-map.md");
  std::string line;
  bool in_table = false;
  while (std::getline(in, line)) {
    if (line.rfind("| Slot | Picture |", 0) == 0) {
      in_table = true;
      continue;
    }
    if (line.empty() || line[0] != '|') {
      in_table = false;
      continue;
    }
    if (!in_table || line.rfind("|---", 0) == 0)
      continue;
    const char* p = line.c_str() + 1;
    char* end;
    const long first = std::strtol(p, &end, 10);
    long last = first;
    if (std::strncmp(end, "\xE2\x80\x93", 3) == 0)
      last = std::strtol(end + 3, &end, 10);
    const size_t bar = line.find('|', 1);
    std::string picture = line.substr(bar + 1);
    picture = picture.substr(picture.find_first_not_of(' '));
    const bool is_free = picture.rfind("free", 0) == 0;
    for (long s = first; s <= last; s++)
      (is_free ? doc.free : doc.drawn).insert((int)s);
  }
  return doc;
}

class ArtSlots : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    StdoutCapture out;
    load_textures(nullptr);
    ASSERT_EQ(out.finish(), "") << "every generated sheet loads";
  }
};

TEST_F(ArtSlots, EverySlotTheGameOrTheMapUsesIsDrawn) {
  const SlotDoc doc = read_slot_doc();
  ASSERT_GT(doc.drawn.size(), 100u) << "slot map tables not found";
  std::set<int> used = doc.drawn;
  for (const auto& r : code_slot_ranges)
    for (int s = r[0]; s <= r[1]; s++) {
      EXPECT_TRUE(doc.drawn.count(s)) << "the slot map does not list slot " << s;
      used.insert(s);
    }
  for (int slot : used) {
    SCOPED_TRACE(slot);
    ASSERT_NE(texture_table[slot], 0u);
    EXPECT_FALSE(blank(read_texture(texture_table[slot])));
  }
}

TEST_F(ArtSlots, SlotsTheMapCallsFreeAreEmpty) {
  const SlotDoc doc = read_slot_doc();
  // the four sprite sheets are accounted for slot by slot
  for (int s = 0; s < 112; s++)
    EXPECT_TRUE(doc.drawn.count(s) + doc.free.count(s) == 1) << "slot " << s;
  for (int slot : doc.free) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(blank(read_texture(texture_table[slot])));
  }
}

TEST_F(ArtSlots, NoTwoDrawnSlotsAreAlike) {
  std::map<std::vector<unsigned char>, int> seen;
  for (int slot = 0; slot < TextureSlots; slot++) {
    const Texels t = read_texture(texture_table[slot]);
    if (t.w == 0 || blank(t))
      continue;
    std::vector<unsigned char> key = t.rgba;
    key.push_back((unsigned char)t.w);
    const auto found = seen.find(key);
    EXPECT_TRUE(found == seen.end()) << "slot " << slot << " repeats slot " << found->second;
    seen[key] = slot;
  }
  EXPECT_GT(seen.size(), 140u);
}

void expect_font_complete(const unsigned int* glyphs, int count, const char* font) {
  SCOPED_TRACE(font);
  std::set<std::vector<unsigned char>> shapes;
  for (int i = 0; i < count; i++) {
    const int code = 32 + i;
    ASSERT_NE(glyphs[i], 0u) << "code " << code;
    const Texels t = read_texture(glyphs[i]);
    if (code == ' ') {
      EXPECT_TRUE(blank(t));
      continue;
    }
    EXPECT_FALSE(blank(t)) << "code " << code;
    EXPECT_TRUE(shapes.insert(t.rgba).second) << "code " << code << " repeats another glyph";
  }
}

TEST_F(ArtSlots, EveryGlyphOfBothFontsIsDrawnAndDistinct) {
  expect_font_complete(small_font_glyphs, SmallFontGlyphs, "small font");
  expect_font_complete(large_font_glyphs, LargeFontGlyphs, "large font");
}

bool listed(const int* slots, int n, int slot) {
  for (int i = 0; i < n; i++)
    if (slots[i] == slot)
      return true;
  return false;
}

// A sprite cut off by its cell edge shows a hard straight edge in the game.
TEST_F(ArtSlots, SpritesKeepClearOfTheirCellEdges) {
  for (int slot = 0; slot < 112; slot++) {
    const Texels t = read_texture(texture_table[slot]);
    if (t.w == 0 || blank(t))
      continue;
    const bool sides = !listed(side_edge_slots, 4, slot);
    const bool bottom = !listed(bottom_edge_slots, 5, slot);
    int touching = 0;
    for (int y = 0; y < t.h; y++)
      touching += sides && (t.at(0, y)[3] != 0 || t.at(t.w - 1, y)[3] != 0);
    for (int x = 0; x < t.w; x++)
      touching += t.at(x, 0)[3] != 0 || (bottom && t.at(x, t.h - 1)[3] != 0);
    EXPECT_EQ(touching, 0) << "slot " << slot;
  }
}

// Mean colour step between two texel columns (RGB weighted by alpha).
double column_step(const Texels& a, int xa, const Texels& b, int xb) {
  double sum = 0;
  for (int y = 0; y < a.h; y++) {
    const unsigned char* p = a.at(xa, y);
    const unsigned char* q = b.at(xb, y);
    for (int c = 0; c < 4; c++)
      sum += std::abs((int)p[c] - (int)q[c]);
  }
  return sum / a.h;
}

TEST_F(ArtSlots, PanoramaTilesRunOnIntoTheNextOne) {
  for (int base : {160, 164, 168, 172, 192, 196, 200, 204}) {
    for (int k = 0; k < 4; k++) {
      SCOPED_TRACE(base + k);
      const Texels left = read_texture(texture_table[base + k]);
      const Texels right = read_texture(texture_table[base + (k + 1) % 4]);
      ASSERT_GT(left.w, 0);
      // the step across the seam is no bigger than steps inside a tile
      double inside = 0;
      for (int x = 0; x + 1 < left.w; x++)
        inside = std::max(inside, column_step(left, x, left, x + 1));
      EXPECT_LE(column_step(left, left.w - 1, right, 0), inside);
      // and the lower part of every tile is solid, so no sky shows under it
      EXPECT_EQ(left.at(left.w / 2, left.h - 1)[3], 255);
    }
  }
}

// The ground strip scrolls in steps that wrap every two texels.
TEST_F(ArtSlots, GroundRepeatsEveryTwoTexels) {
  const Texels g = read_texture(texture_table[128]);
  ASSERT_EQ(g.w, 64);
  int mismatches = 0;
  for (int y = 0; y + 2 < g.h; y++)
    for (int x = 0; x + 2 < g.w; x++)
      mismatches += std::memcmp(g.at(x, y), g.at(x + 2, y), 3) != 0 ||
                    std::memcmp(g.at(x, y), g.at(x, y + 2), 3) != 0;
  EXPECT_EQ(mismatches, 0);
  // light enough to take the stage colour: no texel darker than 70 %
  int dark = 0;
  for (int i = 0; i < g.w * g.h; i++)
    dark += g.rgba[i * 4] < 178 || g.rgba[i * 4 + 1] < 178 || g.rgba[i * 4 + 2] < 178;
  EXPECT_EQ(dark, 0);
}

}  // namespace
