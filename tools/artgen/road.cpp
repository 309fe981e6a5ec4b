// Things on and over the road: the four obstacles (they stand on the ground,
// so they reach the bottom of their cells), the movers that drift past, the
// item carrier and the flag that drifts by after a boss.
#include <math.h>

#include "art.h"
#include "kit.h"

// Draws the road's scenery with cairo: four obstacles chosen by kind, two drifting movers, the
// balloon item carrier in three frames, and a waving chequered flag. Each piece builds a path and
// then hands it to one of the kit's ink or flat helpers, so every shape's path must be finished
// before the helper call that draws it. The carrier's crate reuses draw_hero_badge for the extra
// life's face. Line is the outline width for the larger shapes here.
static const double Line = 5;

// The five circles and the rounded base all go into one path before the single ink_blob call, so
// the bush is drawn as one combined outline.
static void bush(cairo_t* cr) {
  path_ellipse(cr, 30, 84, 26, 26);
  path_ellipse(cr, 98, 84, 26, 26);
  path_ellipse(cr, 64, 56, 34, 34);
  path_ellipse(cr, 44, 46, 22, 22);
  path_ellipse(cr, 86, 48, 22, 22);
  path_rrect(cr, 8, 80, 112, 42, 16);
  ink_blob(cr, rgb_hex(0x40c040), Line, 10);
  // Each leaf mark is an arc of radius 8 from 1.1π to 1.9π, which with cairo's downward y is a
  // short curve over the top of the circle.
  for (int i = 0; i < 5; i++) {
    static const double leaf[] = {40, 70, 70, 40, 90, 80, 56, 96, 26, 100};
    cairo_arc(cr, leaf[2 * i], leaf[2 * i + 1], 8, M_PI * 1.1, M_PI * 1.9);
    ink_line(cr, shaded(rgb_hex(0x40c040)), 3.5);
  }
  static const double berries[] = {58, 30, 96, 62, 30, 64, 74, 88, 108, 98};
  for (int i = 0; i < 5; i++) {
    path_ellipse(cr, berries[2 * i], berries[2 * i + 1], 6, 6);
    ink_shape(cr, rgb_hex(0xff4050), 3);
  }
}

static void bollard(cairo_t* cr) {
  path_rrect(cr, 14, 108, 100, 16, 5);
  ink_shape(cr, rgb_hex(0x606a80), 4);
  cairo_new_sub_path(cr);
  // The arc from π to 2π runs over the top of the circle, from (22,48) to (106,48). The two lines
  // then drop to y 110, which closes the shape as a domed post.
  cairo_arc(cr, 64, 48, 42, M_PI, 2 * M_PI);
  cairo_line_to(cr, 106, 110);
  cairo_line_to(cr, 22, 110);
  cairo_close_path(cr);
  ink_shape(cr, rgb_hex(0xb8c8e0), Line, 10);
  // shield emblem: shots bounce off this one
  cairo_new_sub_path(cr);
  // Straight top edge, then two curves that meet at the point (64,94), giving the shield its
  // pointed base.
  cairo_move_to(cr, 42, 38);
  cairo_line_to(cr, 86, 38);
  cairo_curve_to(cr, 86, 70, 76, 86, 64, 94);
  cairo_curve_to(cr, 52, 86, 42, 70, 42, 38);
  cairo_close_path(cr);
  ink_shape(cr, rgb_hex(0x3070f0), 4);
  const double bar[] = {60, 44, 68, 44, 68, 82, 64, 86, 60, 82};
  path_poly(cr, bar, 5);
  flat_shape(cr, White, 0);
  glint(cr, 36, 30, 8, 4);
  for (int i = 0; i < 5; i++) {
    path_ellipse(cr, 28 + i * 18, 102, 3, 3);
    flat_shape(cr, rgb_hex(0x606a80), 0);
  }
}

static void boulder(cairo_t* cr) {
  // Eight corner points that run from the bottom left, over the top, and back down to the bottom
  // right.
  const double rock[] = {6, 122, 10, 80, 24, 44, 52, 18, 86, 14, 112, 38, 122, 80, 120, 122};
  path_poly(cr, rock, 8);
  ink_shape(cr, rgb_hex(0xd08a50), Line, 14);
  const double facet[] = {24, 44, 52, 18, 86, 14, 70, 40, 40, 52};
  path_poly(cr, facet, 5);
  flat_shape(cr, rgb_hex(0xf0b070), 0);
  cairo_move_to(cr, 70, 40);
  cairo_line_to(cr, 76, 70);
  cairo_line_to(cr, 62, 92);
  cairo_move_to(cr, 76, 70);
  cairo_line_to(cr, 100, 84);
  cairo_move_to(cr, 40, 52);
  cairo_line_to(cr, 34, 90);
  ink_line(cr, Ink, 4);
  // Both ellipses are in the one path, so the single flat_shape call draws both grass tufts.
  path_ellipse(cr, 30, 112, 10, 5);
  path_ellipse(cr, 96, 114, 12, 5);
  flat_shape(cr, rgb_hex(0x60c040), 3);
}

