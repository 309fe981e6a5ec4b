// The solid shapes and the lit object models as OpenGL receives them: vertices
// by detail, winding, outward normals, each model's shapes, colours and turn,
// and the light's place.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "gl_capture.h"
#include "gl_window.h"
#include "render/models.h"
#include "render/shapes.h"
#include "render/texture.h"

// What the shapes hand to OpenGL beyond what feedback reports (the program
// links with --wrap for these calls): the diffuse colour of each shape, with
// a feedback marker where the shape starts, and every vertex with the normal
// current when it was given, in the shape's own coordinates.
struct NormalAndVertex {
  double n[3];
  double v[3];
};
static std::vector<std::array<float, 4>> diffuse_seen;
static std::vector<NormalAndVertex> normals_seen;
static double current_normal[3];

extern "C" {
void __real_glMaterialfv(GLenum face, GLenum pname, const GLfloat* params);
void __real_glNormal3f(GLfloat x, GLfloat y, GLfloat z);
void __real_glVertex3f(GLfloat x, GLfloat y, GLfloat z);

void __wrap_glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
  if (face == GL_FRONT && pname == GL_DIFFUSE) {
    diffuse_seen.push_back({params[0], params[1], params[2], params[3]});
    glPassThrough(static_cast<GLfloat>(diffuse_seen.size()));
  }
  __real_glMaterialfv(face, pname, params);
}

void __wrap_glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
  current_normal[0] = x;
  current_normal[1] = y;
  current_normal[2] = z;
  __real_glNormal3f(x, y, z);
}

void __wrap_glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  normals_seen.push_back({{current_normal[0], current_normal[1], current_normal[2]}, {x, y, z}});
  __real_glVertex3f(x, y, z);
}
}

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

// The first of the angles round the vertical axis, at a radius of 80, that
// no triangle of `face` covers seen along the axis, or -1 when all are covered.
// A regular polygon of 8 corners on a radius of 100 reaches 92 at the middle
// of its sides.
double first_hole(const std::vector<FbPrim>& face) {
  for (int k = 0; k < 90; k++) {
    const double a = k * 6.2832 / 90, x = 80 * cos(a), z = 80 * sin(a);
    bool inside = false;
    for (const FbPrim& p : face) {
      const auto side = [&](const FbVertex& u, const FbVertex& w) {
        return (w.x - u.x) * (z - u.z) - (w.z - u.z) * (x - u.x);
      };
      const double s0 = side(p.v[0], p.v[1]), s1 = side(p.v[1], p.v[2]), s2 = side(p.v[2], p.v[0]);
      inside = inside || (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    }
    if (!inside)
      return a;
  }
  return -1;
}

// Every flat face of a shape (a cylinder's caps, a cone's and a dome's base)
// is whole, and so is the cone's mantle seen from above: a ring of points well
// inside the rim, all the way round, each lies in one of the face's triangles,
// at every segment count.
TEST_F(ShapesTest, FacesCoverTheirWholeDisc) {
  const FacingCase cases[] = {
      {ShapeCylinder, TopView, 0, -100},
      {ShapeCylinder, BottomView, 0, 100},
      {ShapeCone, BottomView, 0, 100},
      {ShapeDome, BottomView, 0, 0},
  };
  for (const FacingCase& c : cases)
    for (int segments : {8, 32}) {
      std::vector<FbPrim> face;
      for (const FbPrim& p : faces_seen(c.view, capture(c.view, [&] {
             draw_shape(c.kind, 0, 0, 0, 100, 100, 1, 1, 1, segments);
           }))) {
        bool flat = true;
        for (const FbVertex& v : p.v)
          flat = flat && fabs(v.y - c.level) < 0.01;
        if (flat)
          face.push_back(p);
      }
      EXPECT_EQ(first_hole(face), -1) << "kind " << c.kind << ", " << segments << " segments";
    }
  for (int segments : {8, 16, 32}) {
    const auto mantle = faces_seen(TopView, capture(TopView, [&] {
      draw_shape(ShapeCone, 0, 0, 0, 100, 100, 1, 1, 1, segments);
    }));
    EXPECT_EQ(first_hole(mantle), -1) << "cone mantle, " << segments << " segments";
  }
}

// Every normal points out of the shape: away from a point inside it, for
// every vertex it is given with (at the segment counts where the shape's
// facets are fine enough for the vertex normals to lean outward everywhere).
TEST_F(ShapesTest, NormalsPointOutward) {
  const struct {
    int kind;
    double inside_z;  // a point on the shape's axis inside it
  } shapes[] = {{ShapeSphere, 0.0}, {ShapeDome, 0.5}, {ShapeCylinder, 0.0}, {ShapeCone, 0.0}};
  for (const auto& shape : shapes) {
    for (int segments : {16, 32}) {
      normals_seen.clear();
      draw_shape(shape.kind, 0, 0, 1000, 100, 100, 1, 1, 1, segments);
      ASSERT_FALSE(normals_seen.empty());
      int inward = 0;
      for (const NormalAndVertex& p : normals_seen) {
        const double out = p.n[0] * p.v[0] + p.n[1] * p.v[1] + p.n[2] * (p.v[2] - shape.inside_z);
        inward += out > 0 ? 0 : 1;
      }
      EXPECT_EQ(inward, 0) << "kind " << shape.kind << " at " << segments << " segments";
    }
  }
}

bool seen_vertex(double x, double y, double z) {
  for (const NormalAndVertex& p : normals_seen)
    if (fabs(p.v[0] - x) < 1e-6 && fabs(p.v[1] - y) < 1e-6 && fabs(p.v[2] - z) < 1e-6)
      return true;
  return false;
}

TEST_F(ShapesTest, TheGridsListedPointsAndTheFirstRingNormal) {
  normals_seen.clear();
  draw_shape(ShapeSphere, 0, 0, 0, 1, 1, 1, 1, 1, 32);
  EXPECT_TRUE(seen_vertex(0, 0, 1));                                // the pole, row 0
  EXPECT_TRUE(seen_vertex(1, 0, static_cast<float>(cos(1.57))));    // row 8, column 0
  EXPECT_TRUE(seen_vertex(static_cast<float>(sin(3.14)), 0, static_cast<float>(cos(3.14))));
  for (const NormalAndVertex& p : normals_seen)
    EXPECT_GE(p.v[2], -0.9999988);  // row 16 stops short of the other pole

  // The first side quad of a cylinder (ring points 0 to 1) faces the middle
  // of the first step: along +x, a little toward +y, level.
  normals_seen.clear();
  draw_shape(ShapeCylinder, 0, 0, 0, 1, 1, 1, 1, 1, 32);
  const NormalAndVertex* side = nullptr;
  for (const NormalAndVertex& p : normals_seen)
    if (side == nullptr && p.n[2] == 0.0)
      side = &p;
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->v[0], 1.0);
  EXPECT_EQ(side->v[1], 0.0);
  EXPECT_GT(side->n[0], 0.0);
  EXPECT_NEAR(side->n[1] / side->n[0], tan(0.19625 / 2), 1e-4);
}

