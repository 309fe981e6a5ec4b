// The volume an actor's hit shape gives it, the object upkeep's own
// (objects/upkeep.h), in the form the bots use.
#pragma once
#include "objects/actors.h"

// Radius and half height (0 for a sphere) of a hit shape; 0 when the shape
// touches nothing.
int hit_volume(int shape, double* radius, double* height);
// Whether the actor can hurt the player and its volume holds the point p.
int hurts_at(const Actor& a, const Vec3& p);
