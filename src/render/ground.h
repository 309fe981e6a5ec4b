// The ground (or ceiling) strip: a textured square 4096 units on a side with
// two darker flanks that widen it toward its far edge.
#pragma once

const double StripSize = 4096.0;
// The flanks' shade relative to the square.
const double FlankShade = 0.7501875468867217;

// Draws the strip at height y (below 1: a ceiling, mirrored in x) from the
// near-left corner (x0, z0), coloured rgb. Darkens rgb in place by FlankShade
// for the flanks, so a second strip drawn from the same colour comes out
// darker. Depth testing is on only during the call.
int draw_ground_strip(double x0, double y, double z0, double rgb[3], unsigned int texture);
