// The two glyph sheets. Glyphs are white with a dark outline and a grey lower
// half (the one shading step), because the game tints text by multiplying
// (cyan, green, red, yellow): white takes the tint, the ink stays dark. The
// mono face is widened so that letters fill their square cells the way an
// arcade font does; text is drawn cell against cell with no gap.
#include <math.h>
#include <stdio.h>

#include "art.h"
#include "faces.h"
#include "kit.h"

struct FontStyle {
  const char* file;
  int cell;             // square cell size
  int first, count;     // character codes
  double em;            // font size in pixels
  double widen;         // horizontal stretch
  double baseline;      // from the top of the cell
  double outline;       // ink width outside the letter
  double shadow;        // offset of the dark drop shadow, 0 for none
};

static const FontStyle small_style = {"smallfont.PNG", 16, 32, 128, 14.5, 1.5, 12.0, 1.2, 0};
static const FontStyle large_style = {"largefont.PNG", 32, 32, 96, 29, 1.55, 24.5, 2.0, 2};

// Codes 128..159 of the small font: arrows, suits, shapes and signs. Zero
// marks the two drawn by hand: 138 (0x8A) the life icon, 139 a coin.
static const unsigned long extra_glyphs[32] = {
    0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2665, 0x2666, 0x2663,
    0x2660, 0x266A, 0,      0,      0x25CF, 0x25CB, 0x25A0, 0x25A1,
    0x25B2, 0x25BC, 0x25C0, 0x25B6, 0x25C6, 0x25C7, 0x00D7, 0x00F7,
    0x00B1, 0x00B0, 0x00A9, 0x00A5, 0x00BD, 0x221E, 0x263A, 0x266B,
};

static void utf8(unsigned long cp, char* out) {
  if (cp < 0x80) {
    out[0] = (char)cp;
    out[1] = 0;
  } else if (cp < 0x800) {
    out[0] = (char)(0xC0 | (cp >> 6));
    out[1] = (char)(0x80 | (cp & 0x3F));
    out[2] = 0;
  } else {
    out[0] = (char)(0xE0 | (cp >> 12));
    out[1] = (char)(0x80 | ((cp >> 6) & 0x3F));
    out[2] = (char)(0x80 | (cp & 0x3F));
    out[3] = 0;
  }
}

// Shadow, outline, then the white-to-grey fill of the current path.
static void ink_glyph(cairo_t* cr, const FontStyle& st, double top, double bottom) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  if (st.shadow > 0) {
    cairo_save(cr);
    cairo_translate(cr, st.shadow, st.shadow);
    cairo_append_path(cr, path);
    set_rgb(cr, Ink, 0.8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, st.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_append_path(cr, path);
  ink_line(cr, Ink, st.outline * 2);
  cairo_append_path(cr, path);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.56, 0.80, 0.80, 0.84);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.72, 0.72, 0.78);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_path_destroy(path);
}

static void text_glyph(cairo_t* cr, const FontStyle& st, unsigned long cp, int symbol) {
  char s[8];
  utf8(cp, s);
  const int mono = !symbol || mono_has_glyph(cp);
  cairo_set_font_face(cr, mono ? face_mono_bold() : face_sans_bold());
  cairo_set_font_size(cr, symbol ? st.em * 1.15 : st.em);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s, &ext);
  const double c = st.cell / 2.0;
  cairo_save(cr);
  cairo_translate(cr, c, 0);
  cairo_scale(cr, symbol ? 1.0 : st.widen, 1);
  if (symbol)
    cairo_move_to(cr, -ext.x_bearing - ext.width / 2, c - ext.y_bearing - ext.height / 2);
  else
    cairo_move_to(cr, -ext.x_advance / 2, st.baseline);
  cairo_text_path(cr, s);
  cairo_restore(cr);
  const double cap = st.em * 0.73;
  ink_glyph(cr, st, st.baseline - cap, st.baseline);
}

// The life icon (code 0x8A): the hero's spiky head, white so it takes the
// colour of the lives text.
static void life_icon(cairo_t* cr, const FontStyle& st) {
  const double c = st.cell / 2.0, r = st.cell * 0.36;
  static const double hair[] = {-1.0, 0.1, -1.1, -0.6, -0.6, -0.8, -0.35, -1.25, 0.1, -0.85,
                                0.6, -1.2, 0.65, -0.65, 1.1, -0.45, 1.0, 0.1};
  double xy[18];
  for (int i = 0; i < 9; i++) {
    xy[2 * i] = c + hair[2 * i] * r;
    xy[2 * i + 1] = c + 1 + hair[2 * i + 1] * r;
  }
  path_poly(cr, xy, 9);
  path_ellipse(cr, c, c + 1 + r * 0.2, r * 0.85, r * 0.8);
  ink_glyph(cr, st, c - r, c + r);
  path_ellipse(cr, c - r * 0.35, c + 1 + r * 0.25, 1, 1.3);
  path_ellipse(cr, c + r * 0.35, c + 1 + r * 0.25, 1, 1.3);
  set_rgb(cr, Ink);
  cairo_fill(cr);
}

static void coin_icon(cairo_t* cr, const FontStyle& st) {
  const double c = st.cell / 2.0, r = st.cell * 0.36;
  path_ellipse(cr, c, c, r, r);
  ink_glyph(cr, st, c - r, c + r);
  path_ellipse(cr, c, c, r * 0.55, r * 0.55);
  ink_line(cr, Ink, 1.2);
}

// Code 127: a solid block, the input cursor of old machines.
static void block_glyph(cairo_t* cr, const FontStyle& st) {
  const double m = st.cell * 0.16;
  path_rrect(cr, m, m, st.cell - 2 * m, st.cell - 2 * m, st.cell * 0.08);
  ink_glyph(cr, st, m, st.cell - m);
}

static int make_font(const FontStyle& st, const char* dir) {
  const int per_row = 16;
  int rows = (st.count + per_row - 1) / per_row;
  int height = 1;
  while (height < rows * st.cell)
    height *= 2;
  const SheetSpec spec = {st.file, st.first, st.cell, st.cell, st.count, per_row,
                          per_row * st.cell, height, SheetRgba, 1};
  cairo_surface_t* s = new_sheet_surface(spec);
  cairo_t* cr = cairo_create(s);
  use_fixed_font_options(cr);
  for (int i = 0; i < st.count; i++) {
    const int code = st.first + i;
    if (code == ' ')
      continue;
    int x, y;
    cell_origin(spec, i, &x, &y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, st.cell, st.cell);
    cairo_clip(cr);
    cairo_new_path(cr);
    if (code == 127)
      block_glyph(cr, st);
    else if (code == 0x8A)
      life_icon(cr, st);
    else if (code == 0x8B)
      coin_icon(cr, st);
    else if (code > 127)
      text_glyph(cr, st, extra_glyphs[code - 128], 1);
    else
      text_glyph(cr, st, code, 0);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return finish_sheet(spec, s, dir);
}

int make_font_sheets(const char* dir) {
  return make_font(small_style, dir) && make_font(large_style, dir);
}
