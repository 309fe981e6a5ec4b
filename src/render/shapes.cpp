/*
 * Builds the sphere and ring tables once and draws the four solid shapes from them in immediate
 * mode. build_shape_tables must run before any shape is drawn. draw_shape picks a grid step from
 * the segment count, sets the diffuse colour, turns the shape's +z axis and draws quads and fans
 * from the tables. Normals go through normal() and vertices through point(), which on the page
 * build repeat the last normal on every vertex.
 */
#include "render/shapes.h"

#include <GL/gl.h>

#include <cmath>

#include "render/gl_float.h"
#include "render/trig.h"

ShapePoint sphere_points[SphereRows][ShapeColumns];
ShapePoint sphere_normals[SphereNormalRows][ShapeColumns];
ShapePoint ring_points[ShapeColumns];
ShapePoint ring_normals[ShapeColumns];

static ShapePoint difference(const ShapePoint& a, const ShapePoint& b) {
  const ShapePoint d = {a.x - b.x, a.y - b.y, a.z - b.z};
  return d;
}

static ShapePoint cross(const ShapePoint& a, const ShapePoint& b) {
  const ShapePoint c = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return c;
}

void build_shape_tables() {
  for (int r = 0; r < SphereRows; r++) {
    for (int c = 0; c < ShapeColumns; c++) {
      // Row r lies r steps from the +z pole; row 16 is 3.14 radians from it, just short of the
      // other pole.
      const double lat = r * ShapeAngleStep;
      const double lon = c * ShapeAngleStep;
      ShapePoint& p = sphere_points[r][c];
      p.x = static_cast<float>(trig_sin(lat) * trig_cos(lon));
      p.y = static_cast<float>(trig_sin(lat) * trig_sin(lon));
      p.z = static_cast<float>(trig_cos(lat));
    }
  }
  // Outward face normals; the pole row has none of its own and takes row 1's.
  for (int r = 1; r < SphereNormalRows; r++) {
    for (int c = 0; c < ShapeColumns; c++) {
      const ShapePoint& p = sphere_points[r][c];
      // a runs down to the next row and b around to the next column, so their cross product points
      // outward; lengths follow the grid spacing, and draw_model enables GL_NORMALIZE. Row 0's
      // points all sit at the pole, which is why it gets no normal of its own.
      const ShapePoint a = difference(sphere_points[r + 1][c], p);
      const ShapePoint b = difference(sphere_points[r][(c + 1) % ShapeColumns], p);
      sphere_normals[r][c] = cross(a, b);
    }
  }
  for (int c = 0; c < ShapeColumns; c++)
    sphere_normals[0][c] = sphere_normals[1][c];
  for (int k = 0; k < ShapeColumns; k++) {
    ring_points[k].x = static_cast<float>(trig_cos(k * ShapeAngleStep));
    ring_points[k].y = static_cast<float>(trig_sin(k * ShapeAngleStep));
    ring_points[k].z = 1.0f;
  }
  for (int k = 0; k < ShapeColumns; k++) {
    // a is (0, 0, -2) and b the chord to the next rim point, so the cross product lies in the
    // ring's plane and points radially outward.
    const ShapePoint a = {0.0f, 0.0f, -1.0f - ring_points[k].z};
    const ShapePoint b = difference(ring_points[(k + 1) % ShapeColumns], ring_points[k]);
    ring_normals[k] = cross(a, b);
  }
}

// Example: 12 segments give step 4, eight quads around; any count below 8, zero and negatives
// included, gives step 8.
int shape_step(int segments) {
  if (segments >= 32)
    return 1;
  if (segments >= 16)
    return 2;
  if (segments >= 8)
    return 4;
  return 8;
}

#ifdef __EMSCRIPTEN__
// The page's GL takes a normal with every vertex of a primitive or with
// none: each vertex repeats the normal last given.
static ShapePoint page_normal;
static void normal(double x, double y, double z) {
  page_normal = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}
static void point(double x, double y, double z) {
  gl_normal(page_normal.x, page_normal.y, page_normal.z);
  gl_vertex3(x, y, z);
}
#else
static void normal(double x, double y, double z) { gl_normal(x, y, z); }
static void point(double x, double y, double z) { gl_vertex3(x, y, z); }
#endif

static void normal(const ShapePoint& n) { normal(n.x, n.y, n.z); }

static void vertex(const ShapePoint& p) { point(p.x, p.y, p.z); }

