#include "stage/controls.h"

#include "platform/input.h"

ControlSource control_source = 0;

void read_device_controls(PlayerControls* out) {
  read_direction(&out->vertical, &out->horizontal);
  out->shot = button_a();
  out->dash = button_b();
}

void set_control_source(ControlSource source) { control_source = source; }

void read_player_controls(PlayerControls* out) {
  if (control_source != 0)
    control_source(out);
  else
    read_device_controls(out);
}
