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
typedef void (*ControlTap)(const PlayerControls* read);

// Where update_player takes its controls from; 0 for the devices.
extern ControlSource control_source;
// Who is shown every record read, after the source filled it (the replay
// recorder); 0 for nobody. Not part of the world: a reset or a restored
// world leaves a recording running.
extern ControlTap control_tap;

// Reads the keyboard and joystick.
void read_device_controls(PlayerControls* out);
// Where update_player takes its controls from; 0 restores the devices.
void set_control_source(ControlSource source);
void set_control_tap(ControlTap tap);
void read_player_controls(PlayerControls* out);
