// Title pictures, logos, the ranking backdrop and the window icon. The title
// screen dims its picture to 30 % and puts the logo over the sky (screen rows
// 105 to 260) and the texts over the road (rows 320 and 400), so the pictures
// keep those areas calm and the action at the sides.
#include <math.h>

#include "art.h"
#include "faces.h"
#include "kit.h"

// Paints a sprite painter's picture at (x, y) (its centre) and scale.
static void sprite(cairo_t* cr, Painter p, int variant, double cell_w, double cell_h, double x,
                   double y, double scale) {
  cairo_save(cr);
  // Moves the origin to the cell's top-left corner so that the scaled cell is centred on (x, y); a
  // 128 cell at scale 0.5 drawn at (430, 110) starts at (398, 78).
  cairo_translate(cr, x - cell_w * scale / 2, y - cell_h * scale / 2);
  cairo_scale(cr, scale, scale);
  p(cr, cell_w, cell_h, variant);
  cairo_restore(cr);
}

static void vertical_gradient(cairo_t* cr, double y0, double y1, double w, const uint32_t* stops,
                              int n) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (int i = 0; i < n; i++) {
    const Rgb c = rgb_hex(stops[i]);
    // The stops are evenly spaced at i / (n - 1), so five stops sit at 0, 0.25, 0.5, 0.75 and 1.
    // The function needs at least two stops.
    cairo_pattern_add_color_stop_rgb(p, (double)i / (n - 1), c.r, c.g, c.b);
  }
  cairo_rectangle(cr, 0, y0, w, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A chequered floor in perspective from the horizon down to the bottom edge.
static void chequer_floor(cairo_t* cr, double w, double horizon, double bottom, Rgb a, Rgb b,
                          double scroll) {
  // Perspective with the eye 60 units above the floor: a depth z appears 10 * focal / z pixels
  // below the horizon. For a width of 512 the focal length is 460.8, so z = 30 lands 153.6 pixels
  // down. Each row is 24 units deep, starts at depth 6 and moves nearer as scroll grows.
  const double eye = 60.0, focal = w * 0.9;
  for (int row = 0; row < 60; row++) {
    const double z0 = 6.0 + row * 24 - scroll, z1 = z0 + 24;
    // Rows that scroll has pushed to a depth of 1 or less are skipped, which also keeps z0 away
    // from zero and negative values.
    if (z0 <= 1)
      continue;
    const double y0 = horizon + eye * focal / z1 / 6, y1 = horizon + eye * focal / z0 / 6;
    // The row's far edge is already below the bottom edge, so the whole row is off the picture.
    if (y0 > bottom)
      continue;
    // Eighty columns of 24 units cover 960 units on each side of the centre line, which is wide
    // enough for the near rows to reach past both edges.
    for (int col = -40; col < 40; col++) {
      const double x0 = col * 24.0, x1 = x0 + 24;
      // The near edge (z0) sits at the lower y1 and the far edge at y0. x uses the same focal / z
      // / 6 factor, so the column lines meet at w / 2 on the horizon.
      const double quad[] = {w / 2 + x0 * focal / z0 / 6, y1, w / 2 + x1 * focal / z0 / 6, y1,
                             w / 2 + x1 * focal / z1 / 6, y0, w / 2 + x0 * focal / z1 / 6, y0};
      path_poly(cr, quad, 4);
      // Alternating the parity of row + col gives the chequer pattern.
      set_rgb(cr, ((row + col) & 1) ? a : b);
      cairo_fill(cr);
    }
  }
}

static void ridge_band(cairo_t* cr, double w, double base, double amp, uint32_t colour,
                       double phase) {
  cairo_move_to(cr, 0, base + 60);
  // The hill line is sampled every 4 pixels. Its height is amp times two rectified sines weighted
  // 0.6 and 0.4, so it peaks at amp.
  for (double x = 0; x <= w; x += 4)
    cairo_line_to(cr, x, base - amp * (0.6 * fabs(sin(x * 0.021 + phase)) +
                                       0.4 * fabs(sin(x * 0.053 + phase * 2))));
  // The band closes 60 pixels below base, so its lower part is hidden under whatever is painted
  // after it.
  cairo_line_to(cr, w, base + 60);
  cairo_close_path(cr);
  ink_shape(cr, rgb_hex(colour), 3, 8);
}

void paint_title(cairo_t* cr, double w, double h, int) {
  static const uint32_t sky[] = {0x0c2070, 0x2058d0, 0x40a8f0, 0xa8e4ff, 0xffe8c0};
  // The layers are painted back to front. The sky stops at y 300, where the floor's horizon
  // starts, and the ridge bottoms (340 and 356) are covered by the floor painted after them.
  vertical_gradient(cr, 0, 300, w, sky, 5);
  // The glow goes down first, and the sun's disc is painted over it at the same centre.
  glow(cr, 110, 262, 90, rgb_hex(0xfff0a0), 0.9);
  path_ellipse(cr, 110, 262, 42, 42);
  flat_shape(cr, rgb_hex(0xfff8d0), 0);
  // The far ridge is pale and tall, and the near one is greener and lower.
  ridge_band(cr, w, 280, 60, 0x7aa0d8, 0.4);
  ridge_band(cr, w, 296, 26, 0x3a9a70, 1.7);
  chequer_floor(cr, w, 300, h, rgb_hex(0x40c050), rgb_hex(0xb0f080), 0);
  // enemies over the horizon and a dragon coiling in the sky
  sprite(cr, paint_dragon_head, 0, 128, 128, 430, 110, 0.9);
  // The body pieces shrink and rise toward the left, so the dragon trails off into the sky behind
  // its head.
  sprite(cr, paint_dragon_body, 0, 128, 128, 360, 70, 0.55);
  sprite(cr, paint_dragon_part, 2, 64, 64, 300, 60, 0.8);
  sprite(cr, paint_dragon_body, 0, 128, 128, 250, 52, 0.45);
  sprite(cr, paint_dragon_part, 0, 64, 64, 196, 56, 0.8);
  sprite(cr, paint_swooper, 0, 128, 128, 70, 150, 0.6);
  sprite(cr, paint_hoverer, 0, 128, 128, 150, 200, 0.4);
  sprite(cr, paint_enemy_shot, 1, 64, 64, 210, 250, 0.5);
  sprite(cr, paint_obstacle, 0, 128, 128, 60, 360, 0.8);
  sprite(cr, paint_obstacle, 2, 128, 128, 470, 330, 0.45);
  // the hero, big in the foreground on the right, firing down the road
  sprite(cr, paint_player_shot, 0, 64, 64, 392, 292, 0.7);
  sprite(cr, paint_player_shot, 0, 64, 64, 368, 270, 0.45);
  // At scale 1.6 the 128 cell becomes about 205 pixels, centred at (430, 400) on the right of the
  // road.
  sprite(cr, paint_player, 4, 128, 128, 430, 400, 1.6);
}

void paint_night_title(cairo_t* cr, double w, double h, int) {
  static const uint32_t sky[] = {0x040616, 0x0c1a48, 0x2a3c88, 0x6a70c0};
  vertical_gradient(cr, 0, 160, w, sky, 4);
  // The stars, and the confetti in paint_ranking, come from a fixed seed.
  Rng rng = {99};
  for (int i = 0; i < 60; i++) {
    // Stars stay within rows 0 to 140; any that fall where the buildings stand are covered by
    // them.
    const double x = rng.range(0, w), y = rng.range(0, 140), r = rng.range(0.6, 1.6);
    path_ellipse(cr, x, y, r, r);
    set_rgb(cr, White, rng.range(0.5, 1.0));
    cairo_fill(cr);
  }
  // crescent moon: the disc less a second disc
  cairo_save(cr);
  // With the even-odd rule, the clip is the whole canvas except the disc at (206, 40). Filling the
  // larger disc then leaves a crescent.
  cairo_rectangle(cr, 0, 0, w, h);
  path_ellipse(cr, 206, 40, 18, 18);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  path_ellipse(cr, 196, 46, 22, 22);
  flat_shape(cr, rgb_hex(0xfff4c0), 2);
  cairo_restore(cr);
  // skyline
  for (int i = 0; i < 14; i++) {
    // Buildings are 17 wide at a 19-pixel pitch, leaving 2-pixel gaps. Their tops vary by (i * 37)
    // % 30; for example i = 1 gives 7, so the top is at 117.
    const double x = i * 19.0 - 4, top = 110 + ((i * 37) % 30);
    cairo_rectangle(cr, x, top, 17, 60);
    ink_shape(cr, rgb_hex(0x28305a), 2, 3);
    for (int k = 0; k < 4; k++)
      if ((i + k) % 3) {
        cairo_rectangle(cr, x + 4 + (k & 1) * 6, top + 6 + k * 9, 3, 4);
        set_rgb(cr, rgb_hex(0xffd860));
        cairo_fill(cr);
      }
  }
  // The floor's horizon at 160 meets the sky gradient, and because the floor is painted last it
  // covers the building bottoms (top + 60, at least 170).
  chequer_floor(cr, w, 160, h, rgb_hex(0x2040a0), rgb_hex(0x5080e0), 0);
  sprite(cr, paint_hoverer, 1, 128, 128, 30, 36, 0.35);
  sprite(cr, paint_wave_flyer, 0, 128, 128, 30, 120, 0.3);
  sprite(cr, paint_player, 6, 128, 128, 200, 198, 0.8);
}

void paint_ranking(cairo_t* cr, double w, double h, int) {
  cairo_pattern_t* bg = cairo_pattern_create_radial(w / 2, h * 0.55, 20, w / 2, h * 0.55, w * 0.75);
  cairo_pattern_add_color_stop_rgb(bg, 0, 0.45, 0.20, 0.70);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.06, 0.04, 0.20);
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);
  for (int i = 0; i < 24; i++) {
    // Each ray takes half of its 2π / 24 slot, so rays and gaps alternate. The rays are w long and
    // 8 % opaque.
    const double a0 = i * 2 * M_PI / 24, a1 = a0 + M_PI / 24;
    cairo_move_to(cr, w / 2, h * 0.55);
    cairo_line_to(cr, w / 2 + cos(a0) * w, h * 0.55 + sin(a0) * w);
    cairo_line_to(cr, w / 2 + cos(a1) * w, h * 0.55 + sin(a1) * w);
    cairo_close_path(cr);
    set_rgb(cr, rgb_hex(0xffe0ff), 0.08);
    cairo_fill(cr);
  }
  Rng rng = {11};
  static const uint32_t confetti[] = {0xff5060, 0xffd030, 0x40e0ff, 0x60f070, 0xff80e0};
  // Seventy 10 × 4 rectangles at random places and angles. Their colours cycle through the five
  // entries in order.
  for (int i = 0; i < 70; i++) {
    cairo_save(cr);
    cairo_translate(cr, rng.range(0, w), rng.range(0, h));
    cairo_rotate(cr, rng.range(0, M_PI));
    cairo_rectangle(cr, -5, -2, 10, 4);
    set_rgb(cr, rgb_hex(confetti[i % 5]));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // podium
  static const double steps[3][3] = {{256, 380, 1}, {156, 410, 2}, {356, 430, 3}};
  for (const auto& s : steps) {
    // The height reaches 10 past the bottom edge, so the lower rounded corners fall outside the
    // picture.
    path_rrect(cr, s[0] - 50, s[1], 100, h - s[1] + 10, 6);
    ink_shape(cr, rgb_hex(0xe8e0ff), 4, 10);
    char digit[2] = {(char)('0' + (int)s[2]), 0};
    set_rgb(cr, rgb_hex(0x8060c0));
    label_text(cr, digit, s[0], s[1] + 36, 40);
  }
  // the cup
  const Rgb gold = rgb_hex(0xffd040);
  for (double s = -1; s <= 1; s += 2) {
    cairo_new_sub_path(cr);
    // For s = -1 and +1 the handle centres are 186 and 326. The outer circle runs one way and the
    // inner circle the other, so the winding fill leaves a hole and the handle is a ring.
    cairo_arc(cr, 256 + s * 70, 220, 30, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 256 + s * 70, 220, 18, 2 * M_PI, 0);
    ink_shape(cr, gold, 5, 6);
  }
  // The bowl is painted after the handles and covers their inner halves.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 176, 160);
  cairo_line_to(cr, 336, 160);
  cairo_curve_to(cr, 336, 250, 300, 290, 256, 296);
  cairo_curve_to(cr, 212, 290, 176, 250, 176, 160);
  cairo_close_path(cr);
  ink_shape(cr, gold, 6, 18);
  // The stem joins the bowl's bottom at 296, and the base overlaps the stem's lower end at 330.
  path_rrect(cr, 242, 292, 28, 40, 4);
  ink_shape(cr, gold, 5);
  path_rrect(cr, 206, 330, 100, 44, 8);
  ink_shape(cr, rgb_hex(0x8a5a30), 5);
  path_star(cr, 256, 218, 34, 15, 5, 0);
  ink_shape(cr, White, 4);
  glint(cr, 204, 186, 12, 6);
  // laurels on two curved stems
  for (double s = -1; s <= 1; s += 2) {
    // The stems are arcs of the ellipse with radii 150 and 110 around (256, 250). They start 0.45
    // radians from straight down and go up each side: clockwise on the right, counter-clockwise on
    // the left.
    const double from = M_PI / 2 + s * 0.45, to = M_PI / 2 + s * 1.95;
    cairo_save(cr);
    cairo_translate(cr, 256, 250);
    cairo_scale(cr, 150, 110);
    if (s > 0)
      cairo_arc(cr, 0, 0, 1, from, to);
    else
      cairo_arc_negative(cr, 0, 0, 1, from, to);
    // The path keeps its ellipse shape after restore, but it is stroked with the plain transform,
    // so the 5-unit line is not stretched.
    cairo_restore(cr);
    ink_line(cr, rgb_hex(0x2a7a3a), 5);
    for (int i = 0; i < 6; i++) {
      // Leaves sit 0.5 to 1.9 radians from straight down, 0.28 apart, on the same ellipse. The
      // added π on the left makes them point the same way as on the right.
      const double a = M_PI / 2 + s * (0.5 + i * 0.28);
      cairo_save(cr);
      cairo_translate(cr, 256 + cos(a) * 150, 250 + sin(a) * 110);
      cairo_rotate(cr, a + (s > 0 ? 0 : M_PI));
      path_ellipse(cr, 0, 0, 16, 7);
      ink_shape(cr, rgb_hex(0x60d060), 3);
      cairo_restore(cr);
    }
  }
}

