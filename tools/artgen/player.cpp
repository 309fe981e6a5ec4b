// The hero, seen from behind as the camera follows it down the road: a kid in
// a red jacket with a jet pack and a big blaster under the right arm.
#include <math.h>

#include "art.h"
#include "kit.h"

static const Rgb Jacket = {0.93, 0.26, 0.20};
static const Rgb Trousers = {0.24, 0.45, 0.93};
static const Rgb Boot = {0.97, 0.96, 0.92};
static const Rgb Sole = {0.55, 0.55, 0.62};
static const Rgb Hair = {1.00, 0.72, 0.20};
static const Rgb Skin = {1.00, 0.80, 0.62};
static const Rgb Pack = {0.66, 0.73, 0.84};
static const Rgb Nozzle = {0.34, 0.37, 0.46};
static const Rgb Blaster = {0.98, 0.82, 0.22};
static const Rgb Scarf = {0.20, 0.88, 0.80};
static const Rgb FlameOut = {1.00, 0.55, 0.12};
static const Rgb FlameIn = {1.00, 0.95, 0.60};

static const double Line = 3.5;

// A limb as a thick stroke through points: ink, shadow tone, then the lit
// tone shifted up and left, which gives the one shading step of round limbs.
static void limb(cairo_t* cr, const double* xy, int n, double width, Rgb c) {
  for (int pass = 0; pass < 3; pass++) {
    cairo_save(cr);
    if (pass == 2)
      cairo_translate(cr, -width * 0.14, -width * 0.14);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < n; i++)
      cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    if (pass == 0)
      ink_line(cr, Ink, width + 2 * Line);
    else if (pass == 1)
      ink_line(cr, shaded(c), width);
    else
      ink_line(cr, c, width * 0.62);
    cairo_restore(cr);
  }
}

// One pose of the figure, as drawn from behind.
struct HeroPose {
  double tilt;        // degrees, the whole figure about the hips
  double leg_l, leg_r;  // 0 stretched down, 1 lifted behind (sole to the camera)
  double spread;      // how far the feet stand apart
  double flame;       // jet flame length, 0 for none
  double crouch;      // 0 upright, 1 squatting into a dash
  double arm_l, arm_r;  // arm raise, 0 down, 1 straight out
  double scarf;       // scarf flutter, -1..1
};

// Slots 48..57: running (2), flying left (2), centre (2), right (2), dash, falling.
static const HeroPose poses[] = {
    {0, 0.0, 1.0, 14, 0, 0, 0.15, 0.0, -0.6},     // 48 running, right foot up
    {0, 1.0, 0.0, 14, 0, 0, 0.15, 0.0, -0.9},     // 49 running, left foot up
    {-22, 0.35, 0.15, 8, 24, 0, 0.35, 0.0, 0.8},  // 50 flying left
    {-22, 0.15, 0.35, 8, 33, 0, 0.30, 0.0, 1.0},  // 51
    {0, 0.30, 0.20, 10, 26, 0, 0.25, 0.0, 0.4},   // 52 flying centre
    {0, 0.20, 0.30, 10, 35, 0, 0.20, 0.0, -0.4},  // 53
    {22, 0.15, 0.35, 8, 24, 0, 0.25, 0.0, -0.8},  // 54 flying right
    {22, 0.35, 0.15, 8, 33, 0, 0.30, 0.0, -1.0},  // 55
    {0, 0.75, 0.75, 30, 34, 1, 0.5, 0.0, 0.0},    // 56 dash
    {0, 0.55, 0.40, 34, 0, 0, 1.0, 1.0, 0.7},     // 57 falling, spread out
};

static void draw_leg(cairo_t* cr, double hx, double hy, double side, double lift, double spread,
                     double crouch) {
  const double fx = hx + side * spread * 0.5;
  double pts[6];
  pts[0] = hx;
  pts[1] = hy;
  // the knee bends outward when squatting
  pts[2] = hx + side * (3 + crouch * 10);
  pts[3] = hy + 20 - crouch * 4;
  if (lift > 0.5) {
    // lower leg swung up behind: short, and the sole faces the camera
    pts[4] = fx;
    pts[5] = hy + 28 - crouch * 6;
  } else {
    pts[4] = fx;
    pts[5] = hy + 40 - lift * 10 - crouch * 12;
  }
  limb(cr, pts, 3, 12, Trousers);
  if (lift > 0.5) {
    path_ellipse(cr, pts[4], pts[5] + 6, 8, 10);
    ink_shape(cr, Boot, Line);
    path_ellipse(cr, pts[4], pts[5] + 7, 5, 7);
    flat_shape(cr, Sole, 0);
  } else {
    path_rrect(cr, pts[4] - 7, pts[5] - 2, 14, 12, 5);
    ink_shape(cr, Boot, Line);
  }
}

