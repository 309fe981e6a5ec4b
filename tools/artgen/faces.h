// The two type faces of the game, loaded straight from the font package's
// files so that no font configuration of the machine can change a glyph.
#pragma once
#include <cairo.h>

// Both return 0 (after printing why) only when the font file is missing.
int open_faces();
cairo_font_face_t* face_mono_bold();  // the glyph sheets
cairo_font_face_t* face_sans_bold();  // logo lettering, labels, symbols
// Whether the mono face has a glyph for this code point.
int mono_has_glyph(unsigned long code_point);
// Fixed rendering options: grey anti-aliasing, no hinting, so the result does
// not depend on the machine's font settings.
void use_fixed_font_options(cairo_t* cr);
