/*
 * The never bot: every tick, no direction, shot or dash.
 */
#include "bots.h"

void never_controls(PlayerControls* out) { *out = PlayerControls{0, 0, 0, 0}; }