static void draw_arm(cairo_t* cr, double sx, double sy, double side, double raise) {
  const double a = (0.15 + raise * 1.25) * side;
  const double ex = sx + sin(a) * 14, ey = sy + cos(a) * 14;
  const double hx = ex + sin(a * 1.1) * 13, hy = ey + cos(a * 1.1) * 13;
  const double pts[6] = {sx, sy, ex, ey, hx, hy};
  limb(cr, pts, 3, 10, Jacket);
  path_ellipse(cr, hx, hy, 5.5, 5.5);
  ink_shape(cr, Boot, Line);
}

// The head from behind: a spiky crown of hair with ears showing.
static void draw_head_back(cairo_t* cr, double cx, double cy) {
  path_ellipse(cr, cx - 14, cy + 3, 4, 5);
  ink_shape(cr, Skin, Line);
  path_ellipse(cr, cx + 14, cy + 3, 4, 5);
  ink_shape(cr, Skin, Line);
  static const double spikes[] = {-15, 6, -18, -6, -10, -8, -11, -19, -3, -12, 2, -22, 7, -12,
                                  13, -18, 11, -7, 18, -5, 15, 6, 8, 13, 0, 15, -8, 13};
  double xy[28];
  for (int i = 0; i < 14; i++) {
    xy[2 * i] = cx + spikes[2 * i];
    xy[2 * i + 1] = cy + spikes[2 * i + 1];
  }
  path_poly(cr, xy, 14);
  ink_shape(cr, Hair, Line, 5);
}

// The jet flames come out under the pack, toward the camera and down over
// the legs, splayed a little so that the legs still show beside them.
static void draw_jets(cairo_t* cr, double cx, double top, double jet) {
  if (jet <= 0)
    return;
  flame(cr, cx - 9, top + 30, -9, jet, 6.5, FlameOut, FlameIn);
  flame(cr, cx + 9, top + 30, 9, jet, 6.5, FlameOut, FlameIn);
}

static void draw_pack(cairo_t* cr, double cx, double top) {
  path_rrect(cr, cx - 14, top + 22, 10, 10, 3);
  ink_shape(cr, Nozzle, Line);
  path_rrect(cr, cx + 4, top + 22, 10, 10, 3);
  ink_shape(cr, Nozzle, Line);
  path_rrect(cr, cx - 15, top, 30, 27, 8);
  ink_shape(cr, Pack, Line);
  path_rrect(cr, cx - 8, top + 6, 16, 6, 3);
  flat_shape(cr, Jacket, 2);
}

static void draw_hero(cairo_t* cr, const HeroPose& p) {
  const double cx = 64;
  const double hip = 78 + p.crouch * 8;
  const double top = 44 + p.crouch * 14;
  cairo_save(cr);
  cairo_translate(cr, cx, hip);
  cairo_rotate(cr, p.tilt * M_PI / 180);
  cairo_translate(cr, -cx, -hip);

  // scarf ends fluttering behind the neck
  cairo_move_to(cr, cx, top + 2);
  cairo_curve_to(cr, cx + p.scarf * 20, top - 4, cx + p.scarf * 30, top + 8,
                 cx + p.scarf * 40, top + 4);
  ink_line(cr, Ink, 9 + 2 * Line);
  cairo_move_to(cr, cx, top + 2);
  cairo_curve_to(cr, cx + p.scarf * 20, top - 4, cx + p.scarf * 30, top + 8,
                 cx + p.scarf * 40, top + 4);
  ink_line(cr, Scarf, 9);

  draw_leg(cr, cx - 8, hip, -1, p.leg_l, p.spread, p.crouch);
  draw_leg(cr, cx + 8, hip, 1, p.leg_r, p.spread, p.crouch);
  draw_jets(cr, cx, top + 4, p.flame);
  draw_arm(cr, cx - 17, top + 6, -1, p.arm_l);

  // torso: the jacket, a little wider at the shoulders
  const double torso[] = {cx - 19, top + 2, cx + 19, top + 2, cx + 15, hip + 4, cx - 15, hip + 4};
  path_poly(cr, torso, 4);
  ink_shape(cr, Jacket, Line, 6);
  path_rrect(cr, cx - 16, hip - 4, 32, 8, 3);
  ink_shape(cr, Trousers, Line);

  // blaster carried under the right arm, pointing down the road
  if (p.arm_r < 0.5) {
    cairo_save(cr);
    cairo_translate(cr, cx + 24, top + 24);
    cairo_rotate(cr, -0.35);
    path_rrect(cr, -8, -16, 16, 32, 6);
    ink_shape(cr, Blaster, Line);
    path_ellipse(cr, 0, 14, 7, 5);
    ink_shape(cr, Nozzle, Line);
    cairo_restore(cr);
    draw_arm(cr, cx + 17, top + 6, 1, 0.05);
  } else {
    draw_arm(cr, cx + 17, top + 6, 1, p.arm_r);
  }
  draw_pack(cr, cx, top + 4);
  draw_head_back(cr, cx, top - 14);
  cairo_restore(cr);
}

