// Backdrops: the ground texture, eight skies and the two panorama layers.
// Each panorama set is painted once as a 512-pixel-wide endless strip (every
// shape repeats after 512 pixels) and cut into its four tiles, so tile k runs
// on into tile k + 1 and the last tile into the first.
#include <math.h>

#include "art.h"
#include "kit.h"

// Width in pixels of one panorama period; wave counts, object spacing and FOR_WRAP copies all
// build on it, and four 128-pixel tiles cover exactly one strip.
static const double Strip = 512;

// The ground strip stretches these 64x64 texels over 4096 units and scrolls
// in steps of 128 units (two texels) before jumping back, so the surface must
// repeat every two texels: a chequer of two light tones, which the game
// multiplies by each stage's ground colour.
void paint_ground(cairo_t* cr, double w, double h, int) {
  // Each texel is filled as its own 1x1 rectangle, so a 64x64 cell takes 4096 fills.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Odd x + y takes the darker tone: (0,0) is 1.0 and (1,0) is 0.80, so the pattern repeats
      // every two texels in both directions.
      const double v = ((x + y) & 1) ? 0.80 : 1.0;
      cairo_set_source_rgb(cr, v, v, v * 0.98);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
}

// Skies: vertical gradients (the picture is stretched 25 times across the
// screen, so every row is one colour). Row 242 of 256 lies at eye height.
struct SkyStop {
  double row;
  uint32_t colour;
};

// Indexed by the sky variant 0..7; within each sky the stop rows must rise from one stop to the
// next.
static const SkyStop skies[8][5] = {
    {{40, 0x1848c8}, {130, 0x3a90f0}, {205, 0x8ad0ff}, {238, 0xd8f4ff}, {256, 0xfff4d0}},  // day
    {{40, 0x241650}, {120, 0x7a3090}, {190, 0xe0608a}, {232, 0xff9a50}, {256, 0xffe080}},  // sunset
    {{40, 0x0c0c38}, {120, 0x40208a}, {190, 0xa040c0}, {232, 0xff80c8}, {256, 0xffe0f4}},  // alien
    {{40, 0x2a2a36}, {120, 0x4a4458}, {190, 0x8a6a70}, {232, 0xc89070}, {256, 0xf0c898}},  // smog
    {{40, 0x0878c0}, {120, 0x20b8e0}, {190, 0x60e8e8}, {232, 0xc0fff0}, {256, 0xffffff}},  // bonus
    {{40, 0x1c0608}, {120, 0x601018}, {190, 0xb82a20}, {232, 0xf07030}, {256, 0xffc060}},  // blood
    {{40, 0x040614}, {120, 0x0c1a48}, {190, 0x203c7c}, {232, 0x4a6cb0}, {256, 0x90b0e8}},  // night
    {{40, 0x080828}, {120, 0x1a2470}, {190, 0x3a50b0}, {232, 0x7898e0}, {256, 0xd0e0ff}},  // storm
};

// Thin lighter bands across some skies: high cloud streaks.
static const double sky_streaks[8][3] = {
    {206, 218, 0.25}, {176, 224, 0.18}, {160, 214, 0.2}, {196, 222, 0.15},
    {200, 226, 0.3},  {184, 220, 0.12}, {150, 230, 0.1}, {170, 212, 0.22},
};

void paint_sky(cairo_t* cr, double w, double h, int which) {
  const SkyStop* s = skies[which];
  for (int y = 0; y < h; y++) {
    // Rows 0..39 match no segment below, so they keep this top colour.
    Rgb c = rgb_hex(s[0].colour);
    // The segments are half-open, so a row matches at most one: day row 85 lies in 40..130 and
    // gets fraction (85 - 40) / 90 = 0.5 between the two stop colours.
    for (int k = 0; k < 4; k++)
      if (y >= s[k].row && y < s[k + 1].row)
        c = mix(rgb_hex(s[k].colour), rgb_hex(s[k + 1].colour),
                (y - s[k].row) / (s[k + 1].row - s[k].row));
    // Each of the two streaks lightens rows within 3 of its centre, fading linearly: day row 207
    // is 1 from 206, so it gets 0.25 × 2/3 ≈ 0.17.
    for (int k = 0; k < 2; k++) {
      const double d = fabs(y - sky_streaks[which][k]);
      if (d < 3)
        c = lighter(c, sky_streaks[which][2] * (1 - d / 3));
    }
    set_rgb(cr, c);
    cairo_rectangle(cr, 0, y, w, 1);
    cairo_fill(cr);
  }
}

