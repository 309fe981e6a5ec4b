// The trail boss: a sky dragon. Its head faces the camera; the body parts
// that follow it are seen side on (head end to the right; the game mirrors
// them when the line turns the other way) or end on when the line runs into
// the depth.
#include <math.h>

#include "art.h"
#include "kit.h"

static const Rgb Scale = {0.36, 0.80, 0.36};
static const Rgb Belly = {1.00, 0.90, 0.46};
static const Rgb Horn = {1.00, 0.96, 0.84};
static const Rgb Fin = {1.00, 0.46, 0.40};

void paint_dragon_head(cairo_t* cr, double, double, int roaring) {
  const double L = 5;
  // horns and ear fins behind the head
  for (double s = -1; s <= 1; s += 2) {
    const double horn[] = {64 + s * 20, 36, 64 + s * 50, 2, 64 + s * 34, 40};
    path_poly(cr, horn, 3);
    ink_shape(cr, Horn, L);
    const double fin[] = {64 + s * 36, 48, 64 + s * 62, 40, 64 + s * 56, 58, 64 + s * 62, 72,
                          64 + s * 38, 66};
    path_poly(cr, fin, 5);
    ink_shape(cr, Fin, L);
  }
  // skull
  path_ellipse(cr, 64, 52, 38, 32);
  ink_shape(cr, Scale, L, 8);
  // snout and jaw
  const double jaw_drop = roaring ? 22 : 0;
  if (roaring) {
    path_ellipse(cr, 64, 92, 26, 22);
    flat_shape(cr, rgb_hex(0x801830), L);
    glow(cr, 64, 96, 26, rgb_hex(0xffa020), 1.0);
    path_ellipse(cr, 64, 96, 12, 10);
    flat_shape(cr, rgb_hex(0xfff080), 0);
  }
  path_rrect(cr, 38, 84 + jaw_drop, 52, 22, 10);
  ink_shape(cr, Belly, L);
  path_rrect(cr, 34, 62, 60, 30, 14);
  ink_shape(cr, Scale, L, 6);
  for (double s = -1; s <= 1; s += 2) {
    path_ellipse(cr, 64 + s * 12, 72, 4, 3);
    flat_shape(cr, Ink, 0);
    const double fang[] = {64 + s * 18, 90, 64 + s * 22, 90, 64 + s * 20, 100};
    path_poly(cr, fang, 3);
    flat_shape(cr, White, 2.5);
  }
  // eyes under heavy brows
  for (double s = -1; s <= 1; s += 2) {
    eye(cr, 64 + s * 18, 46, 10, rgb_hex(0xffb000), 3.5);
    const double brow[] = {64 + s * 6, 38, 64 + s * 32, 30, 64 + s * 30, 38, 64 + s * 8, 42};
    path_poly(cr, brow, 4);
    flat_shape(cr, shaded(Scale), 3);
  }
  glint(cr, 44, 28, 8, 4);
}

// A big body part: a scaled drum with a belly band and back spikes, side on.
void paint_dragon_body(cairo_t* cr, double, double, int) {
  for (int i = 0; i < 3; i++) {
    const double x = 36 + i * 28;
    const double spike[] = {x - 12, 30, x + 6, 4, x + 10, 30};
    path_poly(cr, spike, 3);
    ink_shape(cr, Fin, 4.5);
  }
  path_ellipse(cr, 64, 66, 54, 44);
  ink_shape(cr, Scale, 5, 10);
  cairo_save(cr);
  path_ellipse(cr, 64, 66, 54, 44);
  cairo_clip(cr);
  path_ellipse(cr, 64, 110, 62, 30);
  flat_shape(cr, Belly, 4.5);
  for (int i = 0; i < 5; i++) {
    cairo_move_to(cr, 22 + i * 20, 84);
    cairo_line_to(cr, 26 + i * 20, 108);
    ink_line(cr, shaded(Belly), 3);
  }
  for (int i = 0; i < 8; i++) {
    const double x = 26 + (i % 4) * 24 + (i / 4) * 12, y = 44 + (i / 4) * 18;
    cairo_arc(cr, x, y, 8, 0.2, M_PI - 0.2);
    ink_line(cr, shaded(Scale), 3);
  }
  cairo_restore(cr);
  path_ellipse(cr, 64, 66, 54, 44);
  ink_line(cr, Ink, 5);
  glint(cr, 34, 40, 10, 5);
}

// Small parts (64x64): slots 24 and 25 are the tail tip side on and end on,
// 26 and 27 a winged joint side on and end on.
void paint_dragon_part(cairo_t* cr, double, double, int which) {
  const double L = 3;
  const int tail = which < 2, end_on = which & 1;
  if (tail && !end_on) {
    // tapering to the left, away from the head, ending in a spade
    const double spade[] = {4, 32, 16, 20, 14, 32, 16, 44};
    path_poly(cr, spade, 4);
    ink_shape(cr, Fin, L);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 12, 32);
    cairo_curve_to(cr, 30, 20, 44, 16, 60, 18);
    cairo_line_to(cr, 60, 48);
    cairo_curve_to(cr, 44, 48, 30, 44, 12, 34);
    cairo_close_path(cr);
    ink_shape(cr, Scale, L, 4);
    cairo_move_to(cr, 26, 38);
    cairo_curve_to(cr, 38, 44, 50, 46, 60, 46);
    ink_line(cr, Belly, 4);
    return;
  }
  if (tail) {
    path_star(cr, 32, 32, 26, 10, 4, 0);
    ink_shape(cr, Fin, L);
    path_ellipse(cr, 32, 32, 15, 15);
    ink_shape(cr, Scale, L);
    path_ellipse(cr, 32, 38, 9, 5);
    flat_shape(cr, Belly, 0);
    return;
  }
  if (!end_on) {
    // a wing raised over a round joint
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 22, 30);
    cairo_curve_to(cr, 24, 14, 36, 4, 58, 2);
    cairo_curve_to(cr, 50, 12, 52, 18, 46, 22);
    cairo_curve_to(cr, 44, 26, 40, 28, 38, 32);
    cairo_close_path(cr);
    ink_shape(cr, Fin, L);
    path_ellipse(cr, 32, 40, 24, 20);
    ink_shape(cr, Scale, L, 5);
    path_ellipse(cr, 32, 54, 20, 8);
    flat_shape(cr, Belly, 0);
    path_ellipse(cr, 32, 40, 24, 20);
    ink_line(cr, Ink, L);
    return;
  }
  for (double s = -1; s <= 1; s += 2) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 32 + s * 12, 30);
    cairo_curve_to(cr, 32 + s * 20, 12, 32 + s * 26, 8, 32 + s * 31, 6);
    cairo_curve_to(cr, 32 + s * 28, 20, 32 + s * 30, 30, 32 + s * 24, 40);
    cairo_close_path(cr);
    ink_shape(cr, Fin, L);
  }
  path_ellipse(cr, 32, 38, 18, 18);
  ink_shape(cr, Scale, L, 4);
  path_ellipse(cr, 32, 46, 10, 6);
  flat_shape(cr, Belly, 0);
}
