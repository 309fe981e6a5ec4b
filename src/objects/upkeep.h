// Where actors meet the player and the player's shots: contact, hits and
// lock-on, once per advancing tick before the actor's behaviour.
#pragma once
#include "render/vec.h"

// The volume of a hit shape: a sphere of radius, or an upright cylinder of
// radius reaching half_height above and below its centre (half_height 0 for
// the spheres).
struct HitVolume {
  double radius;
  double half_height;
};

// The volume of a hit shape; radius 0, which touches nothing, for shape 0,
// the shapes without a volume and shapes outside the table.
HitVolume hit_volume_of(int hit_shape);
// 1 when point lies inside the volume v centred at pos, else 0.
int within_volume(const Vec3* pos, const Vec3* point, HitVolume v);

// The aim looks along the line from the camera through the player: a target
// is in its sights when its projection comes nearer than LockRadius to the
// player's, scaled by the aim factors.
const double LockRadius = 0.2;
const double AimFactorX = 0.9;
const double AimFactorY = 0.8;
// How far apart the target's and the aim's projections lie; target in front
// of the camera (z > 0), player at a depth other than 0.
double aim_offset(const Vec3* target, const Vec3* player);

// Contact with the player, hits by the player's shots, lock-on; returns 0.
int actor_upkeep(int slot);
