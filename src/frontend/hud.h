// The frame-rate read-out and the head-up display.
#pragma once

void draw_fps(double x, double y, double z);
void draw_hud(int mode);
