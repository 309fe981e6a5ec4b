// The replay viewer (braxel_replay FILE): a recorded game played again in a
// window at the game's pace, through the game's own frame routine, drawing,
// HUD, music and sounds, with a "REPLAY" mark. Esc or the window's close
// ends it; space pauses and resumes; F held runs four ticks a frame. It
// reads resources/ and the settings of braxel.pref from its working folder
// and writes nothing.
#pragma once

const int FastForwardTicks = 4;

// The process's exit code: 0 played (to its end, or left), 1 the timetable
// differs from the recorded one, 2 a file that cannot be played.
int run_replay_viewer(const char* path);
