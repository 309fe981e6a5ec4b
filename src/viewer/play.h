// Playing a replay back, for the viewer (braxel_replay) and the simulator:
// the file read and checked whole, the game's start made from it, then tick
// by tick with the recorded controls as the control source.
#pragma once
#include "replay/file.h"

// Reads and checks the whole file at path: 1, or 0 with the reason (one
// line that goes after the file's name) in error.
int load_replay(const char* path, char* error, int error_size);
// The same for bytes already in memory; they must stay there while played.
int use_replay_bytes(const unsigned char* data, long length, char* error, int error_size);
const ReplayHeader* loaded_header();
// Whether the timetable in force is the one the game was recorded on.
int timetable_matches();
// Sets the recorded game's start up: the world as a new process has it, the
// recorded globals put in place and checked by their rules (driver/world.h),
// then start_game at the header's stage with its lives, coins, difficulty
// and random position. The recorded controls become the control source. 1,
// or 0 with the reason (the world is then the one before).
int begin_playback(char* error, int error_size);
// One play tick (without the pause test) with the next recorded controls:
// Play, or GameOver when the game ended in it.
int playback_tick();
int ticks_played();
// Whether every recorded tick has been played, or the game ended first.
int playback_over();
