// Flying enemies: the small fliers that make up most waves. Every
// family has its own silhouette and colour so that it reads at 20-40 pixels.
#include <math.h>

#include "art.h"
#include "kit.h"

static const double Line = 5;

// A polygon and its mirror image about x = cx, as two sub-paths.
static void path_pair(cairo_t* cr, const double* xy, int n, double cx) {
  path_poly(cr, xy, n);
  double m[64];
  for (int i = 0; i < n; i++) {
    m[2 * i] = 2 * cx - xy[2 * i];
    m[2 * i + 1] = xy[2 * i + 1];
  }
  path_poly(cr, m, n);
}

// Swooper: an orange manta that swoops in on swept wings (wings up, wings down).
void paint_swooper(cairo_t* cr, double, double, int frame) {
  const double tip = frame ? 88 : 30;
  const double wing[] = {64, 44, 4, tip, 14, tip + 16, 40, 80, 62, 88};
  path_pair(cr, wing, 5, 64);
  ink_shape(cr, rgb_hex(0xff9a30), Line, 6);
  const double stripe[] = {40, 60, 16, tip + 4, 28, 68};
  path_pair(cr, stripe, 3, 64);
  flat_shape(cr, rgb_hex(0xffe050), 0);
  // tail fin under the body
  const double tail[] = {56, 80, 64, 112, 72, 80};
  path_poly(cr, tail, 3);
  ink_shape(cr, rgb_hex(0xe05a20), Line);
  path_ellipse(cr, 64, 64, 20, 24);
  ink_shape(cr, rgb_hex(0xff7a28), Line);
  eye(cr, 64, 58, 10, rgb_hex(0x2080ff), 3);
  const double horn[] = {56, 44, 64, 24, 72, 44};
  path_poly(cr, horn, 3);
  ink_shape(cr, rgb_hex(0xffe050), 4);
}

// Wave flyer: a violet jellyfish that rides up and down on a wave.
void paint_wave_flyer(cairo_t* cr, double, double, int) {
  for (int i = 0; i < 5; i++) {
    const double x = 34 + i * 15;
    cairo_move_to(cr, x, 66);
    cairo_curve_to(cr, x - 10, 80, x + 10, 94, x - 4 + (i & 1) * 8, 116);
    outlined_line(cr, rgb_hex(0xff90e0), 5, 11);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, 64, 62, 44, M_PI, 2 * M_PI);
  for (int i = 0; i <= 8; i++)
    cairo_line_to(cr, 108 - i * 11, 62 + ((i & 1) ? 12 : 4));
  cairo_close_path(cr);
  ink_shape(cr, rgb_hex(0xc070ff), Line, 8);
  for (int i = 0; i < 3; i++) {
    path_ellipse(cr, 44 + i * 20, 34 + (i == 1 ? -8 : 0), 6, 5);
    flat_shape(cr, rgb_hex(0xf0c8ff), 0);
  }
  eye(cr, 50, 54, 8, rgb_hex(0xff3080), 3);
  eye(cr, 78, 54, 8, rgb_hex(0xff3080), 3);
}

// Diver: a teal dart seen nose-on, four fins in an X (spread, then folded).
void paint_diver(cairo_t* cr, double, double, int frame) {
  const double reach = frame ? 40 : 56;
  const double spread = frame ? 10 : 16;
  for (int i = 0; i < 4; i++) {
    const double a = M_PI / 4 + i * M_PI / 2;
    const double ca = cos(a), sa = sin(a);
    const double fin[] = {64 + ca * 18 - sa * spread, 64 + sa * 18 + ca * spread,
                          64 + ca * reach, 64 + sa * reach,
                          64 + ca * 18 + sa * spread, 64 + sa * 18 - ca * spread};
    path_poly(cr, fin, 3);
    ink_shape(cr, rgb_hex(0x20e0c0), Line, 4);
  }
  path_ellipse(cr, 64, 64, 30, 30);
  ink_shape(cr, rgb_hex(0x18a8c8), Line, 8);
  path_ellipse(cr, 64, 64, 17, 17);
  flat_shape(cr, rgb_hex(0x0c4a70), 4);
  path_ellipse(cr, 64, 62, 9, 6);
  flat_shape(cr, rgb_hex(0xff4040), 0);
  path_ellipse(cr, 61, 60, 3, 2);
  flat_shape(cr, White, 0);
  glint(cr, 48, 46, 6, 3);
}

// Hoverer: a striped yellow bug under a rotor (blades, then a blur).
void paint_hoverer(cairo_t* cr, double, double, int frame) {
  path_rrect(cr, 60, 18, 8, 22, 3);
  ink_shape(cr, rgb_hex(0x707890), 4);
  if (frame == 0) {
    path_rrect(cr, 10, 12, 108, 10, 5);
    ink_shape(cr, rgb_hex(0xc8d0e0), 4);
  } else {
    path_ellipse(cr, 64, 17, 54, 8);
    set_rgb(cr, rgb_hex(0xe0e8f8), 0.7);
    cairo_fill_preserve(cr);
    ink_line(cr, Ink, 3);
  }
  // legs
  for (double s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 64 + s * 18, 92);
    cairo_line_to(cr, 64 + s * 30, 112);
    cairo_line_to(cr, 64 + s * 38, 112);
    ink_line(cr, Ink, 5);
  }
  path_ellipse(cr, 64, 68, 36, 32);
  ink_shape(cr, rgb_hex(0xffd030), Line, 8);
  cairo_save(cr);
  path_ellipse(cr, 64, 68, 36, 32);
  cairo_clip(cr);
  for (int i = 0; i < 2; i++) {
    cairo_rectangle(cr, 20, 78 + i * 14, 88, 7);
    flat_shape(cr, Ink, 0);
  }
  cairo_restore(cr);
  eye(cr, 50, 58, 11, rgb_hex(0x30c060), 3);
  eye(cr, 78, 58, 11, rgb_hex(0x30c060), 3);
}

