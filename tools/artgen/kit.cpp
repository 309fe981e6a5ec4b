/*
 * Colour helpers, path builders and painters for the art. The builders add closed sub-paths to
 * cairo's current path, and a painter (ink_shape, ink_blob, flat_shape, ink_line, outlined_line)
 * then consumes that path, so each shape is built and then painted before the next one starts. Rng
 * gives repeatable numbers, and label_text needs open_faces to have run first.
 */
#include "kit.h"

#include <math.h>

#include "faces.h"

const Rgb Ink = {0.09, 0.06, 0.16};
const Rgb White = {1.0, 1.0, 1.0};

Rgb rgb_hex(uint32_t hex) {
  // Splits 0xRRGGBB into 0..1 channels; for example 0xff9a30 gives 1.0, 154/255 ≈ 0.60 and 48/255
  // ≈ 0.19.
  return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shaded(Rgb c) {
  // Each channel is scaled by its own factor and blue is lifted most, so white becomes 0.62, 0.60,
  // 0.76 and black becomes 0.02, 0.02, 0.06.
  return {c.r * 0.60 + 0.02, c.g * 0.58 + 0.02, c.b * 0.70 + 0.06};
}

Rgb lighter(Rgb c, double t) { return mix(c, White, t); }

void set_rgb(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void path_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero or negative radius adds nothing, which also keeps the scale below from being zero.
  if (rx <= 0 || ry <= 0)
    return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The arc is a unit circle drawn under this scale; after the restore the path keeps its
  // transformed points.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void path_rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held to half the width and half the height, so a 108 x 10 bar with r = 5 becomes
  // a capsule.
  if (r * 2 > w)
    r = w / 2;
  if (r * 2 > h)
    r = h / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void path_poly(cairo_t* cr, const double* xy, int n) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; i++)
    cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void path_star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
               double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; i++) {
    // Even steps use r_out and odd steps r_in, each π/points apart, starting straight up when turn
    // is 0; 10 points give 20 vertices.
    const double a = turn + M_PI * i / points - M_PI / 2;
    const double r = (i & 1) ? r_in : r_out;
    cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
  }
  cairo_close_path(cr);
}

void ink_shape(cairo_t* cr, Rgb base, double outline, double shade) {
  // The path is copied and cleared because it is replayed for the clip, the shifted fill and the
  // outline.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  if (shade < 0) {
    double x0, y0, x1, y1;
    cairo_append_path(cr, path);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    // The automatic shade is 16% of the smaller side, held to 1.5..12; an 80 x 60 shape gets 9.6.
    double size = fmin(x1 - x0, y1 - y0);
    shade = size * 0.16;
    if (shade < 1.5)
      shade = 1.5;
    if (shade > 12)
      shade = 12;
  }
  cairo_save(cr);
  cairo_append_path(cr, path);
  // The whole clip is painted in the shadow colour, and then the base fill is moved up and to the
  // left by shade. This leaves the shadow only as a crescent on the lower right.
  cairo_clip(cr);
  set_rgb(cr, shaded(base));
  cairo_paint(cr);
  cairo_translate(cr, -shade, -shade);
  cairo_append_path(cr, path);
  set_rgb(cr, base);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is drawn after the restore so the clip no longer cuts off the outer half of the
  // stroke.
  if (outline > 0) {
    cairo_append_path(cr, path);
    ink_line(cr, Ink, outline);
  }
  cairo_path_destroy(path);
}

void ink_blob(cairo_t* cr, Rgb base, double outline, double shade) {
  // The union is stroked at twice the width first, and the fill then covers the inner half, so
  // only the blob's outer rim shows. The path is appended again because ink_line clears it.
  if (outline > 0) {
    cairo_path_t* path = cairo_copy_path(cr);
    ink_line(cr, Ink, outline * 2);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
  }
  ink_shape(cr, base, 0, shade);
}

void flat_shape(cairo_t* cr, Rgb base, double outline) {
  set_rgb(cr, base);
  if (outline > 0) {
    cairo_fill_preserve(cr);
    ink_line(cr, Ink, outline);
  } else {
    cairo_fill(cr);
  }
}

