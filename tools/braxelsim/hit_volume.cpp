#include "hit_volume.h"

#include <cmath>

namespace {

struct HitVolume {
  int shape;
  double radius;
  double height;
};
const HitVolume hit_volumes[] = {
    {1, 128, 0},
    {2, 64, 0},
    {6, 128, 512},
    {7, 128, 256},
    {8, 64, 128},
};

}  // namespace

int hit_volume(int shape, double* radius, double* height) {
  for (const HitVolume& v : hit_volumes) {
    if (v.shape == shape) {
      *radius = v.radius;
      *height = v.height;
      return 1;
    }
  }
  return 0;
}

int hurts_at(const Actor& a, const Vec3& p) {
  const int reaction = reaction_of(&a);
  double radius = 0;
  double height = 0;
  if (a.type == 0 || reaction < ReactTarget || reaction > ReactProjectile ||
      !hit_volume(hit_shape_of(&a), &radius, &height))
    return 0;
  const double dx = p.x - a.pos.x;
  const double dy = p.y - a.pos.y;
  const double dz = p.z - a.pos.z;
  if (height == 0)
    return sqrt(dx * dx + dy * dy + dz * dz) < radius;
  return sqrt(dx * dx + dz * dz) < radius && dy * dy < height * height;
}
