// Sprites and text as OpenGL receives them: the textured quad with its half-
// texel inset, mirroring, scale and rotation, text and its limits, discs,
// shadows, lines and flat quads.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gl_capture.h"
#include "gl_window.h"
#include "render/shapes.h"
#include "render/sprites.h"
#include "render/texture.h"

namespace {

// `White` is the colour of every textured quad and text here. `Tol` is the distance within which a
// captured coordinate counts as the expected one.
const Rgba White = {1, 1, 1, 1};
const double Tol = 0.01;

// Tables are built before each test; the ring points that the shadow test checks come from them.
class SpritesTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    build_shape_tables();
  }
};

// Uploads a texture of the given size without pixels and unbinds it, so a quad that draws with it
// must bind the texture itself.
unsigned int texture_of_size(int w, int h) {
  const unsigned int name = upload_texture(nullptr, w, h, GL_RGBA, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

// The vertex of a capture nearest to (x, y).
FbVertex vertex_at(const std::vector<FbPrim>& prims, double x, double y) {
  // Starts from a zeroed vertex and a huge distance, so an empty capture returns the zero vertex
  // and fails the check below.
  FbVertex best = {};
  double best_d = 1e30;
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v) {
      const double d = hypot(v.x - x, v.y - y);
      if (d < best_d) {
        best_d = d;
        best = v;
      }
    }
  EXPECT_LT(best_d, Tol) << "no vertex at " << x << ", " << y;
  return best;
}

// Texture name 0 means nothing to draw: the call must return before drawing and must leave the
// modelview matrix exactly as it was, entry by entry.
TEST_F(SpritesTest, QuadWithoutTextureDrawsNothingAndKeepsTheMatrix) {
  GLdouble before[16];
  GLdouble after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  const auto prims = capture(FrontView, [] { draw_quad(0, 0, 100, 64, 64, 30, &White, 0); });
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  EXPECT_TRUE(prims.empty());
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(before[i], after[i]);
}

TEST_F(SpritesTest, QuadCoordinatesAreInsetByHalfATexel) {
  const unsigned int tex = texture_of_size(64, 64);
  auto prims = capture(FrontView, [&] { draw_quad(10, 20, 300, 64, 64, 0, &White, tex); });
  // The quad arrives as two triangles.
  ASSERT_EQ(polygon_count(prims), 2);
  // The scale is the half size: the corners lie 64 units either side of the centre (10, 20).
  FbVertex tl = vertex_at(prims, 10 - 64, 20 - 64);
  FbVertex br = vertex_at(prims, 10 + 64, 20 + 64);
  // Half a texel of 64 is 0.5 / 64 = 1/128, so s and t run from 1/128 to 63.5 / 64 = 127/128
  // instead of 0 to 1.
  EXPECT_NEAR(tl.s, 1.0 / 128, 1e-6);
  EXPECT_NEAR(tl.t, 1.0 / 128, 1e-6);
  EXPECT_NEAR(br.s, 127.0 / 128, 1e-6);
  EXPECT_NEAR(br.t, 127.0 / 128, 1e-6);
  EXPECT_NEAR(tl.z, 300, Tol);
  // Texturing must be switched off again after the quad.
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

  // The inset follows each axis's own size: 0.5 / 16 = 1/32 across and 0.5 / 32 = 1/64 down, so
  // the size has to be looked up per texture.
  const unsigned int wide = texture_of_size(16, 32);
  prims = capture(FrontView, [&] { draw_quad(0, 0, 300, 8, 8, 0, &White, wide); });
  tl = vertex_at(prims, -8, -8);
  EXPECT_NEAR(tl.s, 1.0 / 32, 1e-6);
  EXPECT_NEAR(tl.t, 1.0 / 64, 1e-6);
}

struct MirrorCase {
  double scale_x;
  double scale_y;
  // Texture corner shown at the top left of the screen: 0 low, 1 high.
  int s_high;
  int t_high;
};

// A negative scale reverses the winding of the triangles. With face culling on, a count below two
// means the mirrored quad was culled.
TEST_F(SpritesTest, MirroredQuadsSurviveCullingAndShowTheirPictureMirrored) {
  const unsigned int tex = texture_of_size(64, 64);
  const MirrorCase cases[] = {
      {64, 64, 0, 0},    // upright
      {-64, 64, 1, 0},   // mirrored left to right
      {64, -64, 0, 1},   // upside down
      {-64, -64, 1, 1},  // turned by 180 degrees
  };
  for (const MirrorCase& c : cases) {
    const auto prims =
        capture(FrontView, [&] { draw_quad(0, 0, 200, c.scale_x, c.scale_y, 0, &White, tex); });
    ASSERT_EQ(polygon_count(prims), 2) << c.scale_x << " x " << c.scale_y << " was culled";
    // Whatever the signs, the screen corner (-64, -64) is checked. Mirroring x must bring the high
    // s (127/128) there, and mirroring y the high t.
    const FbVertex tl = vertex_at(prims, -64, -64);
    EXPECT_NEAR(tl.s, c.s_high ? 127.0 / 128 : 1.0 / 128, 1e-6) << c.scale_x << " " << c.scale_y;
    EXPECT_NEAR(tl.t, c.t_high ? 127.0 / 128 : 1.0 / 128, 1e-6) << c.scale_x << " " << c.scale_y;
  }
}

TEST_F(SpritesTest, QuadIsScaledThenRotatedThenMoved) {
  const unsigned int tex = texture_of_size(64, 64);
  const auto prims = capture(FrontView, [&] { draw_quad(100, 50, 200, 64, 32, 90, &White, tex); });
  ASSERT_EQ(polygon_count(prims), 2);
  // Local (-1, -1) scaled to (-64, -32), then turned a quarter about z.
  const FbVertex first = vertex_at(prims, 100 + 32, 50 - 64);
  EXPECT_NEAR(first.s, 1.0 / 128, 1e-6);
  EXPECT_NEAR(first.t, 1.0 / 128, 1e-6);
}

TEST_F(SpritesTest, TextPlacesGlyphsSideBySideFromTheFirstCentre) {
  install_coded_font(large_font_glyphs, LargeFontGlyphs);
  int drawn = 0;
  const auto prims =
      capture(FrontView, [&] { drawn = draw_text(-96, 40, 120, 8, &White, "AB~ z"); });
  const auto quads = quads_seen(prims);
  EXPECT_EQ(drawn, 5);
  ASSERT_EQ(text_seen(quads), "AB~ z");
  for (size_t i = 0; i < quads.size(); i++) {
    // Each glyph is a quad of half size 8, so centres step by 16; the fifth glyph, 'z', lands at
    // -96 + 64 = -32.
    EXPECT_NEAR(quads[i].x, -96 + 16.0 * i, Tol);
    EXPECT_NEAR(quads[i].y, 40, Tol);
    EXPECT_NEAR(quads[i].half_w, 8, Tol);
    EXPECT_NEAR(quads[i].half_h, 8, Tol);
  }
}

TEST_F(SpritesTest, TextStopsAfter64Characters) {
  install_coded_font(small_font_glyphs, SmallFontGlyphs);
  // Six characters past the limit, so both the returned count and the quads drawn must stop at 64.
  const std::string long_text(70, 'M');
  int drawn = 0;
  auto prims = capture(FrontView, [&] {
    drawn = draw_small_text(0, 0, 120, 1, &White, long_text.c_str());
  });
  EXPECT_EQ(drawn, 64);
  EXPECT_EQ(quads_seen(prims).size(), 64u);
  // Empty text draws nothing and counts 0.
  prims = capture(FrontView, [&] { drawn = draw_small_text(0, 0, 120, 1, &White, ""); });
  EXPECT_EQ(drawn, 0);
  EXPECT_TRUE(prims.empty());
}

TEST_F(SpritesTest, CharactersOutsideTheFontLeaveABlankCell) {
  install_coded_font(large_font_glyphs, LargeFontGlyphs);
  install_coded_font(small_font_glyphs, SmallFontGlyphs);
  // These codes sit at the edges of the fonts: 0x7F is drawn by both fonts, 0x80 and 0x9F only by
  // the small one, and 0xA0, 0x1F and 0xFF by neither.
  const char text[] = {'A', '\x7F', '\x80', '\x9F', '\xA0', '\x1F', '\xFF', 'B', '\0'};
  int drawn = 0;
  auto quads = quads_seen(capture(FrontView, [&] { drawn = draw_text(0, 0, 120, 4, &White, text); }));
  // The returned count includes the blank cells: all 8 characters count, though only 3 quads
  // appear.
  EXPECT_EQ(drawn, 8);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].code, 'A');
  EXPECT_EQ(quads[1].code, 0x7F);
  EXPECT_EQ(quads[2].code, 'B');
  EXPECT_NEAR(quads[2].x, 7 * 8, Tol);  // the blanks still take their place

  // The small font reaches as far as 0x9F, so five quads appear. 'B' is still the eighth cell, at
  // 7 × 8 = 56.
  quads = quads_seen(capture(FrontView, [&] { drawn = draw_small_text(0, 0, 120, 4, &White, text); }));
  EXPECT_EQ(drawn, 8);
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_EQ(quads[2].code, 0x80);
  EXPECT_EQ(quads[3].code, 0x9F);
  EXPECT_NEAR(quads[4].x, 7 * 8, Tol);
}