// A ridge line that repeats every 512 pixels: whole numbers of waves only.
struct Ridge {
  // y grows downward, so smaller values sit higher on the picture.
  double base;
  double amp[4];
  double phase[4];
};

// Whole wave counts over Strip make ridge_y(x + 512) equal ridge_y(x), so the strip's two ends
// join; the back mountains (base 52, amplitudes summing to 27) stay within rows 25..79.
static double ridge_y(const Ridge& r, double x) {
  static const int waves[4] = {2, 3, 5, 9};
  double y = r.base;
  for (int k = 0; k < 4; k++)
    y += r.amp[k] * sin(2 * M_PI * waves[k] * x / Strip + r.phase[k]);
  return y;
}

// Builds one closed sub-path: from bottom at x = -48, along the ridge in 2-pixel steps to x = 560,
// then back down, so the shape's side edges lie outside the strip. sharp subtracts a folded 7-wave
// term with 14 humps per strip, lifting the peaks by up to sharp pixels.
static void path_ridge(cairo_t* cr, const Ridge& r, double bottom, double sharp) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -48, bottom);
  for (double x = -48; x <= Strip + 48; x += 2) {
    double y = ridge_y(r, x);
    // sharpen into peaks: fold the smooth wave
    if (sharp > 0)
      y -= sharp * fabs(sin(2 * M_PI * 7 * x / Strip + r.phase[0]));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, Strip + 48, bottom);
  cairo_close_path(cr);
}

// Something placed at x repeats at x - 512 and x + 512 too.
#define FOR_WRAP(x, ox) for (double ox = (x) - Strip; ox <= (x) + Strip; ox += Strip)

// cairo_clip and cairo_fill consume the current path, so the back ridge is rebuilt for the fill,
// the snow clip and the outline.
static void far_mountains(cairo_t* cr) {
  const Ridge back = {52, {10, 8, 6, 3}, {0.3, 1.2, 2.0, 0.5}};
  path_ridge(cr, back, 140, 12);
  ink_shape(cr, rgb_hex(0x8ab0e0), 3, 7);
  // save/restore keeps the ridge clip off the front ridge drawn below.
  cairo_save(cr);
  path_ridge(cr, back, 140, 12);
  cairo_clip(cr);
  // Peaks reach at most about row 52 - 27 - 12 = 13, so only those rising above row 44 get snow.
  cairo_rectangle(cr, -48, 0, Strip + 96, 44);
  set_rgb(cr, rgb_hex(0xf4f8ff));
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is drawn after the snow so that the caps do not cover the ink line.
  path_ridge(cr, back, 140, 12);
  ink_line(cr, Ink, 3);
  const Ridge front = {92, {8, 6, 4, 2}, {2.2, 0.4, 1.0, 2.6}};
  path_ridge(cr, front, 140, 0);
  ink_shape(cr, rgb_hex(0x4aa880), 3, 6);
}

