// The flyers drawn tall (twice as tall as wide: the bobber and the sweeper)
// or in poses that follow their behaviour (the weaver, the hopper and the
// floater).
#include <math.h>

#include "art.h"
#include "kit.h"

static const double Line = 5;

// Bobber: a red and white fishing float with a feeler, rising and bobbing.
void paint_bobber(cairo_t* cr, double, double, int) {
  cairo_move_to(cr, 32, 30);
  cairo_line_to(cr, 32, 6);
  ink_line(cr, Ink, 7);
  path_ellipse(cr, 32, 8, 6, 6);
  ink_shape(cr, rgb_hex(0xffe040), 3);
  path_ellipse(cr, 32, 72, 24, 44);
  ink_shape(cr, White, Line, 8);
  cairo_save(cr);
  path_ellipse(cr, 32, 72, 24, 44);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 64, 66);
  set_rgb(cr, rgb_hex(0xf03a30));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 52, 64, 14);
  set_rgb(cr, shaded(rgb_hex(0xf03a30)));
  cairo_fill(cr);
  cairo_rectangle(cr, 44, 66, 20, 60);
  set_rgb(cr, shaded(White));
  cairo_fill(cr);
  cairo_restore(cr);
  path_ellipse(cr, 32, 72, 24, 44);
  ink_line(cr, Ink, Line);
  cairo_move_to(cr, 8, 66);
  cairo_line_to(cr, 56, 66);
  ink_line(cr, Ink, 4);
  eye(cr, 32, 46, 9, rgb_hex(0x2060ff), 3);
  glint(cr, 20, 40, 4, 8, 0.7);
  path_rrect(cr, 26, 112, 12, 12, 3);
  ink_shape(cr, rgb_hex(0x707890), 3);
}

// Sweeper: a tall green crescent blade with one eye, sweeping in a curve.
void paint_sweeper(cairo_t* cr, double, double, int) {
  cairo_translate(cr, -4, 0);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 40, 4);
  cairo_curve_to(cr, 4, 30, 4, 98, 40, 124);
  cairo_curve_to(cr, 26, 96, 24, 34, 40, 4);
  cairo_close_path(cr);
  ink_shape(cr, rgb_hex(0xd0ff80), Line, 4);
  path_ellipse(cr, 40, 64, 18, 40);
  ink_shape(cr, rgb_hex(0x60c830), Line, 7);
  for (int i = 0; i < 3; i++) {
    cairo_move_to(cr, 30, 36 + i * 30);
    cairo_line_to(cr, 50, 40 + i * 30);
    ink_line(cr, shaded(rgb_hex(0x60c830)), 3);
  }
  eye(cr, 42, 60, 10, rgb_hex(0xb030ff), 3);
  const double spike[] = {52, 30, 62, 22, 56, 40};
  path_poly(cr, spike, 3);
  ink_shape(cr, rgb_hex(0xd0ff80), 3);
  const double spike2[] = {52, 90, 62, 104, 56, 84};
  path_poly(cr, spike2, 3);
  ink_shape(cr, rgb_hex(0xd0ff80), 3);
}

// Weaver: a crab-like walker on a hover jet. It stops to fire: claws open,
// guns glowing (the picture one slot below the normal one).
void paint_weaver(cairo_t* cr, double, double, int firing) {
  const Rgb shell = rgb_hex(0xd8c040);
  cairo_translate(cr, 64, 64);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -64, -64);
  // hover jet below
  flame(cr, 64, 96, 0, 26, 12, rgb_hex(0x40b0ff), rgb_hex(0xe0ffff));
  path_rrect(cr, 52, 84, 24, 16, 5);
  ink_shape(cr, rgb_hex(0x707890), 4);
  // arms and claws
  for (double s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 64 + s * 30, 62);
    cairo_line_to(cr, 64 + s * 44, 48);
    cairo_line_to(cr, 64 + s * 48, 32);
    outlined_line(cr, shell, 6, 12);
    const double open = firing ? 0.7 : 0.15;
    for (int k = -1; k <= 1; k += 2) {
      const double a = -M_PI / 2 + k * open;
      const double cx = 64 + s * 48, cy = 30;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy + 4);
      cairo_line_to(cr, cx + cos(a) * 20 + k * 6, cy + sin(a) * 20);
      cairo_line_to(cr, cx + cos(a) * 10 - k * 2, cy + sin(a) * 8);
      cairo_close_path(cr);
      ink_shape(cr, rgb_hex(0xff7040), 3.5);
    }
    if (firing) {
      glow(cr, 64 + s * 48, 22, 10, rgb_hex(0xffe060), 1.0);
      path_ellipse(cr, 64 + s * 48, 22, 5, 5);
      flat_shape(cr, White, 0);
    }
  }
  // body shell
  path_ellipse(cr, 64, 68, 34, 24);
  ink_shape(cr, shell, Line, 7);
  for (int i = 0; i < 3; i++) {
    path_ellipse(cr, 46 + i * 18, 76, 5, 3);
    flat_shape(cr, shaded(shell), 0);
  }
  // eye stalks
  for (double s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 64 + s * 10, 50);
    cairo_line_to(cr, 64 + s * 14, 38);
    ink_line(cr, Ink, 5);
    eye(cr, 64 + s * 14, 36, 8, firing ? rgb_hex(0xff2020) : rgb_hex(0x3080ff), 3);
  }
}

