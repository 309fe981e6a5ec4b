// Large enemies and boss formations. The game tints several of them (the
// gunship to 40 %, weakened bosses toward red), so they are painted in light
// colours with bright cores that still read after the tint.
#include <math.h>

#include "art.h"
#include "kit.h"

// Default outline width for the large body shapes; rims, trim and small parts pass 3 to 4 instead.
static const double Line = 5;

// Gunship: an armoured clam with side guns. Closed, half open, open (its core
// bare and open to shots).
void paint_gunship(cairo_t* cr, double, double, int opening) {
  const Rgb armour = rgb_hex(0xf0f4ff), trim = rgb_hex(0xffd860);
  // s runs -1 then 1 to mirror each part about x 64. The guns sit at x 14 and 114 (64 ± 50): a
  // 20x30 housing at y 54 with an 8-wide barrel hanging from y 80.
  for (double s = -1; s <= 1; s += 2) {
    path_rrect(cr, 64 + s * 50 - 10, 54, 20, 30, 6);
    ink_shape(cr, rgb_hex(0xc8d0e8), 4);
    path_rrect(cr, 64 + s * 50 - 4, 80, 8, 20, 3);
    ink_shape(cr, rgb_hex(0x9098b0), 4);
  }
  // the core behind the shell
  glow(cr, 64, 66, 40, rgb_hex(0xff6040), opening ? 0.9 : 0.0);
  path_ellipse(cr, 64, 66, 28, 28);
  ink_shape(cr, rgb_hex(0xff5040), Line);
  path_ellipse(cr, 64, 66, 15, 15);
  flat_shape(cr, rgb_hex(0xffe080), 3);
  path_ellipse(cr, 64, 66, 6, 6);
  flat_shape(cr, White, 0);
  // Half-shell offset from the hinge line: 0, 12 or 30 for opening 0, 1, or any other value.
  const double gap = opening == 0 ? 0 : (opening == 1 ? 12 : 30);
  for (double s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    // Each half is squeezed as it slides out so it stays inside the 128-wide cell. For opening 2:
    // gap 30, scale 1 - 30/70 ≈ 0.57, so the left half's outer edge lands at 34 - 46 × 0.57 ≈ 8
    // instead of -12.
    cairo_translate(cr, 64 + s * gap, 0);
    cairo_scale(cr, 1 - gap / 70, 1);
    // Starts a fresh sub-path so the shell outline is not joined to whatever point the path last
    // ended on.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 18);
    // A half-shell runs from the hinge at (0, 18), bulges out 46 units at mid-height 66, and
    // returns to (0, 112). s flips which side it bulges to.
    cairo_curve_to(cr, s * 30, 18, s * 46, 40, s * 46, 66);
    cairo_curve_to(cr, s * 46, 92, s * 30, 112, 0, 112);
    cairo_close_path(cr);
    ink_shape(cr, armour, Line, 8);
    cairo_move_to(cr, s * 8, 30);
    cairo_curve_to(cr, s * 30, 34, s * 38, 50, s * 38, 66);
    ink_line(cr, trim, 4);
    // Three rivets on the lower shell, stepping 8 outward and 4 downward.
    for (int i = 0; i < 3; i++) {
      path_ellipse(cr, s * (16 + i * 8), 86 + i * 4, 3, 3);
      flat_shape(cr, rgb_hex(0x9098b0), 0);
    }
    // Restoring here drops this half's translate and scale before the other half is drawn.
    cairo_restore(cr);
  }
  // The closed shell gets a seam down the middle and a red lamp. Both are drawn last so they lie
  // over the two halves.
  if (opening == 0) {
    cairo_move_to(cr, 64, 20);
    cairo_line_to(cr, 64, 110);
    ink_line(cr, Ink, 4);
    path_ellipse(cr, 64, 40, 7, 7);
    flat_shape(cr, rgb_hex(0xff5040), 3);
  }
}

