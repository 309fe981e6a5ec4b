// The program: video set-up, start-up, the paced frame loop, shutdown.
#pragma once
#include <SDL.h>

const Uint32 FramePeriodMs = 17;

// Runs the whole game with the given SDL video flags; the process's exit code.
int run_game(Uint32 video_flags);

// How long to wait after a frame that took elapsed ms and returned result.
Uint32 frame_wait(Uint32 elapsed, int result);
