// The world: every global a game or its frames change, in every room, put
// back to its start with one call, or saved whole and restored.
//
// It holds the stage room's shared state (game_state.h) and the player, the
// camera follow, the shots and lock-on list, the effects ring and its cursor,
// the timetable's cursor; the actor slots with next_slot_hint,
// last_dispatch_tick and lost_spawns; the draw queue; the mode machine's
// counters; the attract sequence's state; the HUD's frame-rate read-out; the
// controls source; the random generator's position.
//
// It leaves alone what start-up loads or applies, which a game only reads:
// the textures and fonts, the sounds and the music, the shape and sine
// tables, the timetable in force, the preferences record and the settings
// taken from it (keys, music on, shape detail, frame skip), the joystick;
// the demonstration tick start-up hands to the attract sequence; and a quit
// signal already received. Music that a cue started keeps playing.
//
// The start values are the ones the globals are compiled with, read before
// main runs: a global of the world must have a constant start (a literal or
// zero), not one computed at start-up. The table in world.cpp lists every
// global in one of two lists, the world or the ones left alone;
// tests/world checks the list against the library's symbols. For each
// global of the world it also says what a replay does with it (carries it,
// checked by the range or rule beside it, holds it in its header, or makes
// it with start_game), in one column; tests/replay shows that a global
// marked as made changes no game.
#pragma once
#include "replay/carried.h"

// Every global of the world back to its start-of-process value, as before
// start-up ran: no game under way, the attract sequence at its beginning,
// the random generator at its first number, the devices as the controls.
void reset_world();
// The whole world back from a snapshot (save_world, replay/carried.h).
void restore_world(const WorldSnapshot* in);

// For the completeness check: the name of the i-th global the reset leaves
// alone on purpose; nullptr past the end (world_global_name names the
// world's own).
const char* kept_global_name(int i);

// The layout of a snapshot, for writing one to a file: the globals in table
// order, each its bytes in a row. A global that holds an address in this
// process (the controls source) means nothing in another one.
int world_global_size(int i);
int world_global_is_address(int i);
// The global itself, and where its bytes lie in a snapshot.
void* world_global_address(int i);
int world_global_offset(int i);
// A recorded global as it is now against its range or rule: 1, or 0 with
// why it is no game's start in why (one line, starting with its name or
// what it holds).
int check_recorded_global(int i, char* why, int size);
// The bytes of all globals together.
int world_size();
