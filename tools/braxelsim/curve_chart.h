// The difficulty curve as a picture (PNG, drawn with cairo like the stage
// timelines): on the left the share of games reaching each stage, on one
// credit and with continues; on the right the lives each stage cost, median
// and quartiles, one colour per skill.
#pragma once
#include "curve.h"

// 1 when the picture was written to path.
int draw_curve_chart(const Curve* curve, const char* path);