// Speed streaks behind a dash.
static void streaks(cairo_t* cr) {
  static const double lines[] = {14, 40, 20, 66, 18, 96, 110, 46, 108, 72, 112, 100};
  for (int i = 0; i < 6; i++) {
    cairo_move_to(cr, lines[2 * i], lines[2 * i + 1]);
    cairo_line_to(cr, lines[2 * i] + (lines[2 * i] < 64 ? -10 : 10), lines[2 * i + 1] + 14);
    ink_line(cr, White, 3);
  }
}

// Down on the road after a hit, seen from behind and above; stars circle the head.
static void draw_fallen(cairo_t* cr) {
  const double legs_l[] = {60, 96, 44, 104, 26, 102};
  const double legs_r[] = {68, 98, 84, 108, 100, 104};
  limb(cr, legs_l, 3, 11, Trousers);
  limb(cr, legs_r, 3, 11, Trousers);
  path_rrect(cr, 16, 95, 14, 12, 5);
  ink_shape(cr, Boot, Line);
  path_rrect(cr, 96, 97, 14, 12, 5);
  ink_shape(cr, Boot, Line);
  path_ellipse(cr, 64, 92, 24, 13);
  ink_shape(cr, Jacket, Line);
  path_rrect(cr, 50, 80, 28, 18, 6);
  ink_shape(cr, Pack, Line);
  path_ellipse(cr, 64, 74, 14, 10);
  ink_shape(cr, Hair, Line, 4);
  for (int i = 0; i < 3; i++) {
    const double a = i * 2.1 + 0.4;
    path_star(cr, 64 + cos(a) * 26, 60 + sin(a) * 8, 7, 3, 5, 0.2 * i);
    ink_shape(cr, rgb_hex(0xffe040), 2.5);
  }
}

// The continue question: the hero has turned round to the camera and asks.
static void draw_asking(cairo_t* cr) {
  const double cx = 60;
  const double legs_l[] = {cx - 8, 80, cx - 10, 100, cx - 10, 112};
  const double legs_r[] = {cx + 8, 80, cx + 10, 100, cx + 10, 112};
  limb(cr, legs_l, 3, 12, Trousers);
  limb(cr, legs_r, 3, 12, Trousers);
  path_rrect(cr, cx - 19, 108, 16, 11, 5);
  ink_shape(cr, Boot, Line);
  path_rrect(cr, cx + 3, 108, 16, 11, 5);
  ink_shape(cr, Boot, Line);
  const double torso[] = {cx - 18, 48, cx + 18, 48, cx + 15, 84, cx - 15, 84};
  path_poly(cr, torso, 4);
  ink_shape(cr, Jacket, Line, 6);
  // zip and collar
  cairo_move_to(cr, cx, 52);
  cairo_line_to(cr, cx, 82);
  ink_line(cr, shaded(Jacket), 2.5);
  path_ellipse(cr, cx, 49, 10, 4);
  flat_shape(cr, Scarf, Line);
  // hands together in front, pleading
  const double arm_l[] = {cx - 16, 52, cx - 14, 68, cx - 3, 70};
  const double arm_r[] = {cx + 16, 52, cx + 14, 68, cx + 3, 70};
  limb(cr, arm_l, 3, 10, Jacket);
  limb(cr, arm_r, 3, 10, Jacket);
  path_ellipse(cr, cx, 70, 7, 6);
  ink_shape(cr, Boot, Line);
  // face
  path_ellipse(cr, cx, 32, 15, 15);
  ink_shape(cr, Skin, Line);
  static const double fringe[] = {-16, 2, -18, -10, -10, -16, -4, -24, 4, -18, 12, -22,
                                  14, -12, 19, -8, 16, 2, 10, -6, 2, -10, -6, -4};
  double xy[24];
  for (int i = 0; i < 12; i++) {
    xy[2 * i] = cx + fringe[2 * i];
    xy[2 * i + 1] = 32 + fringe[2 * i + 1];
  }
  path_poly(cr, xy, 12);
  ink_shape(cr, Hair, Line, 4);
  path_ellipse(cr, cx - 6, 35, 2.5, 3.5);
  flat_shape(cr, Ink, 0);
  path_ellipse(cr, cx + 6, 35, 2.5, 3.5);
  flat_shape(cr, Ink, 0);
  path_ellipse(cr, cx, 42, 3, 2);
  flat_shape(cr, shaded(Skin), 0);
  // the question itself
  path_ellipse(cr, 100, 28, 18, 18);
  ink_shape(cr, White, Line, 3);
  set_rgb(cr, Jacket);
  label_text(cr, "?", 100, 28, 26);
}

