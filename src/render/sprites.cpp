/*
 * Draws the game's immediate-mode primitives with fixed-function OpenGL, each wrapping its
 * vertices in a pushed and popped model-view matrix where it moves them. Textured quads have
 * texturing switched on by begin_quad_run and off by end_quad_run, and draw_quad and draw_glyphs
 * bracket their quads that way. Texel insets come from the sizes upload_texture records, and glyph
 * textures from the font tables load_textures fills. Disc vertices come from trig_sin and
 * trig_cos, and shadow vertices from the shape ring table.
 */
#include "render/sprites.h"

#include <GL/gl.h>

#include <cmath>

#include "render/gl_float.h"
#include "render/shapes.h"
#include "render/texture.h"
#include "render/trig.h"

// The disc's angle step divides 6.28, not a full turn.
static const double DiscTurn = 6.28;
// Shadows lean one degree short of flat, their far edge dipping toward the ground.
static const double ShadowTilt = 89.0;
static const double ShadowGrey = 0.2;
static const double ShadowAlpha = 0.8;

// One corner of the local -1..1 square; its signs give both the vertex and which texture edge it
// samples.
struct QuadCorner {
  double x;
  double y;
};

// Clockwise on screen (y grows downward) for an unmirrored quad...
static const QuadCorner plain_corners[4] = {
    {-1.0, -1.0},
    {1.0, -1.0},
    {1.0, 1.0},
    {-1.0, 1.0},
};
// ...and the reverse order, which a single mirrored axis turns clockwise again.
static const QuadCorner mirrored_corners[4] = {
    {-1.0, -1.0},
    {-1.0, 1.0},
    {1.0, 1.0},
    {1.0, -1.0},
};

// The colour stays current in GL after the call, so a later draw that sets none inherits it.
static void set_colour(const Rgba* c) { glColor4d(c->r, c->g, c->b, c->a); }

int draw_quad_in_run(double x, double y, double z, double scale_x, double scale_y, double angle,
                     const Rgba* tint, unsigned int texture) {
  // Returning before glPushMatrix leaves the matrix and texture binding untouched, so an unloaded
  // slot (name 0) is simply skipped.
  if (texture == 0)
    return 0;
  glPushMatrix();
  glTranslated(x, y, z);
  glRotated(angle, 0.0, 0.0, 1.0);
  glScaled(scale_x, scale_y, 1.0);
  set_colour(tint);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Inset by half a texel so that filtering never reaches past the cell edge.
  int w = 0;
  int h = 0;
  texture_size(texture, &w, &h);
  // For a 64-texel-wide cell du is 0.5/64 = 0.0078125, so s runs 0.0078125..0.9921875; sizes
  // unknown to texture_size give 0 and no inset.
  const double du = w > 0 ? 0.5 / w : 0.0;
  const double dv = h > 0 ? 0.5 / h : 0.0;
  // Exactly one negative scale (product below zero, say -1 x 1) flips the winding, so the reversed
  // corner list restores it; two negatives cancel and keep the plain list.
  const QuadCorner* corners = scale_x * scale_y >= 0.0 ? plain_corners : mirrored_corners;
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; k++) {
    // Texture coordinates follow the local corner, not the list order, so the picture flips
    // together with the scale.
    const double s = corners[k].x < 0.0 ? du : 1.0 - du;
    const double t = corners[k].y < 0.0 ? dv : 1.0 - dv;
    gl_tex_coord(s, t);
    gl_vertex2(corners[k].x, corners[k].y);
  }
  glEnd();
  glPopMatrix();
  return 0;
}

void begin_quad_run() { glEnable(GL_TEXTURE_2D); }

void end_quad_run() { glDisable(GL_TEXTURE_2D); }

// A single quad that needs no run of its own; texturing is off again afterwards.
int draw_quad(double x, double y, double z, double scale_x, double scale_y, double angle,
              const Rgba* tint, unsigned int texture) {
  if (texture == 0)
    return 0;
  begin_quad_run();
  draw_quad_in_run(x, y, z, scale_x, scale_y, angle, tint, texture);
  end_quad_run();
  return 0;
}

