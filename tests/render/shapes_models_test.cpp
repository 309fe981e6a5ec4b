#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "gl_capture.h"
#include "gl_window.h"
#include "render/models.h"
#include "render/shapes.h"
#include "render/texture.h"

namespace {

class ShapesTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    build_shape_tables();
    set_shape_detail(4);
  }
};

// Triangles a shape is drawn with, culling off so that every face counts.
int shape_triangles(int kind, int segments) {
  const auto prims = capture(FrontView, [&] {
    glDisable(GL_CULL_FACE);
    draw_shape(kind, 0, 0, 1000, 100, 100, 1, 1, 1, segments);
    glEnable(GL_CULL_FACE);
  });
  return polygon_count(prims);
}

struct CountCase {
  int kind;
  int triangles[4];  // at 4, 8, 16 and 32 segments
};

TEST_F(ShapesTest, VertexCountsFollowTheSegments) {
  // Quads arrive as two triangles, fans of n rim points as n triangles.
  const CountCase cases[] = {
      {ShapeSphere, {2 * 2 * 4, 2 * 4 * 8, 2 * 8 * 16, 2 * 16 * 32}},
      {ShapeDome, {2 * 1 * 4 + 4, 2 * 2 * 8 + 8, 2 * 4 * 16 + 16, 2 * 8 * 32 + 32}},
      {ShapeCylinder, {4 + 8 + 4, 8 + 16 + 8, 16 + 32 + 16, 32 + 64 + 32}},
      {ShapeCone, {4 + 4, 8 + 8, 16 + 16, 32 + 32}},
  };
  const int segments[4] = {4, 8, 16, 32};
  for (const CountCase& c : cases)
    for (int i = 0; i < 4; i++)
      EXPECT_EQ(shape_triangles(c.kind, segments[i]), c.triangles[i])
          << "kind " << c.kind << " at " << segments[i] << " segments";
}

TEST_F(ShapesTest, OtherSegmentCountsStayInsideTheTables) {
  const int counts[] = {-1, 0, 2, 5, 12, 24, 33, 4096};
  const int as_segments[] = {4, 4, 4, 4, 8, 16, 32, 32};
  for (int kind = ShapeSphere; kind <= ShapeCone; kind++)
    for (int i = 0; i < 8; i++)
      EXPECT_EQ(shape_triangles(kind, counts[i]), shape_triangles(kind, as_segments[i]))
          << "kind " << kind << " with " << counts[i] << " segments";
}

TEST_F(ShapesTest, ShapesStandAlongTheVerticalWithTheirTipUp) {
  const auto prims = capture(FrontView, [] {
    glDisable(GL_CULL_FACE);
    draw_shape(ShapeSphere, 10, 20, 1000, 100, 50, 1, 1, 1, 32);
    glEnable(GL_CULL_FACE);
  });
  double min_y = 1e9, max_y = -1e9;
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v) {
      // On the ellipsoid of radius 100 across and 50 along the vertical.
      const double dx = (v.x - 10) / 100, dy = (v.y - 20) / 50, dz = (v.z - 1000) / 100;
      EXPECT_NEAR(dx * dx + dy * dy + dz * dz, 1.0, 1e-3);
      min_y = std::min(min_y, v.y);
      max_y = std::max(max_y, v.y);
    }
  EXPECT_NEAR(min_y, 20 - 50, 0.01);                  // the pole is on top
  EXPECT_NEAR(max_y, 20 - 50 * cos(3.14), 0.01);      // row 16 stops short of the other
}

// Triangles of a capture with a real area on screen; faces seen exactly
// edge-on come out with rounding-sized areas of either sign.
std::vector<FbPrim> faces_seen(CaptureView view, const std::vector<FbPrim>& prims) {
  std::vector<FbPrim> seen;
  for (const FbPrim& p : prims) {
    if (p.kind != FbPolygon || p.v.size() < 3)
      continue;
    const auto across = [&](const FbVertex& v) { return v.x; };
    const auto up = [&](const FbVertex& v) { return view == FrontView ? v.y : v.z; };
    const double area = (across(p.v[1]) - across(p.v[0])) * (up(p.v[2]) - up(p.v[0])) -
                        (across(p.v[2]) - across(p.v[0])) * (up(p.v[1]) - up(p.v[0]));
    if (fabs(area) > 1.0)
      seen.push_back(p);
  }
  return seen;
}

struct FacingCase {
  int kind;
  CaptureView view;
  int visible;        // triangles that face the view at 8 segments
  double level;       // height all of them lie at
};

TEST_F(ShapesTest, FacesRunClockwiseSeenFromOutside) {
  const FacingCase cases[] = {
      {ShapeCylinder, TopView, 8, -100},    // top cap
      {ShapeCylinder, BottomView, 8, 100},  // bottom cap
      {ShapeCone, BottomView, 8, 100},      // base
      {ShapeDome, BottomView, 8, 0},        // flat base
  };
  for (const FacingCase& c : cases) {
    const auto prims = faces_seen(
        c.view, capture(c.view, [&] { draw_shape(c.kind, 0, 0, 0, 100, 100, 1, 1, 1, 8); }));
    EXPECT_EQ(polygon_count(prims), c.visible) << "kind " << c.kind;
    for (const FbPrim& p : prims)
      for (const FbVertex& v : p.v)
        EXPECT_NEAR(v.y, c.level, 0.01) << "kind " << c.kind;
  }
  // From above, the cone shows its whole mantle up to the apex.
  auto prims = faces_seen(
      TopView, capture(TopView, [] { draw_shape(ShapeCone, 0, 0, 0, 100, 100, 1, 1, 1, 8); }));
  ASSERT_EQ(polygon_count(prims), 8);
  for (const FbPrim& p : prims) {
    double top = 0;
    for (const FbVertex& v : p.v)
      top = std::min(top, v.y);
    EXPECT_NEAR(top, -100, 0.01);
  }
  // From the front, only the near half of a sphere is drawn.
  prims = faces_seen(FrontView, capture(FrontView, [] {
    draw_shape(ShapeSphere, 0, 0, 0, 100, 100, 1, 1, 1, 32);
  }));
  EXPECT_GT(polygon_count(prims), 400);
  EXPECT_LT(polygon_count(prims), 600);
  for (const FbPrim& p : prims) {
    const double centre_z = (p.v[0].z + p.v[1].z + p.v[2].z) / 3;
    EXPECT_LT(centre_z, 5.0);
  }
}