// The logo: "BRAXEL" in heavy slanted letters on a ribbon. The night logo
// goes with the night title picture.
void paint_logo(cairo_t* cr, double w, double h, int night) {
  const Rgb ribbon = night ? rgb_hex(0x9030c0) : rgb_hex(0x1840b0);
  const Rgb edge = night ? rgb_hex(0x60f0ff) : rgb_hex(0xffe060);
  // A slanted quadrilateral that runs from (22, 34) to (w - 4, 22) along the top, and from (4,
  // 112) to (w - 22, 100) along the bottom.
  const double band[] = {22, 34, w - 4, 22, w - 22, 100, 4, 112};
  path_poly(cr, band, 4);
  ink_shape(cr, ribbon, 5, 8);
  cairo_move_to(cr, 24, 42);
  cairo_line_to(cr, w - 10, 30);
  ink_line(cr, edge, 3);
  cairo_save(cr);
  cairo_matrix_t shear;
  // The shear maps x to x - 0.22 y + 0.121 h. The offset cancels at y = 0.55 h, so letters at that
  // height stay in place while the tops lean right.
  cairo_matrix_init(&shear, 1, 0, -0.22, 1, h * 0.22 * 0.55, 0);
  cairo_transform(cr, &shear);
  cairo_set_font_face(cr, face_sans_bold());
  use_fixed_font_options(cr);
  cairo_set_font_size(cr, 64);
  const char* name = "BRAXEL";
  cairo_text_extents_t ext;
  cairo_text_extents(cr, name, &ext);
  // The text is measured at size 64 and then scaled across to fill w - 12, leaving 6 pixels on
  // each side. It is also drawn 1.3 times taller.
  const double sx = (w - 12) / ext.x_advance;
  cairo_translate(cr, 6, 0);
  cairo_scale(cr, sx, 1.3);
  const double base = 76;
  // extrusion toward the lower right
  for (int i = 6; i >= 1; i--) {
    cairo_move_to(cr, i * 1.0, base + i);
    cairo_text_path(cr, name);
  }
  set_rgb(cr, night ? rgb_hex(0x302080) : rgb_hex(0xa02010));
  cairo_fill(cr);
  cairo_move_to(cr, 0, base);
  cairo_text_path(cr, name);
  // A copy of the outline is kept so that the face can be filled and then clipped to after the
  // outline stroke has been drawn.
  cairo_path_t* letters = cairo_copy_path(cr);
  ink_line(cr, Ink, 7);
  cairo_append_path(cr, letters);
  // The gradient spans the 48 units above the baseline.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, base - 48, 0, base);
  const uint32_t top = night ? 0xe0ffff : 0xfff8b0;
  const uint32_t mid = night ? 0x60d0ff : 0xffc020;
  const uint32_t low = night ? 0x6060ff : 0xff5020;
  cairo_pattern_add_color_stop_rgb(fill, 0, rgb_hex(top).r, rgb_hex(top).g, rgb_hex(top).b);
  cairo_pattern_add_color_stop_rgb(fill, 0.5, rgb_hex(mid).r, rgb_hex(mid).g, rgb_hex(mid).b);
  cairo_pattern_add_color_stop_rgb(fill, 1, rgb_hex(low).r, rgb_hex(low).g, rgb_hex(low).b);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // a light line across the upper half of every letter
  cairo_append_path(cr, letters);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, base - 40, w, 4);
  set_rgb(cr, White, 0.8);
  cairo_fill(cr);
  cairo_path_destroy(letters);
  // Restoring also removes the letter clip and the shear before the star and moon are drawn.
  cairo_restore(cr);
  path_star(cr, w - 20, 20, 14, 5, 4, 0);
  flat_shape(cr, White, 2);
  if (night) {
    path_ellipse(cr, 22, 22, 12, 12);
    flat_shape(cr, rgb_hex(0xfff4c0), 2.5);
    path_ellipse(cr, 28, 18, 10, 10);
    set_rgb(cr, ribbon);
    // CLEAR makes the pixels under the offset disc transparent, cutting the crescent out of the
    // moon. The OVER operator is set back afterwards.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
}

void paint_icon(cairo_t* cr, double w, double h, int) {
  // The dark fill first makes the corners outside the rounded rectangle opaque.
  cairo_set_source_rgb(cr, 0.05, 0.10, 0.35);
  cairo_paint(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.36, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.10, 0.35);
  path_rrect(cr, 1, 1, w - 2, h - 2, 6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, rgb_hex(0xa02010));
  // The red B is drawn 1.5 pixels right and down, under the gold one, as its shadow.
  label_text(cr, "B", w / 2 + 1.5, h / 2 + 1.5, 24);
  set_rgb(cr, rgb_hex(0xffc020));
  label_text(cr, "B", w / 2, h / 2, 24);
}