// Lays characters out left to right in one textured run. Unprintable or out-of-font characters
// still advance the pen, leaving a blank cell, and a glyph slot of 0 draws nothing.
static int draw_glyphs(double x, double y, double z, double size, const Rgba* tint,
                       const char* text, const unsigned int* glyphs, int glyph_count) {
  int i = 0;
  begin_quad_run();
  for (; i < TextLimit && text[i] != '\0'; i++) {
    // The unsigned cast keeps bytes above 127 positive: 'A' (65) is entry 33, byte 0xA0 (160) is
    // entry 128, past both fonts, so skipped.
    const int entry = static_cast<unsigned char>(text[i]) - 32;
    if (entry < 0 || entry >= glyph_count)
      continue;
    // Each quad spans -1..1 scaled by size, so cells sit 2 x size apart.
    draw_quad_in_run(x + 2.0 * size * i, y, z, size, size, 0.0, tint, glyphs[entry]);
  }
  end_quad_run();
  // Characters consumed, drawn or not, capped at TextLimit.
  return i;
}

int draw_text(double x, double y, double z, double size, const Rgba* tint, const char* text) {
  return draw_glyphs(x, y, z, size, tint, text, large_font_glyphs, LargeFontGlyphs);
}

int draw_small_text(double x, double y, double z, double size, const Rgba* tint,
                    const char* text) {
  return draw_glyphs(x, y, z, size, tint, text, small_font_glyphs, SmallFontGlyphs);
}

// Does not touch texturing, so it belongs outside a quad run.
int draw_disc(double x, double y, double z, double scale_x, double scale_y, double angle,
              const Rgba* colour, int segments) {
  glPushMatrix();
  glTranslated(x, y, z);
  glRotated(angle, 0.0, 0.0, 1.0);
  glScaled(scale_x, scale_y, 1.0);
  set_colour(colour);
  glBegin(GL_TRIANGLE_FAN);
  gl_vertex2(0.0, 0.0);
  // With segments 8 the step is 0.785 and the last rim point sits at 5.495 radians; the fan closes
  // on (1, 0). Zero or negative segments give only two vertices and so no triangle.
  if (segments > 0) {
    const double step = DiscTurn / segments;
    for (int k = 0; k < segments; k++)
      gl_vertex2(trig_cos(k * step), trig_sin(k * step));
  }
  gl_vertex2(1.0, 0.0);
  glEnd();
  glPopMatrix();
  return 0;
}

// Does not set colour or matrix; callers such as draw_shadow do.
void fill_unit_circle(int segments) {
  const int step = shape_step(segments);
  glBegin(GL_TRIANGLE_FAN);
  gl_vertex2(0.0, 0.0);
  // Walks the ring backwards from ShapeColumns, whose modulo is index 0, and stops before 0, so
  // the closing vertex is added after the loop.
  for (int k = ShapeColumns; k > 0; k -= step) {
    const ShapePoint& p = ring_points[k % ShapeColumns];
    gl_vertex2(p.x, p.y);
  }
  gl_vertex2(ring_points[0].x, ring_points[0].y);
  glEnd();
}

// Turning 89 degrees about x lays the ellipse's y axis into depth, so scale_y becomes the ground
// depth.
int draw_shadow(double x, double y, double z, double scale_x, double scale_y) {
  glPushMatrix();
  glTranslated(x, y, z);
  glRotated(ShadowTilt, 1.0, 0.0, 0.0);
  glScaled(scale_x, scale_y, 1.0);
  glColor4d(ShadowGrey, ShadowGrey, ShadowGrey, ShadowAlpha);
  // With the start detail of 4 this is 16 segments.
  fill_unit_circle(4 * shape_detail);
  glPopMatrix();
  return 0;
}

// No matrix push: the points are used as given in the current model-view space.
int draw_line(const Vec3* from, const Vec3* to, const Rgba* colour) {
  set_colour(colour);
  glBegin(GL_LINES);
  gl_vertex3(from->x, from->y, from->z);
  gl_vertex3(to->x, to->y, to->z);
  glEnd();
  return 0;
}

// glScaled before glRotated scales the already rotated square, so a non-uniform scale skews it,
// unlike draw_quad.
int draw_flat_quad(double x, double y, double z, double scale_x, double scale_y, double angle,
                   const Rgba* colour) {
  glPushMatrix();
  glTranslated(x, y, z);
  glScaled(scale_x, scale_y, 1.0);
  glRotated(angle, 0.0, 0.0, 1.0);
  set_colour(colour);
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; k++)
    gl_vertex2(plain_corners[k].x, plain_corners[k].y);
  glEnd();
  glPopMatrix();
  return 0;
}
