// The arm boss, its arm segments and the ghost it leaves: tall pictures
// (twice as tall as wide) except the ghost.
#include <math.h>

#include "art.h"
#include "kit.h"

static const double Line = 4;

// Arm boss: a golden totem with one great eye that opens and narrows.
void paint_arm_boss(cairo_t* cr, double, double, int frame) {
  const Rgb gold = rgb_hex(0xffd870), bronze = rgb_hex(0xe09040);
  const double crest[] = {32, 2, 42, 20, 54, 10, 48, 30, 16, 30, 10, 10, 22, 20};
  path_poly(cr, crest, 7);
  ink_shape(cr, rgb_hex(0xff5060), Line);
  path_rrect(cr, 6, 22, 52, 98, 20);
  ink_shape(cr, gold, Line, 8);
  for (int i = 0; i < 3; i++) {
    path_rrect(cr, 10, 84 + i * 10, 44, 6, 3);
    flat_shape(cr, bronze, 0);
  }
  // the eye
  path_ellipse(cr, 32, 56, 20, frame ? 8 : 18);
  flat_shape(cr, White, Line);
  glow(cr, 32, 56, 16, rgb_hex(0xff3060), frame ? 0.5 : 0.9);
  path_ellipse(cr, 32, 56, 9, frame ? 6 : 11);
  flat_shape(cr, rgb_hex(0xff2050), 0);
  path_ellipse(cr, 32, 56, 4, frame ? 3 : 6);
  flat_shape(cr, Ink, 0);
  path_ellipse(cr, 28, 51, 2.5, 2.5);
  flat_shape(cr, White, 0);
  // shoulder sockets where the arms attach
  for (double s = -1; s <= 1; s += 2) {
    path_ellipse(cr, 32 + s * 21, 80, 7, 7);
    ink_shape(cr, bronze, 3.5);
  }
  glint(cr, 18, 32, 6, 3);
}

// Arm segment: a golden pod whose lamp blinks. The loose ones (boss gone)
// are red-hot, with a jet underneath as they fly at the player.
void paint_arm_segment(cairo_t* cr, double, double, int which) {
  const int loose = which >= 2;
  const int frame = which & 1;
  const Rgb body = loose ? rgb_hex(0xff6a40) : rgb_hex(0xffd870);
  if (loose)
    flame(cr, 32, 100, 0, frame ? 26 : 18, 10, rgb_hex(0xff8020), rgb_hex(0xffffa0));
  path_ellipse(cr, 32, 60, 26, 44);
  ink_shape(cr, body, Line, 7);
  for (double s = -1; s <= 1; s += 2) {
    cairo_arc(cr, 32, 60, 26, s > 0 ? -0.5 : M_PI - 0.5, s > 0 ? 0.5 : M_PI + 0.5);
    ink_line(cr, Ink, 8);
  }
  path_ellipse(cr, 32, 60, 26, 8);
  ink_shape(cr, loose ? rgb_hex(0xc03030) : rgb_hex(0xe09040), 3.5);
  const Rgb lamp = loose ? rgb_hex(0xffff60) : (frame ? rgb_hex(0x60ffb0) : rgb_hex(0x208060));
  if (frame || loose)
    glow(cr, 32, 38, 14, lamp, 0.8);
  path_ellipse(cr, 32, 38, 8, 8);
  flat_shape(cr, lamp, 3);
  glint(cr, 22, 28, 5, 3);
}

// The ghost the arm boss leaves when it is destroyed: a pale, see-through
// totem with hollow eyes and a trailing tail that waves.
void paint_ghost(cairo_t* cr, double, double, int frame) {
  cairo_push_group(cr);
  const double wave = frame ? 10 : -10;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 30, 60);
  cairo_curve_to(cr, 30, 10, 98, 10, 98, 60);
  cairo_curve_to(cr, 98, 84, 90, 96, 80 + wave, 110);
  cairo_curve_to(cr, 72, 100, 70 - wave, 116, 62 - wave, 122);
  cairo_curve_to(cr, 56, 104, 44, 108, 38 + wave, 114);
  cairo_curve_to(cr, 34, 96, 30, 84, 30, 60);
  cairo_close_path(cr);
  ink_shape(cr, rgb_hex(0xd8fcff), 5, 9);
  for (double s = -1; s <= 1; s += 2) {
    path_ellipse(cr, 64 + s * 14, 52, 8, 12);
    flat_shape(cr, rgb_hex(0x304070), 0);
  }
  path_ellipse(cr, 64, 78, 8, 6);
  flat_shape(cr, rgb_hex(0x304070), 0);
  for (double s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 64 + s * 34, 56);
    cairo_curve_to(cr, 64 + s * 46, 60, 64 + s * 50, 70 + wave * 0.5, 64 + s * 48, 80);
    outlined_line(cr, rgb_hex(0xd8fcff), 4, 9);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.78);
}
