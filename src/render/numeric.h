// Angles, table sine and cosine, ranges, random spread, distances and
// directions, steering, in-place vector arithmetic and the proximity tests.
#pragma once
#include "render/vec.h"

// The game's turn fractions are these truncated decimals, not exact
// multiples of pi; angles computed from them are part of its behaviour.
const double QuarterTurn = 1.57079632675;
const double HalfTurn = 3.1415926535;
const double ThreeQuarterTurn = 4.71238898025;
const double FullTurn = 6.283185307;
// One 256th of the full turn 6.2831853064.
const double SineTableStep = 0.024543692603125;
const int SineTableSize = 256;

struct PolarOffset {
  double distance;
  double angle;
};

// Fills the sine and cosine tables; done once at start-up.
void build_sine_tables();
double sin256(unsigned int step);
double cos256(unsigned int step);

// Direction of (dx, dy) in radians, 0 up to a full turn.
double angle_of(double dx, double dy);
// upper when value > upper, else lower when value < lower, else value.
double bound_value(double value, double upper, double lower);
// A random value strictly inside -range..range, clustered near 0.
double random_spread(double range);
// The same shaping for a given signed random number.
double spread_of(int random, double range);
PolarOffset polar_between(double x1, double y1, double x2, double y2);
// Writes to - from and its unit vector; returns the distance.
double direction_between(const Vec3* from, const Vec3* to, Vec3* difference, Vec3* unit);
// Turns velocity in the x-z plane by turn radians toward the target's side.
void turn_toward(const Vec3* from, const Vec3* target, Vec3* velocity, double turn);
void vec_add(Vec3* a, const Vec3* b);
void vec_sub(Vec3* a, const Vec3* b);
void vec_scale(Vec3* a, double factor);
// 1 when b lies strictly within radius of a, else 0.
int within_distance(const Vec3* a, const Vec3* b, double radius);
// 1 when b lies inside the vertical cylinder of radius around a, reaching
// height above and below it, else 0.
int within_cylinder(const Vec3* a, const Vec3* b, double radius, double height);

// A double that becomes an int (a whole part, a table index, a divisor):
// truncated toward zero, clamped to the int range, NaN as 0.
int whole_part(double value);
// value + 1, wrapping at the int limit instead of overflowing.
int wrapping_increment(int value);
// value + n, wrapping at the int limits instead of overflowing: for ages and
// looks that a timetable may set anywhere.
int wrapping_add(int value, int n);
// value - n, wrapping likewise: the ticks between two ages of one actor,
// also when its age wrapped at the limit in between.
int wrapping_sub(int value, int n);
