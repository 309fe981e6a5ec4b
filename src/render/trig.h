// The game's own sine, cosine and arc tangent. The C libraries of the
// desktop and of the web page round these differently in the last bit for
// some arguments, and a last bit is enough to change a replayed game. These
// give the correctly rounded result (the exact value rounded once to the
// nearest double, as the desktop's C library does for all but the rarest
// arguments) from plain additions, multiplications, divisions and square
// roots of doubles, which every IEEE machine rounds the same way: the same
// bits on the desktop and in the page. trig.cpp must be compiled without
// contraction into fused multiply-adds (-ffp-contract=off).
#pragma once

double trig_sin(double x);
double trig_cos(double x);
double trig_atan(double x);
// The angle of the point (x, y) from the x axis, -pi..pi, as atan2.
double trig_atan2(double y, double x);