static void far_mesas(cairo_t* cr) {
  const Ridge back = {96, {4, 3, 2, 1}, {1.0, 0.2, 2.2, 1.4}};
  path_ridge(cr, back, 140, 0);
  ink_shape(cr, rgb_hex(0xd89070), 3, 5);
  // Each row holds centre x, top row and width: {40, 60, 44} gives a base from x 8 to 72 on row
  // 120 and a flat top from 24 to 56.
  static const double mesas[][3] = {{40, 60, 44}, {150, 40, 70}, {260, 72, 36},
                                    {370, 50, 58}, {460, 34, 80}};
  for (const auto& m : mesas)
    FOR_WRAP(m[0], x) {
      const double w = m[2];
      const double shape[] = {x - w / 2 - 10, 120, x - w / 2, m[1] + 8, x - w / 2 + 6, m[1],
                              x + w / 2 - 6, m[1], x + w / 2, m[1] + 8, x + w / 2 + 10, 120};
      path_poly(cr, shape, 6);
      ink_shape(cr, rgb_hex(0xf0a060), 3, 9);
      cairo_move_to(cr, x - w / 2 + 2, m[1] + 14);
      cairo_line_to(cr, x + w / 2 - 2, m[1] + 14);
      ink_line(cr, rgb_hex(0xc86a48), 3);
    }
  // Rows 102..118 lie above the mesa bases at row 120, so this ridge hides their feet.
  const Ridge front = {110, {3, 2, 2, 1}, {0.1, 2.0, 1.0, 0.0}};
  path_ridge(cr, front, 140, 0);
  ink_shape(cr, rgb_hex(0xb86848), 3, 4);
}