TEST_F(SpritesTest, DiscIsAFanOfItsSegmentsClosedAtTheFirstRimPoint) {
  const Rgba colour = {1, 0, 0, 0.5};
  const auto prims =
      capture(FrontView, [&] { draw_disc(100, 200, 300, 50, 20, 0, &colour, 12); });
  // 14 vertices: the centre, 12 rim points, the closing point: 12 triangles,
  // all facing the camera.
  ASSERT_EQ(polygon_count(prims), 12);
  // The disc's angles step by 6.28 / 12, not 2π / 12. At rim point 11 the two give positions that
  // differ by far more than `Tol`, so the test follows 6.28.
  const double step = 6.28 / 12;
  // Rim point 11 is the last one before the fan closes; `vertex_at` fails the test if it is
  // missing.
  vertex_at(prims, 100 + 50 * cos(11 * step), 200 + 20 * sin(11 * step));
  // (150, 200) is rim point 0, at angle 0, where the fan also closes. It carries the full red and
  // half alpha given.
  const FbVertex rim = vertex_at(prims, 150, 200);
  EXPECT_NEAR(rim.r, 1.0, 1e-6);
  EXPECT_NEAR(rim.a, 0.5, 1e-6);
}

TEST_F(SpritesTest, ShadowSegmentsFollowTheDetailAndLieTiltedAt89Degrees) {
  const int details[] = {1, 2, 4, 8};
  for (int detail : details) {
    set_shape_detail(detail);
    const auto prims = capture(TopView, [] { draw_shadow(10, 472, 500, 76.8, 64); });
    // Four triangles per unit of detail: 4, 8, 16 and 32.
    EXPECT_EQ(polygon_count(prims), 4 * detail) << "detail " << detail;
    ASSERT_FALSE(prims.empty());
    EXPECT_NEAR(prims[0].v[0].r, 0.2, 1e-6);
    EXPECT_NEAR(prims[0].v[0].a, 0.8, 1e-6);
  }
  // The loop left the detail at 8, so it is set to 1 for the geometry check.
  set_shape_detail(1);
  const auto prims = capture(TopView, [] { draw_shadow(10, 472, 500, 76.8, 64); });
  // Ring point 8 of the table (0.19625 x 8 = 1.57 radians) lies almost along
  // local y, which the tilt sends mostly into depth and a little downward.
  const double lx = cos(1.57) * 76.8;
  const double ly = sin(1.57) * 64;
  // Tilting local y by 89 degrees sends it into depth by sin and down y by cos: ly ≈ 64 adds about
  // 63.99 to z and about 1.12 to y.
  const double tilt = 89.0 * M_PI / 180.0;
  bool found = false;
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v)
      if (fabs(v.x - (10 + lx)) < Tol && fabs(v.z - (500 + ly * sin(tilt))) < Tol) {
        EXPECT_NEAR(v.y, 472 + ly * cos(tilt), Tol);
        found = true;
      }
  EXPECT_TRUE(found);
  // Shape detail is global, so it is set to 4 here rather than left at 1 for later tests.
  set_shape_detail(4);
}

