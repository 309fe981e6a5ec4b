// Immediate-mode pictures standing in the world: textured quads, the two
// fonts, and the untextured disc, ground shadow, line and flat quad.
// Angles are degrees. Every operation leaves the model-view matrix as it
// found it.
#pragma once
#include "render/vec.h"

// Longest text line; longer texts are cut.
const int TextLimit = 64;

// A quad spanning -1..1 before scaling, centred at (x, y, z), turned by angle
// about z, showing texture modulated by tint. Texture 0 draws nothing.
int draw_quad(double x, double y, double z, double scale_x, double scale_y, double angle,
              const Rgba* tint, unsigned int texture);
// The same quad inside a run of quads, between begin_quad_run and
// end_quad_run: texturing stays on across the run instead of being switched
// for every quad, which some drivers make costly. Ends with it off.
void begin_quad_run();
int draw_quad_in_run(double x, double y, double z, double scale_x, double scale_y, double angle,
                     const Rgba* tint, unsigned int texture);
void end_quad_run();
// A line of large-font (codes 32..127) or small-font (codes 32..159) glyphs,
// the first centred at x, each 2 x size wide. Characters outside the font
// leave a blank cell. Returns the characters laid out (at most 64).
int draw_text(double x, double y, double z, double size, const Rgba* tint, const char* text);
int draw_small_text(double x, double y, double z, double size, const Rgba* tint, const char* text);
// A filled ellipse of segments steps facing the camera.
int draw_disc(double x, double y, double z, double scale_x, double scale_y, double angle,
              const Rgba* colour, int segments);
// A dark translucent ellipse lying (almost) flat on the ground: scale_x is its
// width, scale_y its depth.
int draw_shadow(double x, double y, double z, double scale_x, double scale_y);
// A unit disc of 4, 8, 16 or 32 segments from the ring table.
void fill_unit_circle(int segments);
int draw_line(const Vec3* from, const Vec3* to, const Rgba* colour);
// An untextured quad, rotated before it is scaled.
int draw_flat_quad(double x, double y, double z, double scale_x, double scale_y, double angle,
                   const Rgba* colour);
