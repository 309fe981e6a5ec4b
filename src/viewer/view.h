// The replay viewer (braxel_replay FILE): a recorded game played again in a
// window at the game's pace, through the game's own frame routine, drawing,
// HUD, music and sounds, with a "REPLAY" mark. Esc or the window's close
// ends it; space pauses and resumes; F held runs four ticks a frame. It
// reads resources/ and the settings of braxel.pref from its working folder
// and writes nothing.
#pragma once
#include <SDL.h>

const int FastForwardTicks = 4;

// Opens the replay at path to watch: the file read and checked, the
// timetable of resources/ (or the built-in one) compared with the recorded
// one, the recorded game's start made, the card written. 0, or the exit
// code below with the reason (one line naming the file) in error.
int open_replay_view(const char* path, char* error, int error_size);
// One frame of the opened replay: its card for two seconds, then one frame
// of the game, with the keys above polled; 1 while it goes on (wait: the
// milliseconds left of the frame), 0 once Esc, the window's close or the
// end of the replay (its last picture held two seconds) ends it.
int replay_view_pass(Uint32* wait);

// The process's exit code: 0 played (to its end, or left), 1 the timetable
// differs from the recorded one, 2 a file that cannot be played.
int run_replay_viewer(const char* path);
