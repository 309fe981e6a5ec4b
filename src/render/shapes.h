// The four lit solid shapes of radius 1 (sphere, dome, cylinder, cone),
// drawn from tables computed once on a 32-step angle grid.
#pragma once

const int ShapeColumns = 32;    // angle steps around the axis
const int SphereRows = 17;      // pole to (almost) the opposite pole
const int SphereNormalRows = 16;
// 6.28 / 32: the grid makes 6.28 radians, a little short of a full turn.
const double ShapeAngleStep = 0.19625;

enum ShapeKind { ShapeSphere = 1, ShapeDome = 2, ShapeCylinder = 3, ShapeCone = 4 };

struct ShapePoint {
  float x;
  float y;
  float z;
};

extern ShapePoint sphere_points[SphereRows][ShapeColumns];
extern ShapePoint sphere_normals[SphereNormalRows][ShapeColumns];
extern ShapePoint ring_points[ShapeColumns];
extern ShapePoint ring_normals[ShapeColumns];

// Fills the tables in the order sphere, sphere normals, ring, ring normals.
void build_shape_tables();

// Grid steps per segment for a segment count: 4, 8, 16 and 32 give 8, 4, 2
// and 1; other counts round down to the next of those (below 4 counts as 4),
// so every index stays inside the tables.
int shape_step(int segments);

// One shape at offset (x, y, z) within the current model, scaled by scale_xz
// across and scale_y along its axis, with the given diffuse colour.
int draw_shape(int kind, double x, double y, double z, double scale_xz, double scale_y, double red,
               double green, double blue, int segments);
