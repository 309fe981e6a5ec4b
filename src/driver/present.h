// Showing a finished frame. The game always draws its 640x480 picture in the
// lower left corner of the frame buffer (its viewport). In a window that is
// the whole window; in full screen, where the frame buffer is the screen,
// the picture is copied out and shown centred at the largest whole multiple
// that fits, each picture pixel a block of equal screen pixels, black
// around it.
#pragma once

const int PictureWidth = 640;
const int PictureHeight = 480;

// The frame buffer's size, once the video mode is set; sets the scale.
void set_screen_size(int width, int height);
// The whole multiple the picture is shown at, and where its lower left
// corner lies on the screen (GL's upward y).
int picture_scale();
int picture_left();
int picture_bottom();
// Shows the frame: scales the picture when the screen is larger, then swaps.
void present_frame();
