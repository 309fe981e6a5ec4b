/*
 * Fills one tick's controls from the set source, or from the devices when it is 0. The tap, if
 * any, is then shown the filled record.
 */
#include "stage/controls.h"

#include "platform/input.h"

ControlSource control_source = 0;
ControlTap control_tap = 0;

void read_device_controls(PlayerControls* out) {
  read_direction(&out->vertical, &out->horizontal);
  out->shot = button_a();
  out->dash = button_b();
}

void set_control_source(ControlSource source) { control_source = source; }

void set_control_tap(ControlTap tap) { control_tap = tap; }

void read_player_controls(PlayerControls* out) {
  if (control_source != 0)
    control_source(out);
  else
    read_device_controls(out);
  if (control_tap != 0)
    control_tap(out);
}
