// The desktop icon of the installed game, at every size of the hicolor icon
// theme. Each size is drawn afresh from the vectors, not scaled from another
// size: the small ones keep only the tile and the letter, from 48 pixels up
// the tile shows the road running to a dusk horizon, from 64 up a star.
#include <math.h>
#include <stdio.h>
#include <sys/stat.h>

#include "art.h"
#include "faces.h"
#include "kit.h"
#include "writers.h"

static const int icon_sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The tile's sky and the road below the horizon, clipped to the tile.
static void icon_scene(cairo_t* cr, double s, double horizon) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.16, 0.48);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.30, 0.30, 0.72);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.95, 0.55, 0.40);
  cairo_rectangle(cr, 0, 0, s, horizon);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  glow(cr, s / 2, horizon, s * 0.42, rgb_hex(0xffb060), 0.7);

  cairo_rectangle(cr, 0, horizon, s, s - horizon);
  set_rgb(cr, rgb_hex(0x1c2348));
  cairo_fill(cr);
  const double road[] = {s * 0.47, horizon, s * 0.53, horizon, s * 1.05, s, -s * 0.05, s};
  path_poly(cr, road, 4);
  set_rgb(cr, rgb_hex(0x4a4e66));
  cairo_fill(cr);
  // edge lines and the dashes of the middle line, closer together toward the horizon
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, s / 2 + side * s * 0.03, horizon);
    cairo_line_to(cr, s / 2 + side * s * 0.55, s);
    ink_line(cr, rgb_hex(0xe8e8f0), s / 64);
  }
  for (int i = 0; i < 5; i++) {
    const double t0 = pow(0.62, i + 1), t1 = t0 * 0.55;
    const double y0 = horizon + (s - horizon) * t0, y1 = horizon + (s - horizon) * t1;
    const double w0 = s * 0.02 * t0 / 0.62, w1 = s * 0.02 * t1 / 0.62;
    const double dash[] = {s / 2 - w0, y0, s / 2 + w0, y0, s / 2 + w1, y1, s / 2 - w1, y1};
    path_poly(cr, dash, 4);
    set_rgb(cr, rgb_hex(0xffd040));
    cairo_fill(cr);
  }
}

// The gold B with its dark red shadow, centred on (cx, cy), size in pixels.
static void icon_letter(cairo_t* cr, double cx, double cy, double size, double outline) {
  cairo_set_font_face(cr, face_sans_bold());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "B", &ext);
  const double x = cx - ext.x_bearing - ext.width / 2, y = cy - ext.y_bearing - ext.height / 2;
  const double drop = size / 16;
  cairo_move_to(cr, x + drop, y + drop);
  cairo_text_path(cr, "B");
  flat_shape(cr, rgb_hex(0xa02010), outline);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, "B");
  if (outline > 0) {
    flat_shape(cr, rgb_hex(0xffc020), outline);
    // a light band across the top of the letter, as on the title logo
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, "B");
    cairo_clip(cr);
    cairo_rectangle(cr, 0, cy - ext.height * 0.42, cx * 2, ext.height * 0.08);
    set_rgb(cr, White, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    flat_shape(cr, rgb_hex(0xffc020), 0);
  }
}

static void paint_app_icon(cairo_t* cr, double s) {
  const int detailed = s >= 48;
  const double margin = detailed ? s / 16 : 0;
  const double side = s - 2 * margin;
  path_rrect(cr, margin, margin, side, side, side * 0.19);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  if (detailed) {
    cairo_new_path(cr);
    icon_scene(cr, s, margin + side * 0.62);
  } else {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.36, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.10, 0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_restore(cr);
  if (detailed) {
    path_rrect(cr, margin, margin, side, side, side * 0.19);
    ink_line(cr, Ink, s / 40);
    path_rrect(cr, margin + s / 40, margin + s / 40, side - s / 20, side - s / 20, side * 0.17);
    ink_line(cr, White, s / 128);
  }
  icon_letter(cr, s / 2, margin + side * 0.46, side * (detailed ? 0.66 : 0.78),
              detailed ? s / 48 : 0);
  if (s >= 64) {
    path_star(cr, margin + side * 0.82, margin + side * 0.17, side * 0.1, side * 0.04, 4, 0);
    flat_shape(cr, White, s / 128);
  }
}

// dir/NxN/apps/braxel.png for every size. 1 on success.
int make_app_icons(const char* dir) {
  int ok = 1;
  char path[1024];
  mkdir(dir, 0755);
  for (int size : icon_sizes) {
    snprintf(path, sizeof path, "%s/%dx%d", dir, size, size);
    mkdir(path, 0755);
    snprintf(path, sizeof path, "%s/%dx%d/apps", dir, size, size);
    mkdir(path, 0755);
    snprintf(path, sizeof path, "%s/%dx%d/apps/braxel.png", dir, size, size);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    use_fixed_font_options(cr);
    paint_app_icon(cr, size);
    cairo_destroy(cr);
    ok &= write_png(surface, path, 1);
    cairo_surface_destroy(surface);
  }
  return ok;
}
