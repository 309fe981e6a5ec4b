// What the replay room needs of the world (driver/world.h), declared here so
// that the recorder and the file never include the driver: a whole saved
// world, and for each global of the world its name and what a replay does
// with it, with the carried form of the ones a replay holds. The world table
// in driver/world.cpp defines all of it.
#pragma once

// Room for one saved world; world.cpp checks that the world fits.
const int WorldSnapshotBytes = 40 * 1024;

struct WorldSnapshot {
  unsigned char bytes[WorldSnapshotBytes];
};

// Copies the whole world into the snapshot. Nothing is allocated; a
// snapshot holds only this process's world (the controls source is a
// function address).
void save_world(WorldSnapshot* out);

// The globals of the world in table order (their number, and the name of
// the i-th; nullptr past the end).
int world_global_count();
const char* world_global_name(int i);
// What a replay does with a global (the table in world.cpp says why).
enum WorldReplayRole {
  NotRecorded = 0,  // start_game makes it, or play never reads it first
  StartValue = 1,   // held by the replay's header
  Recorded = 2      // carried in the replay's world, checked by its rule
};
int world_global_role(int i);
// A recorded global as a replay carries it: its size there (mostly its
// size in memory), its bytes from a snapshot into that form, and the
// global set from that form.
int world_global_carried_size(int i);
void carry_world_global(int i, const WorldSnapshot* world, unsigned char* out);
void take_carried_global(int i, const unsigned char* in);