class ModelsTest : public ShapesTest {};

const Rgba Tint = {1, 0, 0, 0.5};

// One row per shape of a model, as the model table reads.
struct ModelPartCase {
  int code;
  int kind;
  double y;         // offset up and down (y grows downward)
  double scale_xz;
  double scale_y;
  float r, g, b;
};

const ModelPartCase model_table[] = {
    {0x10001, ShapeCylinder, 0.75, 0.25, 0.25, 0.8f, 0.3f, 0.2f},
    {0x10001, ShapeSphere, -0.25, 1.0, 0.75, 0.1f, 0.9f, 0.2f},
    {0x10002, ShapeCylinder, 0.75, 0.15, 0.25, 0.8f, 0.3f, 0.2f},
    {0x10002, ShapeSphere, -0.25, 0.8, 0.75, 0.7f, 0.5f, 0.2f},
    {0x10003, ShapeSphere, -0.25, 1.0, 0.75, 0.5f, 0.8f, 0.95f},
    {0x10003, ShapeCylinder, 0.75, 0.25, 0.25, 0.8f, 0.3f, 0.2f},
    {0x10004, ShapeCylinder, 0.75, 0.25, 0.25, 0.8f, 0.3f, 0.2f},
    {0x10004, ShapeCone, 0.0, 1.5, 0.5, 0.1f, 0.9f, 0.2f},
    {0x10004, ShapeCone, -0.5, 1.5, 0.5, 0.1f, 0.9f, 0.2f},
    {0x10005, ShapeCylinder, 0.75, 0.25, 0.25, 0.8f, 0.3f, 0.2f},
    {0x10005, ShapeCone, 0.0, 1.5, 0.5, 0.6f, 0.85f, 0.99f},
    {0x10005, ShapeCone, -0.5, 1.5, 0.5, 0.6f, 0.85f, 0.99f},
    {0x10006, ShapeDome, -0.5, 1.25, 0.5, 0.6f, 0.3f, 0.3f},
    {0x10006, ShapeSphere, 0.25, 1.0, 0.75, 0.25f, 0.4f, 0.2f},
    {0x10007, ShapeDome, -0.4, 1.0, 0.4, 0.8f, 0.8f, 0.5f},
    {0x10007, ShapeCone, 0.2, 1.0, 0.8, 0.75f, 0.75f, 0.75f},
    {0x10008, ShapeCylinder, 0.9, 1.0, 0.2, 0.7f, 0.65f, 0.2f},
    {0x10008, ShapeCylinder, 0.0, 0.65, 0.7, 0.65f, 0.6f, 0.2f},
    {0x10008, ShapeCylinder, -0.9, 1.0, 0.2, 0.6f, 0.55f, 0.2f},
    {0x10009, ShapeSphere, 0.0, 1.0, 1.0, 0.65f, 0.65f, 0.6f},
    {0x1000A, ShapeSphere, 0.0, 1.0, 0.5, 0.45f, 0.45f, 0.5f},
    {0x1000B, ShapeSphere, 0.0, 1.0, 1.0, 0.55f, 0.75f, 0.9f},
    {0x1000C, ShapeCylinder, 0.5, 1.0, 0.5, 0.7f, 0.65f, 0.45f},
    {0x1000C, ShapeCylinder, -0.5, 0.65, 0.5, 0.65f, 0.6f, 0.4f},
    {0x1000D, ShapeSphere, -0.6, 0.5, 0.2, 0.9f, 0.1f, 0.1f},
    {0x1000D, ShapeCone, 0.2, 1.0, 0.8, 0.55f, 0.55f, 0.55f},
};

