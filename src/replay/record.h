// Recording a game: the world as its first gameplay tick finds it, then the
// controls the player code reads in every tick, kept in a fixed buffer and
// written whole once the game has ended; nothing is allocated or written
// while it is played. One recording at a time; the game program records the
// games the player starts (replay/saves.h), the simulator its bots.
#pragma once
#include "replay/file.h"

// The next gameplay tick starts a recording (any earlier one is dropped).
void arm_recording();
// Call before every gameplay tick: the first after arm_recording takes the
// world; a recording that is full stops here, at a tick's end.
void note_play_tick();
// Whether a recording is armed or under way.
int recording_under_way();
// Ends the recording with the ReplayEnding (a full one keeps its own) and
// makes the file; 1 when there is one (a game ended before its first tick
// leaves none).
int finish_recording(int ending);
// The finished file's header.
const ReplayHeader* finished_header();
// Writes the finished file to path as a whole (a temporary file beside it,
// renamed over); 1 written, 0 not (errno tells why). Prints nothing.
int save_recording(const char* path);