class ModelsTest : public ShapesTest {};

const Rgba Tint = {1, 0, 0, 0.5};

int model_triangles(int code) {
  const auto prims = capture(FrontView, [&] {
    glDisable(GL_CULL_FACE);
    draw_model(0, 0, 1000, 50, 50, 0, &Tint, code);
    glEnable(GL_CULL_FACE);
  });
  return polygon_count(prims);
}

struct ModelCountCase {
  int code;
  int detail;
  int triangles;
};

TEST_F(ModelsTest, SegmentsFollowTheDetailUnlessTheModelFixesThem) {
  const ModelCountCase cases[] = {
      {0x10009, 1, 16},           // a sphere of 4 segments: an octahedron
      {0x10009, 8, 1024},
      {0x1000B, 8, 16},           // always 4 segments
      {0x1000A, 1, 64},           // always 8
      {0x1000A, 8, 64},
      {0x10001, 1, 16 + 16},      // post and ball
      {0x10008, 2, 3 * 32},       // three cylinders
      {0x1000D, 4, 256 + 32},     // ball and cone
      {0x1004E, 2, 8},            // the flat disc
  };
  for (const ModelCountCase& c : cases) {
    set_shape_detail(c.detail);
    EXPECT_EQ(model_triangles(c.code), c.triangles) << std::hex << c.code << " detail " << c.detail;
  }
}

TEST_F(ModelsTest, CodesOutsideTheTableDrawNothingAndLeaveDepthAndLightingOff) {
  const int codes[] = {0, 0x10000, 0x1000E, 0x1004B, 0x1004C, 0x1004D, 0x1004F, -1};
  for (int code : codes) {
    EXPECT_EQ(model_triangles(code), 0) << std::hex << code;
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  }
  model_triangles(0x10004);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
}

TEST_F(ModelsTest, ModelsTurnAboutTheVerticalAndAreHalfAsDeepAsWide) {
  set_shape_detail(1);
  for (double angle : {0.0, 45.0}) {
    const auto prims = capture(FrontView, [&] {
      glDisable(GL_CULL_FACE);
      draw_model(0, 0, 1000, 100, 100, angle, &Tint, 0x1000B);
      glEnable(GL_CULL_FACE);
    });
    double max_x = 0, max_z = 0, max_y = 0;
    for (const FbPrim& p : prims)
      for (const FbVertex& v : p.v) {
        max_x = std::max(max_x, fabs(v.x));
        max_y = std::max(max_y, fabs(v.y));
        max_z = std::max(max_z, fabs(v.z - 1000));
      }
    const double across = angle == 0.0 ? 1.0 : sqrt(0.5);
    EXPECT_NEAR(max_x, 100 * across, 0.2) << angle;
    EXPECT_NEAR(max_z, 50 * across, 0.2) << angle;
    EXPECT_NEAR(max_y, 100, 0.01) << angle;
  }
}

TEST_F(ModelsTest, TheFlatDiscIsUnlitInTheTintAndFacesTheCamera) {
  set_shape_detail(4);
  const auto prims =
      capture(FrontView, [] { draw_model(30, 40, 500, 64, 32, 0, &Tint, 0x1004E); });
  ASSERT_EQ(polygon_count(prims), 16);
  double max_x = 0, max_y = 0;
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v) {
      EXPECT_NEAR(v.r, 1.0, 1e-6);
      EXPECT_NEAR(v.g, 0.0, 1e-6);
      EXPECT_NEAR(v.a, 0.5, 1e-6);
      EXPECT_NEAR(v.z, 500, 0.01);
      max_x = std::max(max_x, fabs(v.x - 30));
      max_y = std::max(max_y, fabs(v.y - 40));
    }
  EXPECT_NEAR(max_x, 64, 0.01);
  EXPECT_NEAR(max_y, 32, 0.1);
}

TEST_F(ModelsTest, TheLightIsPlacedInTheCameraSpaceOfTheCall) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -100);
  draw_model(200, 300, 400, 10, 10, 30, &Tint, 0x10001);
  GLfloat position[4];
  glGetLightfv(GL_LIGHT0, GL_POSITION, position);
  EXPECT_FLOAT_EQ(position[0], 0.0f);
  EXPECT_FLOAT_EQ(position[1], -500.0f);
  EXPECT_FLOAT_EQ(position[2], -100.0f);
  EXPECT_FLOAT_EQ(position[3], 1.0f);
  GLfloat specular[4];
  glGetLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  EXPECT_FLOAT_EQ(specular[0], 1.0f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  EXPECT_EQ(m[14], -100.0);  // the model's own transform was popped
  EXPECT_EQ(m[12], 0.0);
}

}  // namespace
