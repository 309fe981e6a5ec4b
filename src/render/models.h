// The small lit object models, built from the solid shapes, and the unlit
// flat disc; selected by model code.
#pragma once
#include "render/vec.h"

const int FirstModelCode = 0x10001;
const int LastModelCode = 0x1000D;
// Codes from here up take the unlit path.
const int FirstUnlitCode = 0x1004C;
const int FlatDiscCode = 0x1004E;

// One model at (x, y, z), scale_x wide, scale_y high and half scale_x deep,
// turned by angle degrees about the vertical. The tint colours only the
// flat disc; unknown codes draw nothing. Leaves depth testing and lighting off.
int draw_model(double x, double y, double z, double scale_x, double scale_y, double angle,
               const Rgba* tint, int code);