// Triangles of one shape at 8 segments (0x1000B always has 4), and how far
// it reaches above and below its offset in units of its height scale.
int triangles_of(int kind, int code) {
  if (code == 0x1000B)
    return 16;
  const int counts[] = {0, 64, 40, 32, 16};
  return counts[kind];
}
double top_of(int) { return -1.0; }
double bottom_of(int kind) { return kind == ShapeDome ? 0.0 : 1.0; }

// Each model, drawn with 100 units of scale at 8 segments, shows its shapes
// in order: each its kind (by its triangle count), its place and size, and
// its diffuse colour.
TEST_F(ModelsTest, EveryModelIsItsTableRows) {
  set_shape_detail(2);
  for (int code = 0x10001; code <= 0x1000D; code++) {
    SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << code);
    diffuse_seen.clear();
    const auto prims = capture(FrontView, [&] {
      glDisable(GL_CULL_FACE);
      draw_model(0, 0, 1000, 100, 100, 0, &Tint, code);
      glEnable(GL_CULL_FACE);
    });
    // Split the capture at the markers each shape's colour leaves.
    std::vector<std::vector<FbPrim>> parts;
    for (const FbPrim& p : prims) {
      if (p.kind == FbMarker)
        parts.emplace_back();
      else if (!parts.empty())
        parts.back().push_back(p);
    }
    std::vector<ModelPartCase> rows;
    for (const ModelPartCase& row : model_table)
      if (row.code == code)
        rows.push_back(row);
    ASSERT_EQ(parts.size(), rows.size());
    ASSERT_EQ(diffuse_seen.size(), rows.size());
    for (size_t i = 0; i < rows.size(); i++) {
      const ModelPartCase& row = rows[i];
      SCOPED_TRACE(testing::Message() << "shape " << i);
      EXPECT_EQ(polygon_count(parts[i]), triangles_of(row.kind, code));
      double min_y = 1e9, max_y = -1e9, max_x = 0;
      for (const FbPrim& p : parts[i])
        for (const FbVertex& v : p.v) {
          min_y = std::min(min_y, v.y);
          max_y = std::max(max_y, v.y);
          max_x = std::max(max_x, fabs(v.x));
        }
      EXPECT_NEAR(min_y, 100 * (row.y + row.scale_y * top_of(row.kind)), 0.05);
      EXPECT_NEAR(max_y, 100 * (row.y + row.scale_y * bottom_of(row.kind)), 0.05);
      EXPECT_NEAR(max_x, 100 * row.scale_xz, 0.05);
      EXPECT_FLOAT_EQ(diffuse_seen[i][0], row.r);
      EXPECT_FLOAT_EQ(diffuse_seen[i][1], row.g);
      EXPECT_FLOAT_EQ(diffuse_seen[i][2], row.b);
      EXPECT_FLOAT_EQ(diffuse_seen[i][3], 1.0f);
    }
  }
}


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
