// The mode machine, the frame routine and the two gameplay ticks.
#pragma once

extern int current_mode;
extern int mode_frames;
extern int frame_number;
extern int last_frame_tick;
extern int frame_skip;

// requested 0 continues in the stored mode; returns the frame result.
int mode_step(int requested);
int run_frame(int mode);
int play_tick();
int demo_tick();
// The play tick without its pause test: Play, or GameOver when the game
// ended in it (replays play the recorded ticks with it).
int play_tick_unpaused();

// The frame routine's two halves around a frame's work, for a loop of its
// own (the replay viewer): the cleared screen and the camera; then the skip
// decision, and for a drawn frame the queue, the overlays (fade and captions
// in Play), the frame rate, the HUD for the result r, mark if not null,
// and the swap. end_frame returns r, with FrameSkipped when not drawn.
void begin_frame();
int end_frame(int mode, int r, void (*mark)());

// Whether a frame is left undrawn under the frame-skip setting; a setting
// outside 1..7 draws every frame.
int skip_frame(int setting, int frame, int now, int last_tick);
// The digit key 4 of the main keyboard starts a game at stage index 3.
const int StartStageKey = 52;
const int StartStageIndex = 3;
