// Ground and ceiling strips as OpenGL receives them: a textured square between
// two darker flanks, the colour darkened in place, ceilings mirrored, both seen
// by the game camera.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>

#include "gl_capture.h"
#include "gl_window.h"
#include "render/ground.h"

namespace {

const double Tol = 0.02;
const double Shade = 0.7501875468867217;

class GroundTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    texture_ = coded_texture(64);
  }
  unsigned int texture_ = 0;
};

// The game's camera at rest: at (0, 240, 0) looking along +z.
void look_like_the_game() {
  glLoadIdentity();
  gluLookAt(0.0, 240.0, 0.0, 0.0, 240.0, 9600.0, 0.0, -8.0, 0.0);
}

struct Corner {
  double x;
  double z;
};

// Whether some captured vertex lies at (x, y, z).
bool has_vertex(const std::vector<FbPrim>& prims, double x, double y, double z, double* s = nullptr,
                double* t = nullptr) {
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v)
      if (fabs(v.x - x) < Tol && fabs(v.y - y) < Tol && fabs(v.z - z) < Tol) {
        if (s != nullptr)
          *s = v.s;
        if (t != nullptr)
          *t = v.t;
        return true;
      }
  return false;
}

TEST_F(GroundTest, StripIsATexturedSquareWidenedByTwoDarkerFlanks) {
  double rgb[3] = {0.8, 0.4, 0.2};
  const auto prims = capture(TopView, [&] { draw_ground_strip(-2048, 480, 236, rgb, texture_); });
  // Square as two triangles, then the right and the left flank, all facing up.
  ASSERT_EQ(polygon_count(prims), 4);
  const struct {
    Corner c;
    double s;
    double t;
  } square[] = {
      {{-2048, 236}, 0, 0},
      {{-2048, 4332}, 0, 1},
      {{2048, 4332}, 1, 1},
      {{2048, 236}, 1, 0},
  };
  for (int p = 0; p < 2; p++)
    for (const FbVertex& v : prims[p].v) {
      EXPECT_NEAR(v.y, 480, Tol);
      EXPECT_NEAR(v.r, 0.8, 1e-6);
      EXPECT_NEAR(v.g, 0.4, 1e-6);
      EXPECT_NEAR(v.a, 1.0, 1e-6);
    }
  for (const auto& corner : square) {
    double s = -1, t = -1;
    EXPECT_TRUE(has_vertex({prims[0], prims[1]}, corner.c.x, 480, corner.c.z, &s, &t));
    EXPECT_EQ(s, corner.s);
    EXPECT_EQ(t, corner.t);
  }
  const Corner right[] = {{2048, 236}, {2048, 4332}, {6144, 4332}};
  const Corner left[] = {{-2048, 236}, {-6144, 4332}, {-2048, 4332}};
  for (const Corner& c : right)
    EXPECT_TRUE(has_vertex({prims[2]}, c.x, 480, c.z)) << c.x << ", " << c.z;
  for (const Corner& c : left)
    EXPECT_TRUE(has_vertex({prims[3]}, c.x, 480, c.z)) << c.x << ", " << c.z;
  for (int p = 2; p < 4; p++)
    for (const FbVertex& v : prims[p].v) {
      EXPECT_NEAR(v.r, 0.8 * Shade, 1e-6);
      EXPECT_NEAR(v.b, 0.2 * Shade, 1e-6);
    }
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(GroundTest, TheColourIsDarkenedInPlaceOnEveryCall) {
  double rgb[3] = {0.8, 0.4, 0.2};
  draw_ground_strip(0, 480, 0, rgb, texture_);
  EXPECT_EQ(rgb[0], 0.8 * Shade);
  EXPECT_EQ(rgb[1], 0.4 * Shade);
  EXPECT_EQ(rgb[2], 0.2 * Shade);
  // A second strip from the same record starts from the darkened colour.
  const auto prims = capture(TopView, [&] { draw_ground_strip(0, 480, 0, rgb, texture_); });
  ASSERT_EQ(polygon_count(prims), 4);
  EXPECT_NEAR(prims[0].v[0].r, 0.8 * Shade, 1e-6);
  EXPECT_NEAR(prims[3].v[0].r, 0.8 * Shade * Shade, 1e-6);
  EXPECT_EQ(rgb[0], 0.8 * Shade * Shade);
}

struct HeightCase {
  double y;
  double near_left_x;  // where the corner given as (x0, z0) ends up
  CaptureView facing;  // the side it faces
};

TEST_F(GroundTest, StripsBelowHeightOneBecomeMirroredCeilings) {
  const HeightCase cases[] = {
      {480, -2048, TopView},
      {1.0, -2048, TopView},
      {0.5, 2048, BottomView},
      {-500, 2048, BottomView},
  };
  for (const HeightCase& c : cases) {
    double rgb[3] = {1, 1, 1};
    const auto prims =
        capture(c.facing, [&] { draw_ground_strip(-2048, c.y, 236, rgb, texture_); });
    ASSERT_EQ(polygon_count(prims), 4) << "y " << c.y << " is not facing the camera";
    double s = -1, t = -1;
    EXPECT_TRUE(has_vertex(prims, c.near_left_x, c.y, 236, &s, &t)) << "y " << c.y;
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(t, 0.0);
    EXPECT_TRUE(has_vertex(prims, -c.near_left_x, c.y, 236, &s, &t)) << "y " << c.y;
    EXPECT_EQ(s, 1.0);
    EXPECT_TRUE(has_vertex(prims, 6144, c.y, 4332)) << "y " << c.y;
    EXPECT_TRUE(has_vertex(prims, -6144, c.y, 4332)) << "y " << c.y;
  }
}

TEST_F(GroundTest, BothStripsShowInTheGameCamera) {
  double rgb[3] = {1, 1, 1};
  const auto prims = capture(GameView, [&] {
    look_like_the_game();
    draw_ground_strip(-2048, 480, 236, rgb, texture_);
    draw_ground_strip(-2048, -500, 236, rgb, texture_);
  });
  // Both squares are seen; the flanks may be clipped by the sides of the view.
  int below = 0, above = 0;
  for (const FbPrim& p : prims) {
    if (p.kind != FbPolygon)
      continue;
    double y = 0;
    for (const FbVertex& v : p.v)
      y += v.y / p.v.size();
    (y < 240 ? below : above) += 1;  // window y grows upward
  }
  EXPECT_GE(below, 2);
  EXPECT_GE(above, 2);
}

}  // namespace
