// The frame-rate read-out and the head-up display.
#pragma once

const int FpsTextSize = 64;
// The frame-rate read-out: its text, the frames counted since it was
// renewed, and the tick of its next renewal.
extern char fps_text[FpsTextSize];
extern int fps_frames;
extern int next_fps_tick;

void draw_fps(double x, double y, double z);
void draw_hud(int mode);
