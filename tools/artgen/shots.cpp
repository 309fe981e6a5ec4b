// The player's two shots, the nine enemy projectiles, and the two pickups.
// Projectiles are seen from a long way off and often spin: round, bright,
// haloed shapes, each family of shooter with its own colour and outline.
#include <math.h>

#include "art.h"
#include "kit.h"

// One row per projectile look (slots 1..9).
struct ShotLook {
  uint32_t body, core, halo;
  int shape;  // 0 orb, 1 star, 2 ring, 3 diamond, 4 crescent, 5 bomb
  int points;
};

static const ShotLook shot_looks[] = {
    {0, 0, 0, 0, 0},                         // 0 unused
    {0xff5a2a, 0xfff0a0, 0xff9040, 1, 4},    // 1 swoopers, wave flyers, divers
    {0xb060ff, 0xf0d8ff, 0xc080ff, 2, 0},    // 2 chain head
    {0x40e860, 0xe0ffd0, 0x60ff80, 2, 0},    // 3 hoverers
    {0xffd020, 0xffffff, 0xffe060, 3, 4},    // 4 sweepers
    {0x30d0ff, 0xe0ffff, 0x60e0ff, 4, 0},    // 5 weaver's trail shots
    {0xff8020, 0xffffc0, 0xffa040, 0, 0},    // 6 plain bullets
    {0xff50a0, 0xffe0f0, 0xff80c0, 1, 3},    // 7 hoppers and lungers
    {0xe030e0, 0xffd0ff, 0xff60ff, 1, 6},    // 8 mothership
    {0x303850, 0xff4030, 0xff6040, 5, 0},    // 9 the fortress's bombs
};

static void bomb(cairo_t* cr, double c, const ShotLook& l) {
  // fins, then the round body with a red fuse light
  const double fins[] = {c - 20, c - 14, c - 6, c - 22, c - 14, c - 6};
  path_poly(cr, fins, 3);
  ink_shape(cr, rgb_hex(0x8090b0), 2.5);
  const double fins2[] = {c + 20, c - 14, c + 6, c - 22, c + 14, c - 6};
  path_poly(cr, fins2, 3);
  ink_shape(cr, rgb_hex(0x8090b0), 2.5);
  path_ellipse(cr, c, c + 3, 19, 19);
  ink_shape(cr, rgb_hex(l.body), 3);
  glint(cr, c - 7, c - 5, 5, 3);
  glow(cr, c, c + 4, 13, rgb_hex(l.halo), 0.9);
  path_ellipse(cr, c, c + 4, 5, 5);
  flat_shape(cr, rgb_hex(l.core), 2);
  path_ellipse(cr, c - 1, c + 3, 2, 2);
  flat_shape(cr, White, 0);
}

void paint_enemy_shot(cairo_t* cr, double w, double, int look) {
  const ShotLook& l = shot_looks[look];
  const double c = w / 2;
  const Rgb body = rgb_hex(l.body), core = rgb_hex(l.core);
  if (l.shape == 5) {
    bomb(cr, c, l);
    return;
  }
  glow(cr, c, c, 31, rgb_hex(l.halo), 0.75);
  switch (l.shape) {
    case 1:
      path_star(cr, c, c, 27, 13, l.points, 0.3);
      ink_shape(cr, body, 3);
      break;
    case 2:
      path_ellipse(cr, c, c, 22, 22);
      path_ellipse(cr, c, c, 11, 11);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      ink_shape(cr, body, 3, 4);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      break;
    case 3: {
      const double d[] = {c, c - 27, c + 14, c, c, c + 27, c - 14, c};
      path_poly(cr, d, 4);
      const double e[] = {c - 27, c, c, c - 14, c + 27, c, c, c + 14};
      path_poly(cr, e, 4);
      ink_shape(cr, body, 3);
      break;
    }
    case 4:
      cairo_new_sub_path(cr);
      cairo_arc(cr, c, c, 21, 0.9, 0.9 + 1.75 * M_PI);
      cairo_arc_negative(cr, c + 8, c - 6, 14, 0.9 + 1.75 * M_PI, 0.9);
      cairo_close_path(cr);
      ink_shape(cr, body, 3);
      break;
    default:
      path_ellipse(cr, c, c, 20, 20);
      ink_shape(cr, body, 3);
      break;
  }
  path_ellipse(cr, c, c, 8, 8);
  flat_shape(cr, core, 0);
  glint(cr, c - 9, c - 9, 5, 3);
}

