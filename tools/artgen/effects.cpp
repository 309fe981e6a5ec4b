// Short-lived pictures: bursts in three frames, smoke, muzzle flash and a
// spinning fragment. They fade out in the game, so they are drawn opaque and
// bright, with soft edges where fire meets air.
#include <math.h>

#include "art.h"
#include "kit.h"

// A clump of round puffs around (cx, cy): the body of fireballs and smoke.
static void puffs(cairo_t* cr, double cx, double cy, double r, int n, double puff, Rgb c,
                  double outline, uint32_t seed) {
  Rng rng = {seed};
  for (int i = 0; i < n; i++) {
    const double a = i * 2 * M_PI / n + rng.range(-0.3, 0.3);
    const double d = r * rng.range(0.55, 0.9);
    path_ellipse(cr, cx + cos(a) * d, cy + sin(a) * d, puff * rng.range(0.8, 1.15),
                 puff * rng.range(0.8, 1.15));
  }
  path_ellipse(cr, cx, cy, r * 0.75, r * 0.75);
  ink_blob(cr, c, outline);
}

// One row per burst picture: three families (slots 60, 64, 68), three frames each.
struct BurstLook {
  double radius, puff;
  int puff_count;
  uint32_t outer, inner, core;
  int star_points;  // the bright flash of the first frame
  double star_in;
};

static const BurstLook bursts[] = {
    // 60..62: a small fireball, for figures and obstacles
    {30, 16, 7, 0xff8a20, 0xffd040, 0xffffff, 8, 0.45},
    {38, 17, 9, 0xff5a20, 0xffa030, 0xfff0a0, 0, 0},
    {42, 16, 10, 0x6a6478, 0x9a90a0, 0xff8030, 0, 0},
    // 64..66: a big blast, for large targets and falling bombs
    {42, 22, 8, 0xff4020, 0xffc030, 0xffffff, 12, 0.5},
    {42, 19, 11, 0xe83020, 0xff8a20, 0xffe070, 0, 0},
    {44, 18, 12, 0x5a5060, 0x8a8090, 0xe05020, 0, 0},
    // 68..70: a sharp spark pop, for projectiles and small things
    {34, 0, 0, 0x40c0ff, 0xc0f0ff, 0xffffff, 8, 0.3},
    {44, 0, 0, 0x60d0ff, 0xe0ffff, 0xffffff, 0, 0},
    {50, 0, 0, 0x80a0ff, 0xd0e0ff, 0xffffff, 0, 0},
};

static void spark_ring(cairo_t* cr, double c, double r, const BurstLook& b, int frame) {
  const int n = 10;
  for (int i = 0; i < n; i++) {
    const double a = i * 2 * M_PI / n + frame * 0.3;
    const double len = frame == 1 ? 14 : 8;
    const double x = c + cos(a) * r, y = c + sin(a) * r;
    if (frame == 2) {
      path_star(cr, x, y, 9, 3, 4, a);
      flat_shape(cr, rgb_hex(b.inner), 2);
      continue;
    }
    cairo_move_to(cr, x - cos(a) * len, y - sin(a) * len);
    cairo_line_to(cr, x + cos(a) * len, y + sin(a) * len);
    ink_line(cr, rgb_hex(b.outer), frame == 1 ? 7 : 5);
    cairo_move_to(cr, x - cos(a) * len * 0.6, y - sin(a) * len * 0.6);
    cairo_line_to(cr, x + cos(a) * len * 0.6, y + sin(a) * len * 0.6);
    ink_line(cr, White, 3);
  }
  if (frame == 1) {
    path_ellipse(cr, c, c, r * 0.7, r * 0.7);
    ink_line(cr, rgb_hex(b.inner), 5);
  }
}