// Chain head: a steel beetle skull. 84 jaws shut, 85 jaws open and firing,
// 86 visor down (the half of its cycle when it holds fire).
void paint_chain_head(cairo_t* cr, double, double, int frame) {
  const Rgb steel = rgb_hex(0xc8b8f0), dark = rgb_hex(0x7060b0);
  // Only frame 1 spreads the jaws. The 22 pushes the control points down and the tips outward.
  const double open = frame == 1 ? 22 : 0;
  for (double s = -1; s <= 1; s += 2) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 64 + s * 14, 86);
    // Jaw tip at 64 ± (10 + open), y 118 + 0.3 × open. For frame 1 that is x 42 and 86, y 124.6.
    cairo_curve_to(cr, 64 + s * 40, 92 + open, 64 + s * 36, 112 + open, 64 + s * (10 + open),
                   118 + open * 0.3);
    cairo_curve_to(cr, 64 + s * 22, 104, 64 + s * 10, 98, 64 + s * 6, 92);
    cairo_close_path(cr);
    // Jaws and antennae are drawn before the skull so the skull hides their roots.
    ink_shape(cr, rgb_hex(0xffc840), 4);
    cairo_move_to(cr, 64 + s * 34, 34);
    cairo_curve_to(cr, 64 + s * 50, 20, 64 + s * 56, 10, 64 + s * 60, 6);
    outlined_line(cr, dark, 3, 7);
  }
  // The mouth glow is painted before the skull, so the skull's lower edge (y 98) overlaps its top.
  if (frame == 1) {
    glow(cr, 64, 102, 30, rgb_hex(0xff8040), 1.0);
    path_ellipse(cr, 64, 102, 13, 10);
    flat_shape(cr, rgb_hex(0xffe060), 3);
  }
  path_ellipse(cr, 64, 60, 46, 38);
  ink_shape(cr, steel, Line, 10);
  // Six x,y pairs forming the brow plate on the skull.
  const double plate[] = {30, 46, 64, 30, 98, 46, 92, 56, 64, 46, 36, 56};
  path_poly(cr, plate, 6);
  ink_shape(cr, dark, 4);
  // Frame 2 swaps the eyes for a dark visor with a red slit. Any other frame shows the two glowing
  // eyes.
  if (frame == 2) {
    path_rrect(cr, 32, 60, 64, 14, 6);
    flat_shape(cr, dark, 4);
    cairo_move_to(cr, 40, 67);
    cairo_line_to(cr, 88, 67);
    ink_line(cr, rgb_hex(0xff6060), 3);
  } else {
    for (double s = -1; s <= 1; s += 2) {
      glow(cr, 64 + s * 20, 68, 14, rgb_hex(0xff4040), 0.8);
      path_ellipse(cr, 64 + s * 20, 68, 9, 7);
      flat_shape(cr, rgb_hex(0xff3030), 3);
      path_ellipse(cr, 64 + s * 20 - 2, 66, 3, 2);
      flat_shape(cr, White, 0);
    }
  }
  glint(cr, 44, 40, 8, 4);
}

// Chain segment: an armoured ball with a leg on each side.
void paint_chain_segment(cairo_t* cr, double, double, int) {
  const Rgb steel = rgb_hex(0xc8b8f0), dark = rgb_hex(0x7060b0);
  for (double s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 64 + s * 30, 70);
    cairo_line_to(cr, 64 + s * 54, 84);
    cairo_line_to(cr, 64 + s * 56, 112);
    outlined_line(cr, rgb_hex(0xffc840), 5, 11);
  }
  path_ellipse(cr, 64, 62, 44, 44);
  ink_shape(cr, steel, Line, 10);
  for (int i = 0; i < 3; i++) {
    // Three arcs curving downward at y 36, 56 and 76. Their radius 38 - |i-1|×6 gives 32, 38, 32,
    // so the middle band is widest, like a sphere's girth.
    cairo_arc(cr, 64, 62 - 26 + i * 20, 38 - abs(i - 1) * 6, M_PI * 0.15, M_PI * 0.85);
    ink_line(cr, dark, 4);
  }
  path_star(cr, 64, 20, 12, 5, 3, 0);
  ink_shape(cr, rgb_hex(0xffc840), 3.5);
  glint(cr, 42, 38, 9, 5);
}

// Mothership: a wide command saucer with a hangar it launches satellites from.
void paint_mothership(cairo_t* cr, double, double, int) {
  const Rgb hull = rgb_hex(0xe8e0f8), trim = rgb_hex(0xff6070);
  // The dome is painted first so the hull ellipse covers its lower half.
  path_ellipse(cr, 64, 42, 24, 20);
  ink_shape(cr, rgb_hex(0x90e8ff), Line, 5);
  glint(cr, 56, 34, 6, 3);
  path_ellipse(cr, 64, 66, 62, 24);
  ink_shape(cr, hull, Line, 8);
  // Hull and inner ellipse are put into one path. With even-odd, the clip keeps only the hull
  // outside the inner ellipse.
  path_ellipse(cr, 64, 66, 62, 24);
  path_ellipse(cr, 64, 58, 54, 14);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_save(cr);
  // The clip is taken inside save so that restore removes it again.
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // This band (y 64 to 72) shows only outside the inner ellipse, which reaches down to y 72. At x
  // 64 it is fully hidden; toward the rim it shows, giving a curved trim stripe.
  cairo_rectangle(cr, 0, 64, 128, 8);
  set_rgb(cr, trim);
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = 0; i < 7; i++) {
    const double x = 16 + i * 16;
    // Seven lights at x 16 to 112. The outer two are raised 4 to follow the hull's curve.
    path_ellipse(cr, x, 68 + (i == 0 || i == 6 ? -4 : 0), 4, 4);
    flat_shape(cr, rgb_hex(0xffe040), 2);
  }
  // hangar mouth
  path_rrect(cr, 40, 76, 48, 22, 8);
  ink_shape(cr, rgb_hex(0x483868), 4);
  glow(cr, 64, 90, 22, rgb_hex(0x60ffc0), 0.7);
  path_rrect(cr, 48, 84, 32, 8, 4);
  flat_shape(cr, rgb_hex(0xa0ffe0), 0);
  for (double s = -1; s <= 1; s += 2) {
    const double fin[] = {64 + s * 40, 80, 64 + s * 56, 104, 64 + s * 30, 88};
    path_poly(cr, fin, 3);
    ink_shape(cr, trim, 4);
  }
}

