/*
 * Numeric helpers: 256-step sine and cosine tables filled once, angle and distance from offsets
 * with quadrant corrections on top of trig_atan, clamping, a shaped random spread, 3D direction
 * and steering, proximity tests, and int conversion and arithmetic that avoid undefined casts and
 * signed overflow. build_sine_tables must run before sin256 or cos256 are read.
 */
#include "render/numeric.h"

#include <cmath>

#include "platform/clock.h"
#include "render/trig.h"

static double sine_table[SineTableSize];
static double cosine_table[SineTableSize];

void build_sine_tables() {
  for (int k = 0; k < SineTableSize; k++) {
    sine_table[k] = trig_sin(k * SineTableStep);
    cosine_table[k] = trig_cos(k * SineTableStep);
  }
}

// The step is masked to 0..255, so any step wraps around the table: 300 reads entry 44.
double sin256(unsigned int step) { return sine_table[step & 255]; }

double cos256(unsigned int step) { return cosine_table[step & 255]; }

double angle_of(double dx, double dy) {
  // Straight up or down; a zero offset (0, 0) counts as a quarter turn.
  if (dx == 0.0)
    return dy < 0.0 ? ThreeQuarterTurn : QuarterTurn;
  // Left half-plane: atan gives -pi/2..pi/2, so a half turn is added; for example (-1, 0) gives
  // HalfTurn.
  if (dx < 0.0)
    return HalfTurn + trig_atan(dy / dx);
  // Right of the axis and below it: (1, -1) gives -0.785 + FullTurn, about 5.498.
  if (dy < 0.0)
    return FullTurn + trig_atan(dy / dx);
  return trig_atan(dy / dx);
}

double bound_value(double value, double upper, double lower) {
  if (value > upper)
    return upper;
  if (value < lower)
    return lower;
  return value;
}

double spread_of(int random, double range) {
  // % keeps the sign of random, so t lies in -0.999..0.999 and t + t^3 stays under 2 in size; half
  // of it times range stays inside -range..range. Example: 500 gives t 0.5, then 0.625, then
  // 0.3125 * range.
  const double t = (random % 1000) * 0.001;
  return (t + t * t * t) * range * 0.5;
}

double random_spread(double range) { return spread_of(random_signed(), range); }

PolarOffset polar_between(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  PolarOffset result;
  if (dx == 0.0) {
    result.angle = dy < 0.0 ? ThreeQuarterTurn : QuarterTurn;
    // With dx 0 the distance is simply |dy|.
    result.distance = sqrt(dy * dy);
    return result;
  }
  result.angle = trig_atan(dy / dx);
  if (dx < 0.0)
    result.angle += HalfTurn;
  else if (dy < 0.0)
    result.angle += FullTurn;
  result.distance = sqrt(dy * dy + dx * dx);
  return result;
}

double direction_between(const Vec3* from, const Vec3* to, Vec3* difference, Vec3* unit) {
  difference->x = to->x - from->x;
  difference->y = to->y - from->y;
  difference->z = to->z - from->z;
  const double distance = sqrt(difference->y * difference->y + difference->x * difference->x +
                               difference->z * difference->z);
  // A zero offset gives a zero unit vector rather than a division by zero.
  if (distance == 0.0) {
    unit->x = 0.0;
    unit->y = 0.0;
    unit->z = 0.0;
  } else {
    unit->x = difference->x / distance;
    unit->y = difference->y / distance;
    unit->z = difference->z / distance;
  }
  return distance;
}

void turn_toward(const Vec3* from, const Vec3* target, Vec3* velocity, double turn) {
  const double heading = angle_of(velocity->x, velocity->z);
  // side is the cross product of the heading with the offset to the target in the x-z plane,
  // positive when the target lies counter-clockwise of the velocity. Example: velocity (1, 0, 0)
  // and a target at +z give side 1, so a is +turn and the new velocity gains +z. A side of exactly
  // 0 also turns by +turn.
  const double side =
      trig_cos(-heading) * (target->z - from->z) + trig_sin(-heading) * (target->x - from->x);
  const double a = side < 0.0 ? -turn : turn;
  const double vx = velocity->x;
  const double vz = velocity->z;
  // A plain rotation, so the x-z speed is kept and y is left alone.
  velocity->x = vx * trig_cos(a) - vz * trig_sin(a);
  velocity->z = vz * trig_cos(a) + vx * trig_sin(a);
}

void vec_add(Vec3* a, const Vec3* b) {
  a->x += b->x;
  a->y += b->y;
  a->z += b->z;
}

void vec_sub(Vec3* a, const Vec3* b) {
  a->x -= b->x;
  a->y -= b->y;
  a->z -= b->z;
}

void vec_scale(Vec3* a, double factor) {
  a->x *= factor;
  a->y *= factor;
  a->z *= factor;
}

int within_distance(const Vec3* a, const Vec3* b, double radius) {
  const double dx = b->x - a->x;
  const double dy = b->y - a->y;
  const double dz = b->z - a->z;
  return sqrt(dz * dz + dy * dy + dx * dx) < radius ? 1 : 0;
}

int within_cylinder(const Vec3* a, const Vec3* b, double radius, double height) {
  const double dx = b->x - a->x;
  const double dy = b->y - a->y;
  const double dz = b->z - a->z;
  // Horizontal distance is checked against radius and the vertical gap against height, both
  // strictly.
  return sqrt(dz * dz + dx * dx) < radius && dy * dy < height * height ? 1 : 0;
}

int whole_part(double value) {
  // NaN is the only value unequal to itself; out-of-range values are clamped next because
  // converting them to int is undefined.
  if (value != value)
    return 0;
  if (value >= 2147483647.0)
    return 2147483647;
  if (value <= -2147483648.0)
    return -2147483647 - 1;
  return static_cast<int>(value);
}

// Unsigned arithmetic wraps modulo 2^32 where signed overflow is undefined; converted back,
// INT_MAX + 1 gives INT_MIN on two's-complement ints.
int wrapping_increment(int value) { return static_cast<int>(static_cast<unsigned int>(value) + 1u); }

int wrapping_add(int value, int n) {
  return static_cast<int>(static_cast<unsigned int>(value) + static_cast<unsigned int>(n));
}

int wrapping_sub(int value, int n) {
  return static_cast<int>(static_cast<unsigned int>(value) - static_cast<unsigned int>(n));
}