// Armoured carrier: a riveted steel pod with hazard stripes and a coin in its
// window (it drops one when broken open).
void paint_armoured_carrier(cairo_t* cr, double, double, int) {
  const double hex[] = {34, 12, 94, 12, 120, 64, 94, 116, 34, 116, 8, 64};
  path_poly(cr, hex, 6);
  ink_shape(cr, rgb_hex(0x98a8c0), Line, 10);
  cairo_save(cr);
  path_poly(cr, hex, 6);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 84, 128, 16);
  cairo_clip(cr);
  hazard_stripes(cr, rgb_hex(0xffd020), 0, 128, 84, 100, 20);
  cairo_restore(cr);
  path_poly(cr, hex, 6);
  ink_line(cr, Ink, Line);
  cairo_move_to(cr, 19, 84);
  cairo_line_to(cr, 109, 84);
  cairo_move_to(cr, 28, 100);
  cairo_line_to(cr, 100, 100);
  ink_line(cr, Ink, 3);
  path_ellipse(cr, 64, 50, 24, 24);
  flat_shape(cr, rgb_hex(0x1c2440), 4);
  draw_coin(cr, 64, 50, 16, 3);
  for (int i = 0; i < 4; i++) {
    path_ellipse(cr, i < 2 ? 30 : 98, i & 1 ? 70 : 30, 4, 4);
    flat_shape(cr, rgb_hex(0xe0e8f0), 2);
  }
}

// Lunger: a red spiked ball that turns its horn on the player.
void paint_lunger(cairo_t* cr, double, double, int) {
  path_star(cr, 64, 64, 58, 38, 10, 0);
  ink_shape(cr, rgb_hex(0xb02040), Line, 6);
  path_ellipse(cr, 64, 64, 40, 40);
  ink_shape(cr, rgb_hex(0xff3a50), Line, 10);
  // angry brows and eyes, the horn pointing out of the picture
  eye(cr, 46, 56, 9, rgb_hex(0xffd020), 3);
  eye(cr, 82, 56, 9, rgb_hex(0xffd020), 3);
  const double brow[] = {32, 40, 58, 48, 56, 54, 30, 46};
  path_pair(cr, brow, 4, 64);
  flat_shape(cr, Ink, 0);
  path_ellipse(cr, 64, 84, 12, 12);
  ink_shape(cr, rgb_hex(0xfff0c0), 4);
  path_ellipse(cr, 64, 84, 5, 5);
  flat_shape(cr, rgb_hex(0xd0a060), 0);
  glint(cr, 40, 34, 7, 4);
}

// Drifter: a drifting stone head, turned a little to its left (the way it
// travels unless the game mirrors it). Its eyes glow on and off.
void paint_drifter(cairo_t* cr, double, double, int frame) {
  const double head[] = {36, 14, 92, 10, 106, 40, 104, 112, 40, 118, 28, 84, 20, 74, 30, 62, 26, 40};
  path_poly(cr, head, 9);
  ink_shape(cr, rgb_hex(0xb8a890), Line, 10);
  // brow ridge and the long nose, all toward the left
  const double brow[] = {28, 40, 84, 38, 84, 48, 28, 50};
  path_poly(cr, brow, 4);
  ink_shape(cr, rgb_hex(0x9c8c78), 4);
  const double nose[] = {44, 50, 58, 50, 52, 82, 30, 84, 26, 76};
  path_poly(cr, nose, 5);
  ink_shape(cr, rgb_hex(0xc8b8a0), 4);
  const Rgb glow_c = frame ? rgb_hex(0xff4020) : rgb_hex(0xffc020);
  if (frame == 0)
    glow(cr, 46, 58, 16, glow_c, 0.8);
  path_ellipse(cr, 44, 58, 7, 5);
  flat_shape(cr, glow_c, 3);
  path_ellipse(cr, 76, 58, 9, 6);
  flat_shape(cr, glow_c, 3);
  cairo_move_to(cr, 34, 96);
  cairo_line_to(cr, 66, 96);
  ink_line(cr, Ink, 5);
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, 90, 70 + i * 12);
    cairo_line_to(cr, 98, 76 + i * 12);
    ink_line(cr, shaded(rgb_hex(0xb8a890)), 3);
  }
  // moss on the crown
  path_ellipse(cr, 60, 14, 26, 7);
  path_ellipse(cr, 80, 12, 14, 6);
  ink_blob(cr, rgb_hex(0x60c050), 3);
}
