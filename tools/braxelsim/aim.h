// Where the player goes and where it stands to hit something: its moves and
// dash as the player's update makes them, the shots' fan and the aim's
// lock-on worked backwards. Shared by the bots.
#pragma once
#include "objects/actors.h"

// The point clamped into the player's box, at the player's depth.
Vec3 in_box(double x, double y);
// Distance across the screen (x and y) between two points.
double distance2d(const Vec3& a, const Vec3& b);
// The player's place after k ticks of holding direction (h, v) for hold
// ticks, then none.
Vec3 plan_position(int h, int v, int hold, int k);
// The player's place k ticks into a dash: out in depth for 40 ticks, back
// over 20.
Vec3 dash_position(int k);
// Where the player should stand so that a straight shot fired now meets the
// actor, moving by step a tick, and the tick of the meeting.
Vec3 straight_aim(const Actor& a, const Vec3& step, double* meet);
// Where the aim locks on to the actor.
Vec3 lock_aim(const Actor& a);
