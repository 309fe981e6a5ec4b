// The player's shots and the lock-on list they consume. Their flight, which
// steers the homing ones toward the actors they are locked on, is the
// objects' (objects/shot_flight.h).
#pragma once
#include "render/vec.h"

const int ShotSlots = 8;
const int LockListSize = 4;
// The actor slots a lock can name (ActorSlots, objects/actors.h).
const int LockSlots = 64;

// A shot flies at ShotSpeed a tick; fired, it fans out sideways by ShotFanX
// of the player's x, and, with no ceiling, up or down by ShotFanY of the
// player's height above the ground line.
const double ShotSpeed = 100.0;
const double ShotFanX = 0.2;
const double ShotFanY = 0.1;
// A shot is freed after the update in which its age went past this.
const int LastShotAge = 90;

enum ShotKind { ShotFree = 0, ShotStraight = 1, ShotHoming = 2, ShotBlast = 3, ShotDeflected = 4 };

// One of the player's shots; kind ShotFree marks a free entry.
struct Shot {
  int kind;    // ShotKind
  int age;     // updates flown; a straight shot starts at 30, a homing one at 0
  int target;  // a homing shot's actor slot
  Vec3 pos;
  Vec3 vel;
};

extern Shot player_shots[ShotSlots];
extern int lock_list[LockListSize];
extern int lock_count;
extern int lock_cursor;

// Index of the entry used, or 8 when the list was full. A homing shot takes
// the next slot of the lock list; its first flight renews that lock.
int fire_player_shot(double x, double y, double z);
// Whether the shots are ones a game can have in flight at its start: a
// free entry, or a shot of a kind, at most 91 ticks old, its position
// within the reach of one and flying no faster (a homing one locked on a
// slot). 1, or 0 with what is wrong with the first that is not in why.
int check_shots_in_flight(char* why, int size);

// A replay carries the shots as the game first kept them: ShotSlots records
// of CarriedShotBytes, each the kind at byte 0, the age at 8, the target at
// 24, the position at 48 and the velocity at 72, in the host's order, the
// rest zero. From the bytes of a table of shots, and into one.
const int CarriedShotBytes = 144;
void carry_shots(const void* shots, unsigned char* out);
void take_carried_shots(const unsigned char* in, void* shots);
