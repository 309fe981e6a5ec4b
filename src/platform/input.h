// Controls read as states: the keyboard through the key bindings, and
// joystick 0 beside it.
#pragma once
#include "prefs/prefs.h"

const int EscapeKey = 27;
const int StickDeadZone = 255;

extern int joystick_ready;

int open_joystick();
// vertical: -1 up, +1 down; horizontal: -1 left, +1 right.
void read_direction(int* vertical, int* horizontal);
int button_a();
int button_b();
int button_start();
// A press the game waits to see released, without blocking: the frame loop
// goes on calling, and the mode machine stands still (runs and draws
// nothing) while awaiting_release() says the press is held.
// After START was acted on: the game goes on once it is released.
void await_start_release();
// 1 if Esc is held and no other press is awaited; Esc is then the awaited
// press, so that it is reported once.
int escape_pressed();
// 1 while the awaited press is still held; 0 once it is released (the
// press is then forgotten) or when none is awaited. Pumps SDL's events.
int awaiting_release();
int key_down(int code);
// A key went down (its SDL code): it counts as held at its next read even if
// it is released before. SDL's event filter calls this on the desktop; the
// page's SDL has none, and its loop calls this for the presses it takes.
void note_key_press(int code);

void set_default_keys(Prefs* p);
// Gives each key slot holding 0 (no key sends it, and neither program
// stores it) its default key; returns how many it filled.
int fill_unset_keys(Prefs* p);
void apply_keys(const Prefs* p);
// The active bindings, as apply_keys left them.
const KeyBindings* active_keys();
