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
// Returns once START is no longer held. Not a blind spin: reading a held
// button pumps SDL's events, so the release is seen.
void wait_for_start_release();
// 1 if Esc was held; returns only once it is released.
int escape_pressed();
int key_down(int code);

void set_default_keys(Prefs* p);
// Gives each key slot holding 0 (no key sends it, and neither program
// stores it) its default key; returns how many it filled.
int fill_unset_keys(Prefs* p);
void apply_keys(const Prefs* p);
// The active bindings, as apply_keys left them.
const KeyBindings* active_keys();