static void tower(cairo_t* cr) {
  const Rgb steel = rgb_hex(0x8890a8);
  path_rrect(cr, 8, 106, 112, 20, 6);
  ink_shape(cr, shaded(steel), 4);
  path_rrect(cr, 24, 26, 80, 84, 8);
  ink_shape(cr, steel, Line, 12);
  const double crown[] = {16, 30, 16, 8, 34, 8, 34, 18, 54, 18, 54, 6, 74, 6,
                          74, 18, 94, 18, 94, 8, 112, 8, 112, 30};
  path_poly(cr, crown, 12);
  ink_shape(cr, steel, Line, 6);
  cairo_save(cr);
  // The stripes are clipped to the 80 by 18 band. The clip is restored before the band's outline
  // is stroked, so the ink line is not cut in half by the clip.
  cairo_rectangle(cr, 24, 58, 80, 18);
  cairo_clip(cr);
  hazard_stripes(cr, rgb_hex(0xffa020), 24, 104, 58, 76, 18);
  cairo_restore(cr);
  cairo_rectangle(cr, 24, 58, 80, 18);
  ink_line(cr, Ink, 4);
  // Four rivets at x 36, 55, 74 and 93, in one row above the band and one below it.
  for (int i = 0; i < 4; i++) {
    path_ellipse(cr, 36 + i * 19, 44, 4, 4);
    flat_shape(cr, rgb_hex(0xd8e0f0), 2);
    path_ellipse(cr, 36 + i * 19, 92, 4, 4);
    flat_shape(cr, rgb_hex(0xd8e0f0), 2);
  }
}

void paint_obstacle(cairo_t* cr, double, double, int kind) {
  // Only 0, 1 and 2 have their own case. Every other kind, negative ones included, draws the
  // tower.
  switch (kind) {
    case 0: bush(cr); break;
    case 1: bollard(cr); break;
    case 2: boulder(cr); break;
    default: tower(cr); break;
  }
}

static void cloud(cairo_t* cr) {
  path_ellipse(cr, 40, 74, 28, 24);
  path_ellipse(cr, 68, 54, 32, 30);
  path_ellipse(cr, 96, 72, 24, 22);
  path_rrect(cr, 14, 70, 104, 30, 15);
  ink_blob(cr, rgb_hex(0xf6f8ff), 4, 9);
  path_ellipse(cr, 56, 48, 12, 8);
  flat_shape(cr, White, 0);
}

static void palm(cairo_t* cr) {
  cairo_move_to(cr, 34, 124);
  cairo_curve_to(cr, 36, 96, 28, 64, 34, 34);
  outlined_line(cr, rgb_hex(0xb07840), 7, 14);
  for (int i = 0; i < 5; i++) {
    cairo_move_to(cr, 33, 100 - i * 14);
    cairo_line_to(cr, 39, 98 - i * 14);
    ink_line(cr, Ink, 2.5);
  }
  // Pairs of (spread, direction). A positive second value makes a frond droop to y 46; the last
  // pair points up to y 6. For example, i=0 gives dx=-25, so that frond's tip is at (6.5,46).
  static const double fronds[] = {-1.0, 1, -0.4, 1, 0.3, 1, 1.0, 1, 0, -1};
  for (int i = 0; i < 5; i++) {
    const double dx = fronds[2 * i] * 25, up = fronds[2 * i + 1] > 0 ? 1 : -1;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 34, 32);
    cairo_curve_to(cr, 34 + dx * 0.4, 32 - 14 * up, 34 + dx, 26 - 6 * up, 34 + dx * 1.1,
                   up > 0 ? 46 : 6);
    cairo_curve_to(cr, 34 + dx * 0.8, 34, 34 + dx * 0.4, 34, 34, 36);
    cairo_close_path(cr);
    ink_shape(cr, rgb_hex(0x40c850), 3.5);
  }
  path_ellipse(cr, 30, 38, 5, 5);
  path_ellipse(cr, 40, 38, 5, 5);
  ink_shape(cr, rgb_hex(0x805030), 2.5);
}

