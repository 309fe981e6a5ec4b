// What the player sees: pixels read from the X server's screen, and the
// window manager's close request, for tests of whole programs.
#pragma once
#include <X11/Xlib.h>

// The test program's own connection to the X server, opened once.
Display* test_display();

// One pixel of the screen as red, green, blue; false if it cannot be read.
bool screen_pixel(int x, int y, unsigned char rgb[3]);
// The top-level window with this title (inside a window manager's frame
// too), or 0 when there is none.
Window window_titled(const char* title);
// Asks the window titled title to close, as a close button does.
bool close_window_titled(const char* title);