TEST_F(SpritesTest, UnitCircleOfOtherSegmentCountsStaysInsideTheRing) {
  const int counts[] = {-5, 0, 1, 3, 5, 12, 31, 33, 1000};
  // Up to 5 segments give 4 triangles, 12 give 8, 31 give 16, and 33 or more stop at 32.
  const int triangles[] = {4, 4, 4, 4, 4, 8, 16, 32, 32};
  for (int i = 0; i < 9; i++) {
    const auto prims = capture(FrontView, [&] {
      // Culling is off during the draw so every triangle counts whichever way it winds, and back
      // on afterwards for later draws.
      glDisable(GL_CULL_FACE);
      glPushMatrix();
      glTranslated(0, 0, 100);
      glScaled(100, 100, 1);
      fill_unit_circle(counts[i]);
      glPopMatrix();
      glEnable(GL_CULL_FACE);
    });
    EXPECT_EQ(polygon_count(prims), triangles[i]) << counts[i] << " segments";
  }
}

TEST_F(SpritesTest, LineRunsBetweenItsEndsInItsColour) {
  const Vec3 from = {-10, 20, 100};
  const Vec3 to = {30, -40, 500};
  const Rgba colour = {0, 1, 0, 1};
  const auto prims = capture(FrontView, [&] { draw_line(&from, &to, &colour); });
  // A line is a single primitive of kind `FbLine`, with its ends as `v[0]` and `v[1]`, unchanged
  // in world units.
  ASSERT_EQ(prims.size(), 1u);
  ASSERT_EQ(prims[0].kind, FbLine);
  EXPECT_NEAR(prims[0].v[0].x, -10, Tol);
  EXPECT_NEAR(prims[0].v[0].y, 20, Tol);
  EXPECT_NEAR(prims[0].v[0].z, 100, Tol);
  EXPECT_NEAR(prims[0].v[1].x, 30, Tol);
  EXPECT_NEAR(prims[0].v[1].z, 500, Tol);
  EXPECT_NEAR(prims[0].v[1].g, 1.0, 1e-6);
  EXPECT_NEAR(prims[0].v[1].r, 0.0, 1e-6);
}

