// The program: video set-up, start-up, the paced frame loop, shutdown.
#pragma once
#include <SDL.h>

const Uint32 FramePeriodMs = 17;

// Runs the whole game with the given SDL video flags; the process's exit code.
int run_game(Uint32 video_flags);
// Starts SDL's video and opens the 640x480 OpenGL mode with the window's
// caption and icon; ends the process with the game's messages when it
// cannot.
void open_video(Uint32 video_flags, const char* caption);

// Asks for 8 bits a colour channel, a depth buffer of the desktop's colour
// depth bpp, and double buffering, before the video mode is opened.
void request_gl_attributes(int bpp);
// For tests, tools and benchmarks: starts SDL's video if it is not running and
// opens a 640x480 OpenGL window at the desktop's depth; 0, or -1 on failure.
int open_gl_window();

// One pass of the frame loop: SDL's events, then one step of the mode
// machine; wait is set to the milliseconds left of the frame. 0 once the
// game ends (Esc on the attract sequence, the window's close, a signal).
int loop_pass(Uint32* wait);

// How long to wait after a frame that took elapsed ms and returned result.
Uint32 frame_wait(Uint32 elapsed, int result);
