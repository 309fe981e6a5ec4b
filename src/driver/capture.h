// Pictures of chosen frames written as files, to hold what one build draws
// against another. BRAXEL_CAPTURE=DIR:N,N,... (read once at start-up) lists
// the frames; each listed frame's picture is read back after it is drawn,
// before it is shown, and written as DIR/NNNNNN.ppm.
#pragma once

// Reads the request from text such as "DIR:30,60,90"; 0 when it is not of
// that form (nothing is captured then).
int set_capture_request(const char* request);
// Reads BRAXEL_CAPTURE, when it is set.
void read_capture_request();
// Frames are counted by the game's frame number unless a counter is given
// (the replay viewer counts its ticks: its card shows for a time, not for a
// number of frames); nullptr goes back to the frame number.
void count_captures_by(int (*counter)());
// Writes the picture just drawn when its frame is listed.
void capture_picture();
