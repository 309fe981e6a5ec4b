// The player's controls for one tick, as a small record: the keyboard and
// joystick fill it in play; the demonstration, tests and tools can supply
// their own.
#pragma once

struct PlayerControls {
  int horizontal;  // -1 left, 0, +1 right
  int vertical;    // -1 up, 0, +1 down
  int shot;        // button A held
  int dash;        // button B held
};

typedef void (*ControlSource)(PlayerControls* out);

// Where update_player takes its controls from; 0 for the devices.
extern ControlSource control_source;

// Reads the keyboard and joystick.
void read_device_controls(PlayerControls* out);
// Where update_player takes its controls from; 0 restores the devices.
void set_control_source(ControlSource source);
void read_player_controls(PlayerControls* out);
