// Picture sheets cut into texture slots and the two fonts' glyph tables.
#pragma once

const int TextureSlots = 256;
const int SmallFontGlyphs = 128;  // codes 32..159
const int LargeFontGlyphs = 96;   // codes 32..127

extern unsigned int texture_table[TextureSlots];
extern unsigned int small_font_glyphs[SmallFontGlyphs];
extern unsigned int large_font_glyphs[LargeFontGlyphs];
extern int shape_detail;

// Shows how far loading has come, as a grey level 0..1 (start-up clears the
// screen to it).
typedef void (*LoadProgress)(double grey);
// Loads every sheet and font from "resources/"; builds the shape and sine
// tables. Between sheets it hands the grey of the loading order to
// show_progress, unless that is nullptr.
int load_textures(LoadProgress show_progress);
// Cuts a picture into count cells of cell_w x cell_h (row-major), one texture
// each, into dest. Returns the number made, or -1 when the picture cannot be
// loaded. format is GL_RGB or GL_RGBA; smooth chooses linear filtering.
int load_texture_cells(const char* path, int cell_w, int cell_h, int count, unsigned int* dest,
                       int format, int smooth);
void set_shape_detail(int factor);

// The highest texture name whose size is kept.
const unsigned int MaxTextureName = 2047;
// Makes a texture of w x h texels from pixels (null: undefined texels) in
// format GL_RGB or GL_RGBA, filtered linearly if smooth, and keeps its size;
// returns its name. Leaves it bound.
unsigned int upload_texture(const unsigned char* pixels, int w, int h, int format, int smooth);
// The size a texture was made with by upload_texture; 0 x 0 for any other.
void texture_size(unsigned int name, int* w, int* h);