// The mothership's satellites: a blue ring drone and a yellow spiked one.
void paint_satellite(cairo_t* cr, double, double, int kind) {
  // Kind 0 is the ring drone; any other value gives the spiked drone.
  if (kind == 0) {
    // The outer and inner ellipses with the even-odd rule make a ring with a hole, which the
    // sphere is then drawn over.
    path_ellipse(cr, 64, 64, 56, 18);
    path_ellipse(cr, 64, 64, 44, 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ink_shape(cr, rgb_hex(0xb0f0ff), 4, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    path_ellipse(cr, 64, 64, 32, 32);
    ink_shape(cr, rgb_hex(0x4090ff), Line, 8);
    cairo_save(cr);
    path_ellipse(cr, 64, 64, 32, 32);
    cairo_clip(cr);
    cairo_arc(cr, 64, 64, 44, 0.1, M_PI - 0.1);
    set_rgb(cr, rgb_hex(0xb0f0ff));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The eye is drawn after the sphere so it sits on top.
    eye(cr, 64, 60, 12, rgb_hex(0xff3060), 3);
  } else {
    // Six-pointed star, outer radius 58 and inner 26, around a round body.
    path_star(cr, 64, 64, 58, 26, 6, 0);
    ink_shape(cr, rgb_hex(0xffd030), Line, 8);
    path_ellipse(cr, 64, 64, 24, 24);
    ink_shape(cr, rgb_hex(0xff8020), 4);
    eye(cr, 64, 62, 11, rgb_hex(0x20a040), 3);
  }
}

// Fortress: a castle on a floating rock. Frame 1 has its gate open, when it
// lets out the tethered figures.
void paint_fortress(cairo_t* cr, double, double, int open) {
  const Rgb stone = rgb_hex(0xe0d8f0), rock = rgb_hex(0xc09878);
  // The rock underside is seven x,y pairs from the flat top at y 74 down to a point at y 124.
  const double under[] = {6, 74, 122, 74, 104, 100, 80, 112, 64, 124, 46, 110, 22, 100};
  path_poly(cr, under, 7);
  ink_shape(cr, rock, Line, 8);
  // Centres of the three crystals studding the rock.
  static const double crystals[] = {40, 100, 64, 112, 86, 100};
  for (int i = 0; i < 3; i++) {
    path_star(cr, crystals[2 * i], crystals[2 * i + 1], 8, 3, 4, 0);
    flat_shape(cr, rgb_hex(0x80f0ff), 2);
  }
  // towers and wall
  for (double s = -1; s <= 1; s += 2) {
    // Towers at x 24 and 104 (64 ± 40), each with a pointed roof peaking at y 2 and a dark window.
    path_rrect(cr, 64 + s * 40 - 12, 22, 24, 56, 3);
    ink_shape(cr, stone, Line, 6);
    const double roof[] = {64 + s * 40 - 16, 24, 64 + s * 40, 2, 64 + s * 40 + 16, 24};
    path_poly(cr, roof, 3);
    ink_shape(cr, rgb_hex(0xff5060), 4);
    path_rrect(cr, 64 + s * 40 - 4, 36, 8, 12, 4);
    flat_shape(cr, rgb_hex(0x403050), 0);
  }
  // Sixteen points. The top alternates between y 40 and 34 to form the battlements, and the wall
  // closes along y 78.
  const double wall[] = {30, 40, 38, 40, 38, 34, 48, 34, 48, 40, 58, 40, 58, 34, 70, 34,
                         70, 40, 80, 40, 80, 34, 90, 34, 90, 40, 98, 40, 98, 78, 30, 78};
  path_poly(cr, wall, 16);
  ink_shape(cr, stone, Line, 6);
  // gate
  cairo_new_sub_path(cr);
  // Arc from angle π to 2π passes through the top of the circle (y grows downward), then straight
  // sides down to y 78 form the gate.
  cairo_arc(cr, 64, 60, 14, M_PI, 2 * M_PI);
  cairo_line_to(cr, 78, 78);
  cairo_line_to(cr, 50, 78);
  cairo_close_path(cr);
  if (open) {
    flat_shape(cr, rgb_hex(0xfff0a0), 4);
    glow(cr, 64, 66, 20, rgb_hex(0xffc040), 0.9);
  } else {
    ink_shape(cr, rgb_hex(0x906040), 4);
    // Three bars at x 56, 64 and 72 are gathered into one path and stroked with a single ink_line.
    for (int i = 0; i < 3; i++) {
      cairo_move_to(cr, 56 + i * 8, 50);
      cairo_line_to(cr, 56 + i * 8, 78);
    }
    ink_line(cr, Ink, 3);
  }
  // pennant
  cairo_move_to(cr, 64, 34);
  cairo_line_to(cr, 64, 10);
  ink_line(cr, Ink, 4);
  const double pennant[] = {64, 10, 84, 16, 64, 22};
  path_poly(cr, pennant, 3);
  ink_shape(cr, rgb_hex(0xffd030), 3);
}