static void stroke_round(cairo_t* cr, Rgb c, double width) {
  set_rgb(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void ink_line(cairo_t* cr, Rgb c, double width) {
  stroke_round(cr, c, width);
  cairo_new_path(cr);
}

void outlined_line(cairo_t* cr, Rgb c, double width, double outline_width) {
  stroke_round(cr, Ink, outline_width);
  stroke_round(cr, c, width);
  cairo_new_path(cr);
}

void hazard_stripes(cairo_t* cr, Rgb base, double left, double right, double top, double bottom,
                    double pitch) {
  set_rgb(cr, base);
  cairo_paint(cr);
  // Each band slants by its own height, which gives a 45-degree lean.
  const double lean = bottom - top;
  // Bands start at whole multiples of pitch, so the pattern keeps its place.
  for (double x = floor((left - lean) / pitch) * pitch; x < right; x += pitch) {
    // Each band is half a pitch of ink, which leaves the other half in base. With left 0, lean 16
    // and pitch 20, the first band starts at x = -20, so its slanted top still covers the left
    // edge.
    const double band[] = {x, bottom, x + pitch / 2, bottom, x + pitch / 2 + lean, top, x + lean, top};
    path_poly(cr, band, 4);
    flat_shape(cr, Ink, 0);
  }
}

void glint(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The -0.6 radian turn tilts the highlight's long axis up to the right.
  cairo_rotate(cr, -0.6);
  path_ellipse(cr, 0, 0, rx, ry);
  cairo_restore(cr);
  set_rgb(cr, White, alpha);
  cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, p);
  path_ellipse(cr, cx, cy, r, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void eye(cairo_t* cr, double cx, double cy, double r, Rgb iris, double outline) {
  path_ellipse(cr, cx, cy, r, r * 1.1);
  flat_shape(cr, White, outline);
  path_ellipse(cr, cx + r * 0.12, cy + r * 0.12, r * 0.55, r * 0.62);
  flat_shape(cr, iris, 0);
  path_ellipse(cr, cx + r * 0.15, cy + r * 0.16, r * 0.28, r * 0.32);
  flat_shape(cr, Ink, 0);
  path_ellipse(cr, cx - r * 0.12, cy - r * 0.18, r * 0.18, r * 0.18);
  flat_shape(cr, White, 0);
}

void flame(cairo_t* cr, double x, double y, double dx, double dy, double half_width, Rgb outer,
           Rgb inner) {
  const double len = sqrt(dx * dx + dy * dy);
  if (len <= 0)
    return;
  const double nx = -dy / len, ny = dx / len;
  // Layer 1 repeats the flame at 0.55 of its length and width in inner, which puts a core inside
  // the outer flame near the base.
  for (int layer = 0; layer < 2; layer++) {
    const double k = layer ? 0.55 : 1.0;
    const double w = half_width * k;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + nx * w, y + ny * w);
    cairo_curve_to(cr, x + nx * w + dx * 0.4 * k, y + ny * w + dy * 0.4 * k,
                   x + dx * 0.8 * k + nx * w * 0.3, y + dy * 0.8 * k + ny * w * 0.3,
                   x + dx * k, y + dy * k);
    cairo_curve_to(cr, x + dx * 0.8 * k - nx * w * 0.3, y + dy * 0.8 * k - ny * w * 0.3,
                   x - nx * w + dx * 0.4 * k, y - ny * w + dy * 0.4 * k, x - nx * w, y - ny * w);
    cairo_close_path(cr);
    if (layer == 0)
      flat_shape(cr, outer, 0);
    else
      flat_shape(cr, inner, 0);
  }
}

uint32_t Rng::next() {
  // A linear congruential step that wraps modulo 2^32; dropping the 8 fastest-repeating low bits
  // leaves 24 bits.
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// next() already returns 24 bits, so dividing by 2^24 - 1 gives 0 to 1 inclusive.
double Rng::unit() { return (next() & 0xFFFFFF) / 16777215.0; }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

void label_text(cairo_t* cr, const char* text, double cx, double cy, double size) {
  cairo_set_font_face(cr, face_sans_bold());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // The ink box is centred rather than the advance, so the middle of the visible letters sits on
  // (cx, cy).
  cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
  cairo_show_text(cr, text);
}
