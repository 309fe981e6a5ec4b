// Picture sheets cut into texture slots and the two fonts' glyph tables.
#pragma once

const int TextureSlots = 256;
const int SmallFontGlyphs = 128;  // codes 32..159
const int LargeFontGlyphs = 96;   // codes 32..127

extern unsigned int texture_table[TextureSlots];
extern unsigned int small_font_glyphs[SmallFontGlyphs];
extern unsigned int large_font_glyphs[LargeFontGlyphs];
extern int shape_detail;

// Loads every sheet and font from "resources/"; builds the shape and sine tables.
int load_textures();
// Cuts a picture into count cells of cell_w x cell_h (row-major), one texture
// each, into dest. Returns the number made, or -1 when the picture cannot be
// loaded. format is GL_RGB or GL_RGBA; smooth chooses linear filtering.
int load_texture_cells(const char* path, int cell_w, int cell_h, int count, unsigned int* dest,
                       int format, int smooth);
void set_shape_detail(int factor);
