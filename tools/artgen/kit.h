// The drawing kit every picture of the game is made with: one palette, one
// outline ink, and shapes that are filled flat, shaded once toward the lower
// right (the light comes from the upper left) and outlined.
#pragma once
#include <cairo.h>
#include <stdint.h>

struct Rgb {
  double r, g, b;
};

// The outline colour of every sprite: a very dark blue-violet, not pure black,
// so that it still reads as ink when the game tints a sprite dark.
extern const Rgb Ink;
extern const Rgb White;

Rgb rgb_hex(uint32_t hex);
Rgb mix(Rgb a, Rgb b, double t);
// The one shading step: the same colour in shadow, a little toward violet.
Rgb shaded(Rgb c);
Rgb lighter(Rgb c, double t);

void set_rgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// Shapes. Each builds a closed sub-path on the current path.
void path_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void path_rrect(cairo_t* cr, double x, double y, double w, double h, double r);
// Closed polygon through n points given as x0, y0, x1, y1, ...
void path_poly(cairo_t* cr, const double* xy, int n);
void path_star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
               double turn);

// Paints the current path (and consumes it): flat fill, a shadow crescent on
// the lower right of width `shade` (negative: a share of the shape's size),
// then the outline of width `outline` (0: none).
void ink_shape(cairo_t* cr, Rgb base, double outline, double shade = -1.0);
// As ink_shape, for paths made of overlapping pieces (clouds, puffs): the
// outline goes round the union only.
void ink_blob(cairo_t* cr, Rgb base, double outline, double shade = -1.0);
// Flat fill and outline, no shading (small details, eyes, markings).
void flat_shape(cairo_t* cr, Rgb base, double outline);
// Outline only, for lines and open strokes.
void ink_line(cairo_t* cr, Rgb c, double width);
// An open stroke with a dark outline: the path in Ink at outline_width, then
// in c at width on top.
void outlined_line(cairo_t* cr, Rgb c, double width, double outline_width);

// Warning stripes: paints the current clip in base, then dark bands leaning
// right, pitch apart, between top and bottom, across left..right.
void hazard_stripes(cairo_t* cr, Rgb base, double left, double right, double top, double bottom,
                    double pitch);

// A small highlight on shiny round things, up and to the left.
void glint(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.9);
// A soft radial halo behind bright things (shots, flames).
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A cartoon eye looking at the viewer: white, pupil, and a spark.
void eye(cairo_t* cr, double cx, double cy, double r, Rgb iris, double outline);
// A tapered flame pointing from (x, y) along (dx, dy).
void flame(cairo_t* cr, double x, double y, double dx, double dy, double half_width, Rgb outer,
           Rgb inner);

// Small fixed-seed generator so that every run draws the same details.
struct Rng {
  uint32_t state;
  uint32_t next();
  double unit();                          // 0..1
  double range(double lo, double hi);
};

// Writes text centred on (cx, cy) with the bold sans face (picture labels,
// logo lettering); size in pixels.
void label_text(cairo_t* cr, const char* text, double cx, double cy, double size);