void paint_mover(cairo_t* cr, double, double, int kind) {
  // 0 draws the cloud; any other kind draws the palm.
  if (kind == 0)
    cloud(cr);
  else
    palm(cr);
}

// The item carrier: a striped balloon with the extra life in a crate
// (frame 0), popped and falling with it (frame 1), and empty after the drop
// (frame 2).
void paint_carrier(cairo_t* cr, double, double, int frame) {
  const Rgb red = rgb_hex(0xff5060), cream = rgb_hex(0xfff4e0);
  // Frames 0 and 2 share the whole balloon; only frame 1 replaces it with the torn rag.
  if (frame != 1) {
    path_ellipse(cr, 32, 36, 28, 32);
    ink_shape(cr, red, 4, 6);
    // The clip keeps the cream band inside the balloon. The outline is stroked again after the
    // restore, so it sits over the band's edges.
    cairo_save(cr);
    path_ellipse(cr, 32, 36, 28, 32);
    cairo_clip(cr);
    path_ellipse(cr, 32, 36, 10, 32);
    flat_shape(cr, cream, 3);
    cairo_restore(cr);
    path_ellipse(cr, 32, 36, 28, 32);
    ink_line(cr, Ink, 4);
    glint(cr, 18, 20, 5, 3);
  } else {
    // torn rag of a balloon
    const double rag[] = {10, 46, 18, 20, 26, 34, 34, 12, 40, 32, 50, 18, 54, 46, 40, 60, 24, 60};
    path_poly(cr, rag, 9);
    ink_shape(cr, red, 4);
    path_star(cr, 52, 14, 8, 3, 5, 0);
    flat_shape(cr, rgb_hex(0xffe040), 2);
  }
  // ropes
  cairo_move_to(cr, 14, 62);
  cairo_line_to(cr, 20, 88);
  cairo_move_to(cr, 50, 62);
  cairo_line_to(cr, 44, 88);
  ink_line(cr, Ink, 2.5);
  // The empty frame adds the loose rope ends and returns before the crate is drawn.
  if (frame == 2) {
    cairo_move_to(cr, 20, 88);
    cairo_line_to(cr, 18, 98);
    cairo_move_to(cr, 44, 88);
    cairo_line_to(cr, 47, 98);
    ink_line(cr, Ink, 2.5);
    return;
  }
  path_rrect(cr, 12, 86, 40, 36, 5);
  ink_shape(cr, rgb_hex(0xe0a050), 4);
  cairo_move_to(cr, 12, 104);
  cairo_line_to(cr, 52, 104);
  ink_line(cr, shaded(rgb_hex(0xe0a050)), 3);
  // the extra life's badge on the crate
  path_ellipse(cr, 32, 104, 11, 11);
  flat_shape(cr, rgb_hex(0x30d060), 3);
  draw_hero_badge(cr, 32, 105, 8, 2);
}

// After a boss: a chequered flag with a star drifts past.
void paint_goal_flag(cairo_t* cr, double, double, int) {
  path_rrect(cr, 18, 12, 8, 112, 3);
  ink_shape(cr, rgb_hex(0xd8d8e8), 4);
  path_ellipse(cr, 22, 12, 8, 8);
  ink_shape(cr, rgb_hex(0xffd030), 4);
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 26, 20);
  cairo_curve_to(cr, 60, 8, 80, 34, 118, 20);
  cairo_line_to(cr, 118, 76);
  cairo_curve_to(cr, 80, 90, 60, 64, 26, 76);
  cairo_close_path(cr);
  // cairo_clip consumes the current path, so the flag's path is copied first. After the restore
  // drops the clip, the copy is appended and stroked as the outline, and then freed.
  cairo_path_t* flag = cairo_copy_path(cr);
  cairo_clip(cr);
  set_rgb(cr, White);
  cairo_paint(cr);
  // An 8 by 8 checker fills only the cells where x+y is odd. Each column moves down by
  // sin(x*0.8)*6 to follow the wave; for column 1 that is about 4.3.
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++)
      if ((x + y) & 1) {
        const double px = 26 + x * 12, wave = sin(x * 0.8) * 6;
        cairo_rectangle(cr, px, 10 + y * 12 + wave, 12, 12);
      }
  set_rgb(cr, Ink);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, flag);
  ink_line(cr, Ink, Line);
  cairo_path_destroy(flag);
  path_star(cr, 72, 100, 20, 9, 5, 0);
  ink_shape(cr, rgb_hex(0xffd830), 4);
}
