// Whether the game has a display to show itself on, decided before and after
// SDL's video starts: a game that nobody can see must not run on.
#pragma once

// Ends the process with one line and exit code 1 when there is plainly no
// display: none named by DISPLAY or WAYLAND_DISPLAY, and no video driver
// chosen with SDL_VIDEODRIVER. With only DISPLAY, SDL is told to use X
// alone (SDL_VIDEODRIVER=x11).
void require_display();
// The one line for a failed SDL_Init: the display that cannot be opened, or
// SDL's own reason.
void report_video_start_failure();
// After SDL_Init: ends the process with one line and exit code 1 when SDL
// fell back to a driver that shows nothing (dummy, offscreen) that the user
// did not ask for by name with SDL_VIDEODRIVER.
void require_visible_driver();
// The X window class of the game's windows, set before SDL's video starts
// (unless SDL_VIDEO_X11_WMCLASS already names one), so that the desktop
// entry's StartupWMClass matches either program.
void set_window_class();