void paint_burst(cairo_t* cr, double w, double, int which) {
  const BurstLook& b = bursts[which];
  const int frame = which % 3;
  const double c = w / 2;
  glow(cr, c, c, b.radius + 16, rgb_hex(frame == 2 ? b.outer : b.inner), frame == 2 ? 0.35 : 0.7);
  if (b.puff_count == 0) {
    // the spark family
    if (frame == 0) {
      path_star(cr, c, c, b.radius, b.radius * b.star_in, b.star_points, 0.2);
      ink_shape(cr, rgb_hex(b.inner), 3);
      path_ellipse(cr, c, c, 12, 12);
      flat_shape(cr, White, 0);
    } else {
      spark_ring(cr, c, b.radius, b, frame);
    }
    return;
  }
  if (frame == 0) {
    path_star(cr, c, c, b.radius + 14, (b.radius + 14) * b.star_in, b.star_points, 0.1);
    ink_shape(cr, rgb_hex(b.outer), 3);
    path_ellipse(cr, c, c, b.radius * 0.55, b.radius * 0.55);
    flat_shape(cr, rgb_hex(b.inner), 0);
    path_ellipse(cr, c, c, b.radius * 0.3, b.radius * 0.3);
    flat_shape(cr, White, 0);
    return;
  }
  puffs(cr, c, c, b.radius, b.puff_count, b.puff, rgb_hex(b.outer), 3.5, 17 + which);
  if (frame == 1) {
    puffs(cr, c - 4, c - 4, b.radius * 0.55, 6, b.puff * 0.7, rgb_hex(b.inner), 0, 31 + which);
    path_ellipse(cr, c - 6, c - 6, b.radius * 0.28, b.radius * 0.28);
    flat_shape(cr, rgb_hex(b.core), 0);
  } else {
    // smoke breaking up, a few embers left in it
    Rng rng = {77u + which};
    for (int i = 0; i < 7; i++) {
      const double a = rng.range(0, 2 * M_PI), d = rng.range(8, b.radius * 0.8);
      path_ellipse(cr, c + cos(a) * d, c + sin(a) * d, 4, 4);
      flat_shape(cr, rgb_hex(b.core), 0);
    }
    path_ellipse(cr, c - 10, c - 12, b.radius * 0.3, b.radius * 0.22);
    flat_shape(cr, rgb_hex(b.inner), 0);
  }
}

void paint_smoke(cairo_t* cr, double w, double, int) {
  const double c = w / 2;
  glow(cr, c, c, 30, rgb_hex(0xc0c0d0), 0.45);
  puffs(cr, c, c, 20, 6, 11, rgb_hex(0xd8d8e4), 2.5, 5);
  path_ellipse(cr, c - 6, c - 7, 7, 5);
  flat_shape(cr, White, 0);
}

void paint_muzzle_flash(cairo_t* cr, double w, double, int) {
  const double c = w / 2;
  glow(cr, c, c, 32, rgb_hex(0xffe080), 0.9);
  path_star(cr, c, c, 29, 9, 8, 0.2);
  ink_shape(cr, rgb_hex(0xffd030), 2.5);
  path_star(cr, c, c, 16, 7, 8, 0.6);
  flat_shape(cr, rgb_hex(0xfff8d0), 0);
  path_ellipse(cr, c, c, 6, 6);
  flat_shape(cr, White, 0);
}

// A torn metal plate with a glowing edge: spins as it flies off.
void paint_fragment(cairo_t* cr, double w, double, int) {
  const double c = w / 2;
  const double shard[] = {c - 40, c - 18, c - 6, c - 42, c + 14, c - 20, c + 44, c - 30,
                          c + 30, c + 8,  c + 40, c + 34, c + 2,  c + 22, c - 20, c + 40,
                          c - 24, c + 6};
  path_poly(cr, shard, 9);
  ink_shape(cr, rgb_hex(0x9aa4bc), 4.5, 10);
  const double hot[] = {c + 30, c + 8, c + 40, c + 34, c + 2, c + 22, c + 14, c + 12};
  path_poly(cr, hot, 4);
  flat_shape(cr, rgb_hex(0xff7a30), 0);
  for (int i = 0; i < 3; i++) {
    path_ellipse(cr, c - 18 + i * 16, c - 12 + i * 6, 3.5, 3.5);
    flat_shape(cr, rgb_hex(0x5a6078), 0);
  }
  const double shard2[] = {c - 40, c - 18, c - 6, c - 42, c + 14, c - 20, c + 44, c - 30,
                           c + 30, c + 8,  c + 40, c + 34, c + 2,  c + 22, c - 20, c + 40,
                           c - 24, c + 6};
  path_poly(cr, shard2, 9);
  ink_line(cr, Ink, 4.5);
}