void paint_player(cairo_t* cr, double, double, int pose) {
  if (pose == 10) {
    draw_fallen(cr);
    return;
  }
  if (pose == 11) {
    draw_asking(cr);
    return;
  }
  if (pose == 8)
    streaks(cr);
  draw_hero(cr, poses[pose]);
}

// The dash after-image: the dash pose as a translucent cyan ghost.
void paint_after_image(cairo_t* cr, double w, double h, int) {
  cairo_push_group(cr);
  cairo_scale(cr, w / 128, h / 128);
  draw_hero(cr, poses[8]);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 1.0);
  // recolour: keep the shape, paint it in one cyan with a lighter core
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  set_rgb(cr, rgb_hex(0x40d8ff), 0.85);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void draw_hero_badge(cairo_t* cr, double cx, double cy, double r, double outline) {
  path_ellipse(cr, cx, cy + r * 0.1, r * 0.78, r * 0.78);
  ink_shape(cr, Skin, outline);
  static const double fringe[] = {-0.85, 0.15, -0.95, -0.5, -0.55, -0.85, -0.2, -1.15, 0.25, -0.9,
                                  0.7, -1.05, 0.75, -0.55, 1.0, -0.35, 0.85, 0.15, 0.5, -0.3,
                                  0.1, -0.5, -0.35, -0.2};
  double xy[24];
  for (int i = 0; i < 12; i++) {
    xy[2 * i] = cx + fringe[2 * i] * r;
    xy[2 * i + 1] = cy + fringe[2 * i + 1] * r;
  }
  path_poly(cr, xy, 12);
  ink_shape(cr, Hair, outline, r * 0.12);
  path_ellipse(cr, cx - r * 0.3, cy + r * 0.15, r * 0.12, r * 0.18);
  flat_shape(cr, Ink, 0);
  path_ellipse(cr, cx + r * 0.3, cy + r * 0.15, r * 0.12, r * 0.18);
  flat_shape(cr, Ink, 0);
  cairo_arc(cr, cx, cy + r * 0.38, r * 0.22, 0.2, M_PI - 0.2);
  ink_line(cr, Ink, outline * 0.7);
}

// Extra life: the hero's head on a green badge with a star.
void paint_extra_life(cairo_t* cr, double w, double h, int) {
  const double cx = w / 2, cy = h / 2;
  glow(cr, cx, cy, w * 0.5, rgb_hex(0x80ff90), 0.6);
  path_ellipse(cr, cx, cy, w * 0.4, h * 0.4);
  ink_shape(cr, rgb_hex(0x30d060), 3);
  path_ellipse(cr, cx, cy, w * 0.31, h * 0.31);
  flat_shape(cr, rgb_hex(0xe8fff0), 0);
  draw_hero_badge(cr, cx, cy + 1, w * 0.25, 2.5);
  path_star(cr, cx + w * 0.3, cy - h * 0.3, 9, 4, 5, 0);
  ink_shape(cr, rgb_hex(0xffe040), 2);
}