// Hopper: a green winged frog, side on and facing left. Frames: two of
// flight (wings up, wings down), then two of the hop (legs out, legs in).
void paint_hopper(cairo_t* cr, double, double, int frame) {
  const Rgb skin = rgb_hex(0x70d840), belly = rgb_hex(0xfff090);
  const int hopping = frame >= 2;
  const int stretched = frame == 2;
  // wing behind
  if (!hopping) {
    cairo_save(cr);
    cairo_translate(cr, 72, 54);
    cairo_rotate(cr, frame == 0 ? -0.9 : 0.35);
    path_ellipse(cr, 24, 0, 26, 11);
    cairo_restore(cr);
    ink_shape(cr, rgb_hex(0xa8e8ff), 4);
  }
  // hind leg
  if (hopping && stretched) {
    const double leg[] = {84, 74, 104, 96, 122, 112};
    cairo_move_to(cr, leg[0], leg[1]);
    cairo_line_to(cr, leg[2], leg[3]);
    cairo_line_to(cr, leg[4], leg[5]);
    outlined_line(cr, skin, 8, 16);
  } else {
    path_ellipse(cr, 88, 86, 20, 14);
    ink_shape(cr, skin, 4);
    path_ellipse(cr, 76, 100, 14, 6);
    ink_shape(cr, skin, 4);
  }
  // body and head
  path_ellipse(cr, 64, 70, 36, 28);
  ink_shape(cr, skin, Line, 8);
  path_ellipse(cr, 54, 80, 22, 14);
  flat_shape(cr, belly, 0);
  path_ellipse(cr, 40, 46, 14, 14);
  ink_shape(cr, skin, 4);
  eye(cr, 38, 44, 9, rgb_hex(0xff6020), 3);
  cairo_move_to(cr, 30, 70);
  cairo_curve_to(cr, 38, 76, 48, 76, 54, 70);
  ink_line(cr, Ink, 3.5);
  // front leg
  path_ellipse(cr, 42, hopping ? (stretched ? 104 : 96) : 94, 8, 12);
  ink_shape(cr, skin, 4);
  // wing in front
  if (!hopping) {
    cairo_save(cr);
    cairo_translate(cr, 62, 52);
    cairo_rotate(cr, frame == 0 ? -1.1 : 0.5);
    path_ellipse(cr, 24, 0, 27, 12);
    cairo_restore(cr);
    ink_shape(cr, rgb_hex(0xe0f8ff), 4);
    cairo_save(cr);
    cairo_translate(cr, 62, 52);
    cairo_rotate(cr, frame == 0 ? -1.1 : 0.5);
    cairo_move_to(cr, 6, 0);
    cairo_line_to(cr, 44, 0);
    cairo_restore(cr);
    ink_line(cr, rgb_hex(0x70b8d8), 2.5);
  }
}

// Floater: a striped blimp. Side on (nose to the left), and nose-on when it
// travels into the depth.
void paint_floater(cairo_t* cr, double, double, int front) {
  const Rgb skin = rgb_hex(0xf4f4fa), stripe = rgb_hex(0xf04848);
  if (!front) {
    const double fin_t[] = {96, 48, 118, 24, 124, 30, 116, 56};
    path_poly(cr, fin_t, 4);
    ink_shape(cr, stripe, 4);
    const double fin_b[] = {96, 80, 118, 104, 124, 98, 116, 72};
    path_poly(cr, fin_b, 4);
    ink_shape(cr, stripe, 4);
    path_rrect(cr, 48, 84, 30, 16, 6);
    ink_shape(cr, rgb_hex(0x7080a0), 4);
    path_ellipse(cr, 64, 64, 58, 26);
    ink_shape(cr, skin, Line, 8);
    cairo_save(cr);
    path_ellipse(cr, 64, 64, 58, 26);
    cairo_clip(cr);
    cairo_rectangle(cr, 74, 30, 14, 70);
    cairo_rectangle(cr, 98, 30, 10, 70);
    set_rgb(cr, stripe);
    cairo_fill(cr);
    cairo_restore(cr);
    path_ellipse(cr, 64, 64, 58, 26);
    ink_line(cr, Ink, Line);
    eye(cr, 26, 58, 10, rgb_hex(0x2060ff), 3);
    glint(cr, 44, 48, 12, 4);
  } else {
    for (int i = 0; i < 4; i++) {
      const double a = i * M_PI / 2;
      const double fin[] = {64 + cos(a - 0.25) * 30, 64 + sin(a - 0.25) * 30,
                            64 + cos(a) * 60, 64 + sin(a) * 60,
                            64 + cos(a + 0.25) * 30, 64 + sin(a + 0.25) * 30};
      path_poly(cr, fin, 3);
      ink_shape(cr, stripe, 4);
    }
    path_ellipse(cr, 64, 64, 36, 36);
    ink_shape(cr, skin, Line, 8);
    path_ellipse(cr, 64, 64, 24, 24);
    ink_line(cr, stripe, 6);
    eye(cr, 64, 62, 12, rgb_hex(0x2060ff), 3);
  }
}