static void ring_vertex(int k, double z) { point(ring_points[k].x, ring_points[k].y, z); }

// Quads of the sphere's bands from the pole down to row last_row.
static void sphere_bands(int last_row, int step) {
  glBegin(GL_QUADS);
  for (int r = 0; r < last_row; r += step) {
    for (int c = 0; c < ShapeColumns; c += step) {
      // The % closes each band back onto column 0.
      const int next = (c + step) % ShapeColumns;
      // One flat normal per band quad, taken from the band's middle row: with step 8 the band
      // starting at row 0 takes row 4's.
      normal(sphere_normals[r + step / 2][c]);
      vertex(sphere_points[r][c]);
      vertex(sphere_points[r][next]);
      vertex(sphere_points[r + step][next]);
      vertex(sphere_points[r + step][c]);
    }
  }
  glEnd();
}

// A flat disc at height z, its rim taken in rising order: it faces -z.
static void cap_facing_down(double z, int step) {
  glBegin(GL_TRIANGLE_FAN);
  normal(0.0, 0.0, -1.0);
  point(0.0, 0.0, z);
  for (int k = 0; k < ShapeColumns; k += step)
    ring_vertex(k, z);
  // Repeats rim point 0 to close the fan.
  ring_vertex(0, z);
  glEnd();
}

static void draw_sphere(int step) { sphere_bands(SphereRows - 1, step); }

static void draw_dome(int step) {
  // Rows 0 to 8 reach 1.57 radians, the equator, where the disc at z 0 closes the dome.
  sphere_bands((SphereRows - 1) / 2, step);
  cap_facing_down(0.0, step);
}

static void draw_cylinder(int step) {
  glBegin(GL_TRIANGLE_FAN);
  normal(0.0, 0.0, 1.0);
  point(0.0, 0.0, 1.0);
  // The top cap's rim is taken in falling order, starting at k 32, which wraps to column 0.
  for (int k = ShapeColumns; k > 0; k -= step)
    ring_vertex(k % ShapeColumns, 1.0);
  ring_vertex(0, 1.0);
  glEnd();
  glBegin(GL_QUADS);
  for (int k = 0; k < ShapeColumns; k += step) {
    const int next = (k + step) % ShapeColumns;
    // Each side quad gets one outward normal, the ring normal of its first column.
    normal(ring_normals[k]);
    ring_vertex(k, 1.0);
    ring_vertex(next, 1.0);
    ring_vertex(next, -1.0);
    ring_vertex(k, -1.0);
  }
  glEnd();
  cap_facing_down(-1.0, step);
}

static void draw_cone(int step) {
  glBegin(GL_TRIANGLE_FAN);
  normal(0.0, 0.0, 1.0);
  point(0.0, 0.0, 1.0);
  for (int k = ShapeColumns; k > 0; k -= step) {
    // Each rim vertex carries its own horizontal radial normal; the apex keeps +z, and the closing
    // vertex reuses the last normal set.
    normal(ring_normals[k % ShapeColumns]);
    ring_vertex(k % ShapeColumns, -1.0);
  }
  ring_vertex(0, -1.0);
  glEnd();
  cap_facing_down(-1.0, step);
}

int draw_shape(int kind, double x, double y, double z, double scale_xz, double scale_y, double red,
               double green, double blue, int segments) {
  glPushMatrix();
  glTranslated(x, y, z);
  // The scale sits outside the rotation below, so scale_y lands on the shape's turned axis.
  glScaled(scale_xz, scale_y, scale_xz);
  const GLfloat diffuse[4] = {static_cast<GLfloat>(red), static_cast<GLfloat>(green),
                              static_cast<GLfloat>(blue), 1.0f};
  // Only front faces get the colour.
  glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
  // Shapes are built along +z; turned so that +z points up the screen.
  glPushMatrix();
  // A 90-degree turn about x takes +z to -y.
  glRotated(90.0, 1.0, 0.0, 0.0);
  const int step = shape_step(segments);
  switch (kind) {
    case ShapeSphere:
      draw_sphere(step);
      break;
    case ShapeDome:
      draw_dome(step);
      break;
    case ShapeCylinder:
      draw_cylinder(step);
      break;
    case ShapeCone:
      draw_cone(step);
      break;
    // An unknown kind draws nothing, though the colour has already been set.
    default:
      break;
  }
  // Two pops match the two pushes, undoing the rotation and then the placement.
  glPopMatrix();
  glPopMatrix();
  return 0;
}
