// Playing a replay back, for the viewer (braxel_replay) and the simulator:
// the file read and checked whole, the recorded world put in place and
// checked as a game's first tick, then tick by tick with the recorded
// controls as the control source.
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
// Puts the recorded world in place, checked: it must be what a game's start
// leaves (start_game with the header's lives and difficulty: no actor and no
// effect live, the stage at its first tick, the score at its start), agree
// with the header, and hold values the game can run from. The
// recorded controls become the control source. 1, or 0 with the reason (the
// world is then the one before).
int begin_playback(char* error, int error_size);
// One play tick (without the pause test) with the next recorded controls:
// Play, or GameOver when the game ended in it.
int playback_tick();
int ticks_played();
// Whether every recorded tick has been played, or the game ended first.
int playback_over();