// The player's shots spin as they fly (ten degrees a tick) in front of an
// orange glow disc, so they are pinwheels: white-hot arms around a core.
void paint_player_shot(cairo_t* cr, double w, double, int homing) {
  const double c = w / 2;
  const Rgb arm = homing ? rgb_hex(0x50ffd0) : rgb_hex(0xffe860);
  const Rgb rim = homing ? rgb_hex(0x10a0c0) : rgb_hex(0xff8020);
  glow(cr, c, c, 32, arm, 0.8);
  const int arms = homing ? 3 : 4;
  for (int i = 0; i < arms; i++) {
    const double a = i * 2 * M_PI / arms;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c + cos(a) * 6, c + sin(a) * 6);
    cairo_curve_to(cr, c + cos(a) * 30, c + sin(a) * 30, c + cos(a + 0.9) * 30,
                   c + sin(a + 0.9) * 30, c + cos(a + 1.3) * 22, c + sin(a + 1.3) * 22);
    cairo_curve_to(cr, c + cos(a + 0.9) * 18, c + sin(a + 0.9) * 18, c + cos(a + 0.6) * 8,
                   c + sin(a + 0.6) * 8, c + cos(a + 0.5) * 6, c + sin(a + 0.5) * 6);
    cairo_close_path(cr);
    set_rgb(cr, arm);
    cairo_fill_preserve(cr);
    ink_line(cr, rim, 2.5);
  }
  path_ellipse(cr, c, c, 11, 11);
  flat_shape(cr, White, 0);
  if (homing) {
    // the seeker's eye
    path_ellipse(cr, c, c, 5, 5);
    flat_shape(cr, rgb_hex(0x10a0c0), 0);
  }
}

void draw_coin(cairo_t* cr, double cx, double cy, double r, double outline) {
  path_ellipse(cr, cx, cy, r, r);
  ink_shape(cr, rgb_hex(0xffc830), outline, r * 0.14);
  path_ellipse(cr, cx, cy, r * 0.72, r * 0.72);
  ink_line(cr, rgb_hex(0xc07810), outline * 0.7);
  set_rgb(cr, rgb_hex(0xb06808));
  label_text(cr, "B", cx + r * 0.06, cy + r * 0.06, r * 1.05);
  set_rgb(cr, rgb_hex(0xfff0a0));
  label_text(cr, "B", cx - r * 0.02, cy - r * 0.02, r * 1.05);
  glint(cr, cx - r * 0.45, cy - r * 0.45, r * 0.22, r * 0.12);
}

void paint_coin(cairo_t* cr, double w, double h, int) {
  glow(cr, w / 2, h / 2, w * 0.5, rgb_hex(0xffe060), 0.6);
  draw_coin(cr, w / 2, h / 2, w * 0.36, 3);
}

// The coin award after a game: two 64x64 halves side by side. Before: a coin
// flies toward a slot. After: the coin is in, the slot lights up with "+1".
void paint_coin_award(cairo_t* cr, double w, double h, int quarter) {
  const int after = quarter >= 2;
  const int right = quarter & 1;
  // the picture spans two cells; draw it whole and let the cell clip it
  cairo_translate(cr, right ? -w : 0, 0);
  const double W = 2 * w;
  // slot machine panel on the right half
  path_rrect(cr, W * 0.56, h * 0.1, W * 0.4, h * 0.8, 8);
  ink_shape(cr, after ? rgb_hex(0xff6040) : rgb_hex(0x8a5ae0), 3);
  path_rrect(cr, W * 0.64, h * 0.2, W * 0.24, h * 0.36, 5);
  flat_shape(cr, after ? rgb_hex(0xfff4a0) : rgb_hex(0x1c1838), 2.5);
  path_rrect(cr, W * 0.74, h * 0.63, W * 0.04, h * 0.2, 2);
  flat_shape(cr, Ink, 0);
  if (after) {
    set_rgb(cr, rgb_hex(0xe02010));
    label_text(cr, "+1", W * 0.76, h * 0.38, h * 0.3);
    for (int i = 0; i < 4; i++) {
      const double a = i * M_PI / 2 + 0.6;
      path_star(cr, W * 0.3 + cos(a) * 22, h * 0.5 + sin(a) * 18, 7, 2.5, 4, 0);
      flat_shape(cr, rgb_hex(0xfff080), 1.5);
    }
    path_star(cr, W * 0.3, h * 0.5, 13, 4, 4, 0.4);
    flat_shape(cr, White, 2);
  } else {
    path_ellipse(cr, W * 0.76, h * 0.38, 7, 7);
    flat_shape(cr, rgb_hex(0xffd040), 2);
    for (int i = 0; i < 3; i++) {
      cairo_move_to(cr, W * 0.08 + i * 4, h * 0.3 + i * 14);
      cairo_line_to(cr, W * 0.16 + i * 4, h * 0.3 + i * 14);
      ink_line(cr, rgb_hex(0xfff0a0), 3);
    }
    draw_coin(cr, W * 0.34, h * 0.5, h * 0.3, 3);
    const double arrow[] = {W * 0.48, h * 0.4, W * 0.54, h * 0.5, W * 0.48, h * 0.6};
    path_poly(cr, arrow, 3);
    flat_shape(cr, White, 2);
  }
}