TEST_F(SpritesTest, FlatQuadIsRotatedBeforeItIsScaled) {
  // 30 degrees shows a missing rotation, a turn the wrong way and a rotation
  // after the scaling alike: the corners (+-1, +-1) are turned first, then
  // stretched to 40 across and 10 down.
  const Rgba colour = {0, 0, 1, 0.25};
  const auto prims =
      capture(FrontView, [&] { draw_flat_quad(100, 100, 50, 40, 10, 30, &colour); });
  ASSERT_EQ(polygon_count(prims), 2);
  const double c = cos(30 * M_PI / 180), s = sin(30 * M_PI / 180);
  const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  bool corner_seen[4] = {};
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v) {
      bool is_corner = false;
      for (int k = 0; k < 4; k++) {
        // Rotation comes first, then the stretch. Corner (1, -1) turns to (0.866 + 0.5, 0.5 -
        // 0.866) = (1.366, -0.366), then stretches to (154.6, 96.3).
        const double x = 100 + 40 * (corners[k][0] * c - corners[k][1] * s);
        const double y = 100 + 10 * (corners[k][0] * s + corners[k][1] * c);
        if (fabs(v.x - x) < Tol && fabs(v.y - y) < Tol)
          is_corner = corner_seen[k] = true;
      }
      // Every vertex must be one of the four corners, and every corner must appear, so no stray or
      // missing point passes.
      EXPECT_TRUE(is_corner) << v.x << ", " << v.y;
      EXPECT_NEAR(v.z, 50, Tol);
      EXPECT_NEAR(v.b, 1.0, 1e-6);
      EXPECT_NEAR(v.a, 0.25, 1e-6);
    }
  for (int k = 0; k < 4; k++)
    EXPECT_TRUE(corner_seen[k]) << "corner " << k;
}

}  // namespace
