/*
 * Loads the two bold fonts straight from their files through FreeType and wraps each as a cairo
 * font face held in file-level statics. open_faces must succeed before the getters or
 * mono_has_glyph are used.
 */
#include "faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdio.h>

#ifndef ARTGEN_MONO_FONT
#define ARTGEN_MONO_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
#endif
#ifndef ARTGEN_SANS_FONT
#define ARTGEN_SANS_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

// Filled by open_faces and never released here, so the cairo faces built on these FreeType faces
// stay usable.
static FT_Library library;
static FT_Face mono_ft;
static FT_Face sans_ft;
static cairo_font_face_t* mono_face;
static cairo_font_face_t* sans_face;

// On failure it prints the path and returns null.
static cairo_font_face_t* open_face(const char* path, FT_Face* ft) {
  if (FT_New_Face(library, path, 0, ft) != 0) {
    printf("artgen: cannot open font %s\n", path);
    return nullptr;
  }
  return cairo_ft_font_face_create_for_ft_face(*ft, 0);
}

int open_faces() {
  // A set mono face marks an earlier success, so repeated calls reuse the faces.
  if (mono_face)
    return 1;
  if (FT_Init_FreeType(&library) != 0)
    return 0;
  mono_face = open_face(ARTGEN_MONO_FONT, &mono_ft);
  sans_face = open_face(ARTGEN_SANS_FONT, &sans_ft);
  // Nonzero only when both faces opened.
  return mono_face && sans_face;
}

cairo_font_face_t* face_mono_bold() { return mono_face; }
cairo_font_face_t* face_sans_bold() { return sans_face; }

int mono_has_glyph(unsigned long code_point) {
  // FreeType's index 0 is the missing-glyph slot, so a zero index means the mono face lacks the
  // code point.
  return FT_Get_Char_Index(mono_ft, code_point) != 0;
}

void use_fixed_font_options(cairo_t* cr) {
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  // cairo merges the options into the context, so the local object is destroyed right away.
  cairo_font_options_destroy(o);
}
