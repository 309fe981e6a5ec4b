/*
 * Converts the upkeep's HitVolume into the bots' out-parameter form, and tests a point against an
 * actor's volume only for reactions from ReactTarget through ReactProjectile.
 */
#include "hit_volume.h"

#include "objects/upkeep.h"

int hit_volume(int shape, double* radius, double* height) {
  const HitVolume v = hit_volume_of(shape);
  *radius = v.radius;
  *height = v.half_height;
  return v.radius > 0.0;
}

int hurts_at(const Actor& a, const Vec3& p) {
  const int reaction = reaction_of(&a);
  if (a.type == 0 || reaction < ReactTarget || reaction > ReactProjectile)
    return 0;
  return within_volume(&a.pos, &p, hit_volume_of(hit_shape_of(&a)));
}
