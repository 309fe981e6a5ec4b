// Screen mock-ups for the contact sheet: the title screen and a moment of
// stage 0, composed with the positions, depths, tints and the camera the
// game uses, so that sizes and colours can be judged as a player sees them.
#include <math.h>
#include <string.h>

#include <algorithm>

#include "contact.h"
#include "kit.h"

// Draws picture pic with its centre at (cx, cy), w x h pixels, each colour
// multiplied by tint (the way the game modulates a texture).
static void tinted(cairo_t* cr, cairo_surface_t* pic, double cx, double cy, double w, double h,
                   Rgb tint, double alpha) {
  double x0, y0, x1, y1;
  // The picture is read through a mapped image, a tinted ARGB32 copy is written, and that copy is
  // painted scaled into the w x h box around (cx, cy).
  cairo_surface_t* img = cairo_surface_map_to_image(pic, nullptr);
  const int iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
  cairo_surface_flush(img);
  // Other formats carry no alpha byte, so their pixels count as opaque.
  const int has_alpha = cairo_image_surface_get_format(img) == CAIRO_FORMAT_ARGB32;
  for (int y = 0; y < ih; y++) {
    const uint32_t* src = (const uint32_t*)(cairo_image_surface_get_data(img) +
                                            y * cairo_image_surface_get_stride(img));
    uint32_t* dst = (uint32_t*)(cairo_image_surface_get_data(copy) +
                                y * cairo_image_surface_get_stride(copy));
    for (int x = 0; x < iw; x++) {
      const uint32_t p = src[x];
      // cairo stores ARGB32 premultiplied, so the colour channels are scaled by alpha too. A white
      // opaque pixel with tint 0.4, 0.9, 0.9 and alpha 0.9 becomes a = 229, r = 91, g = b = 206.
      const double a = (has_alpha ? (p >> 24) : 255) * alpha;
      const double r = ((p >> 16) & 255) * tint.r * alpha, g = ((p >> 8) & 255) * tint.g * alpha,
                   b = (p & 255) * tint.b * alpha;
      dst[x] = ((uint32_t)a << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
    }
  }
  // This tells cairo that the raw bytes changed before the copy is used as a source.
  cairo_surface_mark_dirty(copy);
  cairo_surface_unmap_image(pic, img);
  x0 = cx - w / 2;
  y0 = cy - h / 2;
  // Here x1 and y1 are texel-to-pixel scale factors, not corners.
  x1 = w / iw;
  y1 = h / ih;
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_scale(cr, x1, y1);
  cairo_set_source_surface(cr, copy, 0, 0);
  // Nearest filtering keeps each texel a hard-edged block when it is enlarged.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(copy);
}

static void slot_quad(cairo_t* cr, int slot, double cx, double cy, double w, double h, Rgb tint,
                      double alpha) {
  int pw, ph;
  // A missing slot draws nothing, and the returned surface is destroyed here after use.
  cairo_surface_t* pic = slot_picture(slot, &pw, &ph);
  if (!pic)
    return;
  tinted(cr, pic, cx, cy, w, h, tint, alpha);
  cairo_surface_destroy(pic);
}

// Text as the game draws it: glyph quads of 2 x size, touching, from the
// centre of the first glyph. Overlay units are two pixels each at depth 120.
static void text(cairo_t* cr, int large, const char* s, double x, double y, double size, Rgb tint,
                 double alpha) {
  const MadeSheet* m = font_sheet(large);
  for (int i = 0; s[i]; i++) {
    // The sheets start at code 32. The unsigned char cast keeps a byte such as 0x8A at cell 106
    // instead of going negative.
    const int k = (unsigned char)s[i] - 32;
    int gx, gy;
    cell_origin(m->spec, k, &gx, &gy);
    cairo_surface_t* g =
        cairo_surface_create_for_rectangle(m->surface, gx, gy, m->spec.cell_w, m->spec.cell_h);
    // Overlay units become two pixels each around the screen centre. "Press START " at x = -40
    // with size 4 puts the first glyph's centre at 240, the next one 16 pixels on, and each glyph
    // 16 pixels square.
    tinted(cr, g, 320 + (x + 2 * size * i) * 2, 240 + (y - 240) * 2, size * 4, size * 4, tint,
           alpha);
    cairo_surface_destroy(g);
  }
}

void draw_title_mockup(cairo_t* cr, double ox, double oy) {
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_rectangle(cr, 0, 0, 640, 480);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // picture and logo at depth 480 and 400: 0.5 and 0.6 pixels per unit
  slot_quad(cr, 224, 320, 240, 512, 512, {0.3, 0.3, 0.3}, 1);
  // The logo's centre moves from 240 toward 144 by the 0.6 factor: 240 - 96 x 0.6 = 182.4.
  slot_quad(cr, 229, 320, 240 + (144 - 240) * 0.6, 512 * 0.6, 256 * 0.6, White, 1);
  text(cr, 0, "Press START ", -40, 280, 4, White, 1);
  text(cr, 1, "RIMO", -24, 320, 8, {0.4, 0.9, 0.9}, 0.9);
  cairo_restore(cr);
}

// The play camera with the hero on the ground: eye at height 280, looking up
// a little (the line of sight rises 840 units over 9600).
static void project(double x, double y, double z, double* sx, double* sy, double* scale) {
  // The view is tilted by this pitch about the horizontal axis and then divided by depth with a
  // focal length of 240 pixels. y grows downward, so the floor point (0, 480, 240) lands near
  // (320, 478) at scale 1.08.
  const double p = atan2(840.0, 9600.0);
  const double dy = y - 280;
  const double yv = dy * cos(p) + z * sin(p), zv = z * cos(p) - dy * sin(p);
  *scale = 240 / zv;
  *sx = 320 + x * *scale;
  *sy = 240 + yv * *scale;
}

static void world_quad(cairo_t* cr, int slot, double x, double y, double z, double hw, double hh,
                       Rgb tint) {
  double sx, sy, k;
  project(x, y, z, &sx, &sy, &k);
  // Half sizes are in world units, so the picture shrinks with the scale projected at its centre.
  slot_quad(cr, slot, sx, sy, 2 * hw * k, 2 * hh * k, tint, 1);
}

static void ground(cairo_t* cr) {
  const Rgb colour = {0.2, 0.8, 0.3};
  int tw, th;
  cairo_surface_t* tex = slot_picture(128, &tw, &th);
  cairo_surface_t* img = cairo_surface_map_to_image(tex, nullptr);
  cairo_surface_flush(img);
  // The floor starts at depth 172 and 2048 units left of centre, and each texel of slot 128
  // becomes a 64-unit square.
  const double z0 = 236 - 64, x0 = -2048;
  // flanks in the darker shade
  const double flank[][6] = {{2048, z0, 2048, z0 + 4096, 6144, z0 + 4096},
                             {-2048, z0, -6144, z0 + 4096, -2048, z0 + 4096}};
  // Two triangles widen the floor beyond the tiled strip on each side, in 75% of the floor colour.
  for (const auto& f : flank) {
    double ax, ay, bx, by, cx, cy, k;
    project(f[0], 480, f[1], &ax, &ay, &k);
    project(f[2], 480, f[3], &bx, &by, &k);
    project(f[4], 480, f[5], &cx, &cy, &k);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    cairo_close_path(cr);
    set_rgb(cr, {colour.r * 0.75, colour.g * 0.75, colour.b * 0.75});
    cairo_fill(cr);
  }
  for (int j = 0; j < th; j++)
    for (int i = 0; i < tw; i++) {
      const uint32_t p = ((const uint32_t*)(cairo_image_surface_get_data(img) +
                                            j * cairo_image_surface_get_stride(img)))[i];
      const double v[3] = {((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0};
      const double xa = x0 + i * 64, za = z0 + j * 64;
      double pts[8], k;
      project(xa, 480, za, &pts[0], &pts[1], &k);
      project(xa + 64, 480, za, &pts[2], &pts[3], &k);
      project(xa + 64, 480, za + 64, &pts[4], &pts[5], &k);
      project(xa, 480, za + 64, &pts[6], &pts[7], &k);
      path_poly(cr, pts, 4);
      // Each texel's colour is multiplied by the green floor colour.
      cairo_set_source_rgb(cr, v[0] * colour.r, v[1] * colour.g, v[2] * colour.b);
      cairo_fill_preserve(cr);
      // A thin stroke in the same colour covers the anti-aliased seams between neighbouring quads.
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  cairo_surface_unmap_image(tex, img);
  cairo_surface_destroy(tex);
}

// Each entry holds a picture slot, a world position, a half width and half height in world units,
// and a tint.
struct MockSprite {
  int slot;
  double x, y, z, hw, hh;
  Rgb tint;
};

// The entries run from far to near by z, so nearer sprites are painted over farther ones.
static const MockSprite scene[] = {
    {93, 900, -900, 5200, 128, 128, White},
    {81, -500, -100, 3600, 64, 64, {0.4, 0.4, 0.4}},
    {91, 700, 80, 3000, 64, 64, White},
    {74, 1200, 224, 2700, 128, 128, White},
    {79, -600, 140, 2200, 64, 64, White},
    {61, 450, 260, 1900, 64, 64, White},
    {72, -950, 352, 1600, 64, 64, White},
    {13, 320, 240, 1200, 32, 32, White},
    {1, -220, 300, 900, 32, 32, White},
    {11, 60, 420, 700, 80, 48, White},
    {48, 60, 400, 240, 64, 64, White},
};

void draw_play_mockup(cairo_t* cr, double ox, double oy) {
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_rectangle(cr, 0, 0, 640, 480);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // Drawing goes back to front: slot 144 farthest, then two rows of four cycling pictures, the
  // floor, the sprites and finally the text.
  world_quad(cr, 144, 0, -3840, 6720, 11520, 4608, White);
  for (int i = 0; i < 6; i++) {
    // k steps through -254, -126, 2, 130, 258 and 386, so with the factor 24 the first row's
    // centres run from x = -6096 to 9264.
    const double k = -254 + 128 * i;
    world_quad(cr, 160 + i % 4, 24 * k, -864, 5760, 1536, 1536, White);
  }
  for (int i = 0; i < 6; i++) {
    const double k = -254 + 128 * i;
    world_quad(cr, 192 + i % 4, 20 * k, 40, 4800, 1280, 640, White);
  }
  ground(cr);
  for (const MockSprite& s : scene) {
    double sx, sy, k;
    // Each sprite gets a dark ellipse on the floor beneath it, 12% as tall as it is wide.
    project(s.x, 472, s.z, &sx, &sy, &k);
    path_ellipse(cr, sx, sy, s.hw * k, s.hw * k * 0.12);
    set_rgb(cr, {0.2, 0.2, 0.2}, 0.8);
    cairo_fill(cr);
    if (s.slot == 11) {
      // the shot's glow disc, one step further on
      double gx, gy, gk;
      project(s.x, s.y, s.z + 100, &gx, &gy, &gk);
      path_ellipse(cr, gx, gy, s.hw * gk, s.hh * gk);
      set_rgb(cr, {1.0, 0.4, 0.2});
      cairo_fill(cr);
    }
    world_quad(cr, s.slot, s.x, s.y, s.z, s.hw, s.hh, s.tint);
  }
  text(cr, 1, "First Stage  ", -96, 188, 8, White, 1);
  text(cr, 1, "Break A Leg!", -92, 216, 8, {0.99, 0.99, 0.3}, 0.99);
  text(cr, 0, "SCORE 00012300", -64, 128, 4, {0.4, 0.9, 0.9}, 0.9);
  text(cr, 0, "Lv.01", 120, 128, 4, {0.1, 0.9, 0.2}, 0.9);
  // Byte 0x8A draws the life icon twice.
  text(cr, 0, "LEFT \x8a\x8a", -144, 352, 4, {0.1, 0.9, 0.2}, 0.9);
  text(cr, 0, "COIN 05", -24, 352, 4, White, 1);
  text(cr, 0, "59fps", 112, 352, 4, {0.9, 0.2, 0.1}, 0.9);
  cairo_restore(cr);
}