static void far_crystals(cairo_t* cr) {
  FOR_WRAP(300, x) {
    path_ellipse(cr, x, 36, 22, 22);
    ink_shape(cr, rgb_hex(0xffb0e0), 3, 6);
    // Even-odd fill of these two ellipses leaves only the ring band between them.
    path_ellipse(cr, x, 38, 38, 7);
    path_ellipse(cr, x, 38, 30, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    flat_shape(cr, rgb_hex(0xfff0a0), 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  // Each tile call repaints the whole strip from this same constant seed, so all four tiles of the
  // set place the same spires.
  Rng rng = {2024};
  for (int i = 0; i < 14; i++) {
    // Spaced evenly 512 / 14 ≈ 36.6 pixels apart, jittered by up to 8 pixels either way.
    const double cx = i * Strip / 14 + rng.range(-8, 8);
    const double top = rng.range(34, 86), w = rng.range(10, 18);
    FOR_WRAP(cx, x) {
      const double spire[] = {x - w, 128, x - w * 0.6, top + 20, x, top, x + w * 0.6, top + 20,
                              x + w, 128};
      path_poly(cr, spire, 5);
      ink_shape(cr, i & 1 ? rgb_hex(0xb070f0) : rgb_hex(0x8a60e0), 3, 6);
      cairo_move_to(cr, x, top + 6);
      cairo_line_to(cr, x, 120);
      ink_line(cr, rgb_hex(0xe0c0ff), 2);
    }
  }
  const Ridge front = {108, {4, 3, 2, 1}, {0.5, 1.5, 2.5, 0.5}};
  path_ridge(cr, front, 140, 0);
  ink_shape(cr, rgb_hex(0x6040a0), 3, 4);
}

static void far_city(cairo_t* cr) {
  Rng rng = {77};
  for (int i = 0; i < 16; i++) {
    const double cx = i * Strip / 16 + rng.range(-4, 4);
    const double top = rng.range(30, 84), w = rng.range(22, 30);
    // About one building in three gets a broken roof outline instead of a rectangle.
    const int broken = rng.next() % 3 == 0;
    const uint32_t lit = rng.next();
    FOR_WRAP(cx, x) {
      if (broken) {
        const double b[] = {x - w / 2, 128, x - w / 2, top + 10, x - w / 6, top,
                            x + w / 8, top + 14, x + w / 2, top + 6, x + w / 2, 128};
        path_poly(cr, b, 6);
      } else {
        cairo_rectangle(cr, x - w / 2, top, w, 128 - top);
      }
      ink_shape(cr, i & 1 ? rgb_hex(0x7a8aa8) : rgb_hex(0x6a7896), 3, 6);
      for (int row = 0; row < 10; row++)
        for (int col = 0; col < 3; col++) {
          // With top at least 30, at most rows 0..7 fit (top 30: rows 46..116). Row 8 at 126 ends
          // the column loop, as do all later rows, so bits 0..23 of lit are enough.
          const double wy = top + 16 + row * 10;
          if (wy > 118)
            break;
          const int on = (lit >> ((row * 3 + col) % 24)) & 1;
          cairo_rectangle(cr, x - w / 2 + 4 + col * (w - 8) / 3, wy, (w - 8) / 3 - 3, 5);
          set_rgb(cr, on ? rgb_hex(0xffe080) : rgb_hex(0x3a4460));
          cairo_fill(cr);
        }
    }
  }
  const Ridge rubble = {112, {3, 2, 2, 1}, {1.5, 0.5, 2.5, 1.0}};
  path_ridge(cr, rubble, 140, 0);
  ink_shape(cr, rgb_hex(0x58607a), 3, 4);
}

// which % 4 is the tile and which / 4 is the set. Shifting left by tile × w shows x from tile × w
// to (tile + 1) × w, and the cell clip cuts the rest: which 6 shows mesas 256..384.
void paint_far_tile(cairo_t* cr, double w, double, int which) {
  cairo_translate(cr, -(which % 4) * w, 0);
  switch (which / 4) {
    case 0: far_mountains(cr); break;
    case 1: far_mesas(cr); break;
    case 2: far_crystals(cr); break;
    default: far_city(cr); break;
  }
}

static void near_trees(cairo_t* cr) {
  const Ridge hill = {40, {3, 2, 2, 1}, {0.2, 1.0, 2.0, 3.0}};
  path_ridge(cr, hill, 80, 0);
  ink_shape(cr, rgb_hex(0x2a9a50), 3, 4);
  Rng rng = {5};
  for (int i = 0; i < 22; i++) {
    const double cx = i * Strip / 22 + rng.range(-6, 6);
    const double r = rng.range(9, 15), top = rng.range(14, 28);
    const int pine = rng.next() % 3 == 0;
    FOR_WRAP(cx, x) {
      // The trunk is drawn first so the crown covers its top; its 60 rows run down behind the
      // front ridge.
      cairo_rectangle(cr, x - 2, top + r, 4, 60);
      flat_shape(cr, rgb_hex(0x8a5a30), 2);
      if (pine) {
        const double p[] = {x, top - 6, x + r, top + r * 1.8, x - r, top + r * 1.8};
        path_poly(cr, p, 3);
        ink_shape(cr, rgb_hex(0x1e8a58), 2.5, 4);
      } else {
        path_ellipse(cr, x - r * 0.5, top + r * 0.6, r * 0.8, r * 0.8);
        path_ellipse(cr, x + r * 0.5, top + r * 0.7, r * 0.8, r * 0.8);
        path_ellipse(cr, x, top, r, r);
        ink_blob(cr, i & 1 ? rgb_hex(0x50c850) : rgb_hex(0x40b848), 2.5, 4);
      }
    }
  }
  // Base 50 hides the trunk feet along the lower part of the tile.
  const Ridge front = {50, {2, 2, 1, 1}, {2.0, 0.4, 1.4, 0.2}};
  path_ridge(cr, front, 80, 0);
  ink_shape(cr, rgb_hex(0x38a848), 3, 3);
}

static void near_rocks(cairo_t* cr) {
  Rng rng = {9};
  for (int i = 0; i < 9; i++) {
    const double cx = i * Strip / 9 + rng.range(-10, 10);
    const double w = rng.range(24, 40), top = rng.range(12, 30);
    // Cacti fall at i = 1, 4 and 7; the others are rocks.
    const int cactus = i % 3 == 1;
    FOR_WRAP(cx, x) {
      if (cactus) {
        // The trunk comes first, then each arm as an upright plus a horizontal elbow that joins it
        // to the trunk.
        path_rrect(cr, x - 5, top, 10, 64, 5);
        path_rrect(cr, x - 17, top + 14, 8, 20, 4);
        path_rrect(cr, x - 17, top + 28, 16, 7, 3);
        path_rrect(cr, x + 9, top + 8, 8, 18, 4);
        path_rrect(cr, x + 1, top + 22, 16, 7, 3);
        ink_blob(cr, rgb_hex(0x50b850), 2.5, 3);
      } else {
        const double r[] = {x - w, 70, x - w * 0.7, top + 8, x - w * 0.2, top, x + w * 0.5, top + 4,
                            x + w, top + 20, x + w * 1.1, 70};
        path_poly(cr, r, 6);
        ink_shape(cr, rgb_hex(0xd07a50), 3, 7);
        cairo_move_to(cr, x - w * 0.2, top + 6);
        cairo_line_to(cr, x, top + 24);
        ink_line(cr, Ink, 2);
      }
    }
  }
  const Ridge front = {48, {2, 2, 1, 1}, {0.7, 1.7, 2.7, 0.7}};
  path_ridge(cr, front, 80, 0);
  ink_shape(cr, rgb_hex(0xc86840), 3, 3);
}

static void near_domes(cairo_t* cr) {
  Rng rng = {31};
  for (int i = 0; i < 8; i++) {
    const double cx = i * Strip / 8 + rng.range(-8, 8);
    const double r = rng.range(16, 26);
    FOR_WRAP(cx, x) {
      // The antenna is drawn before the dome so the dome covers its foot.
      if (i % 2 == 0) {
        cairo_move_to(cr, x + r * 0.6, 44);
        cairo_line_to(cr, x + r * 0.6, 6);
        ink_line(cr, Ink, 3);
        path_ellipse(cr, x + r * 0.6, 6, 4, 4);
        flat_shape(cr, rgb_hex(0xff4080), 2);
      }
      cairo_new_sub_path(cr);
      // With y pointing down, π to 2π sweeps over the top, giving the upper half-disc resting on
      // row 46.
      cairo_arc(cr, x, 46, r, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      ink_shape(cr, i & 1 ? rgb_hex(0xc0e8ff) : rgb_hex(0xe0d0ff), 3, 5);
      for (int k = -1; k <= 1; k++) {
        path_ellipse(cr, x + k * r * 0.5, 40, 2.5, 2.5);
        flat_shape(cr, rgb_hex(0xfff060), 0);
      }
    }
  }
  const Ridge front = {48, {2, 1, 1, 1}, {0.3, 1.3, 2.3, 0.3}};
  path_ridge(cr, front, 80, 0);
  ink_shape(cr, rgb_hex(0x9050b0), 3, 3);
}

static void near_ruins(cairo_t* cr) {
  Rng rng = {41};
  for (int i = 0; i < 10; i++) {
    const double cx = i * Strip / 10 + rng.range(-6, 6);
    const double w = rng.range(22, 36), top = rng.range(8, 30);
    FOR_WRAP(cx, x) {
      const double wall[] = {x - w / 2, 70, x - w / 2, top + 6, x - w / 4, top,
                             x, top + 10, x + w / 4, top + 4, x + w / 2, top + 16, x + w / 2, 70};
      path_poly(cr, wall, 7);
      ink_shape(cr, i & 1 ? rgb_hex(0x9aa0b0) : rgb_hex(0x8a8ca0), 3, 5);
      for (int k = 0; k < 2; k++) {
        cairo_rectangle(cr, x - w / 2 + 5 + k * w / 2, top + 18, w / 4, 8);
        set_rgb(cr, rgb_hex(0x2a3044));
        cairo_fill(cr);
      }
      // A girder is added on i = 0, 3, 6 and 9.
      if (i % 3 == 0) {
        // a girder sticking out
        cairo_move_to(cr, x + w / 2, top + 20);
        cairo_line_to(cr, x + w / 2 + 14, top + 8);
        outlined_line(cr, rgb_hex(0xe06a40), 3, 6);
      }
    }
  }
  const Ridge rubble = {50, {2, 2, 1, 1}, {0.9, 1.9, 2.9, 0.9}};
  path_ridge(cr, rubble, 80, 0);
  ink_shape(cr, rgb_hex(0x6a6e82), 3, 3);
}

// Picks the tile as paint_far_tile does, for the 128x64 near tiles.
void paint_near_tile(cairo_t* cr, double w, double, int which) {
  cairo_translate(cr, -(which % 4) * w, 0);
  switch (which / 4) {
    case 0: near_trees(cr); break;
    case 1: near_rocks(cr); break;
    case 2: near_domes(cr); break;
    default: near_ruins(cr); break;
  }
}
