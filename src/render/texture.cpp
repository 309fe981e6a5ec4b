/*
 * Cuts each picture sheet under resources/ into equal cells and uploads every cell as its own GL
 * texture, writing the names into the global slot and glyph tables that the sprite code draws
 * from. Decoding goes through stb_image in the web page and SDL_image on the desktop, both
 * producing 32-bit RGBA rows that load_texture_cells copies cell by cell into a staging buffer.
 * upload_texture records each cell's size by texture name so texture_size can answer without GL
 * queries. load_textures runs the fixed order: fonts, shape and sine tables, then picture sheets
 * with progress greys, all needing a current GL context.
 */
#include "render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

#include "prefs/prefs.h"
#include "render/numeric.h"
#include "render/shapes.h"

unsigned int texture_table[TextureSlots];
unsigned int small_font_glyphs[SmallFontGlyphs];
unsigned int large_font_glyphs[LargeFontGlyphs];
int shape_detail = 4;

static const char* const ResourceFolder = "resources/";
static const int StartShapeDetail = 4;

// FilterNearest always samples unsmoothed; FilterSetting follows the texture_smoothing preference.
enum SheetFilter { FilterNearest, FilterSetting };
// A sheet after which no load progress is shown.
static const double NoProgress = -1.0;

// One row of the loading plan: the file, the first destination slot, cell size, cell count, GL
// format, filter kind and the progress grey.
struct Sheet {
  const char* file;
  unsigned int* dest;
  int cell_w;
  int cell_h;
  int cells;
  int format;
  int filter;
  // Handed to show_progress after this sheet loads; NoProgress sheets report nothing.
  double grey_after;
};

static const Sheet font_sheets[] = {
    {"smallfont.PNG", small_font_glyphs, 16, 16, 128, GL_RGBA, FilterNearest, NoProgress},
    {"largefont.PNG", large_font_glyphs, 32, 32, 96, GL_RGBA, FilterNearest, NoProgress},
};

// Each row fills dest..dest+cells-1, for example 48..79 for the first 128 x 128 sheet; a new row
// must stay inside the 256 slots and off the others' ranges. The greys fall from 0.9 to 0.0 in
// loading order.
static const Sheet picture_sheets[] = {
    {"chr64x64texs.PNG", texture_table + 0, 64, 64, 32, GL_RGBA, FilterSetting, NoProgress},
    {"chr64x128texs.PNG", texture_table + 32, 64, 128, 16, GL_RGBA, FilterSetting, 0.9},
    {"chr128x128texs1.PNG", texture_table + 48, 128, 128, 32, GL_RGBA, FilterSetting, 0.8},
    {"chr128x128texs2.PNG", texture_table + 80, 128, 128, 32, GL_RGBA, FilterSetting, 0.7},
    {"ground.PNG", texture_table + 128, 64, 64, 1, GL_RGB, FilterSetting, 0.6},
    {"sky.PNG", texture_table + 144, 32, 256, 8, GL_RGB, FilterSetting, 0.5},
    {"bkBacks.PNG", texture_table + 160, 128, 128, 16, GL_RGBA, FilterSetting, 0.4},
    {"frBacks.PNG", texture_table + 192, 128, 64, 16, GL_RGBA, FilterSetting, 0.3},
    {"tavutitle02.JPG", texture_table + 224, 512, 512, 1, GL_RGB, FilterNearest, 0.2},
    {"ranktitle.JPG", texture_table + 225, 512, 512, 1, GL_RGB, FilterNearest, 0.1},
    {"uratite2.JPG", texture_table + 226, 256, 256, 1, GL_RGB, FilterNearest, 0.0},
    {"titletexs.PNG", texture_table + 227, 256, 128, 4, GL_RGBA, FilterNearest, NoProgress},
};

// A picture as rows of 32-bit pixels with bytes R, G, B, A in memory.
struct RgbaPicture {
  const unsigned char* pixels;
  int w;
  int h;
  // Bytes from one row's start to the next, which can exceed w x 4.
  int pitch;
  void* owner;  // what close_picture frees
};

#ifdef __EMSCRIPTEN__
// The page decodes pictures with stb_image in its own memory (its SDL's
// pictures live in canvases).
extern "C" unsigned char* stbi_load(const char* path, int* w, int* h, int* channels, int wanted);
extern "C" void stbi_image_free(void* pixels);

static bool open_picture(const char* path, RgbaPicture* out) {
  int channels = 0;
  // Asking for 4 channels makes stb_image expand every picture to RGBA, so rows are packed and
  // pitch is w x 4.
  unsigned char* pixels = stbi_load(path, &out->w, &out->h, &channels, 4);
  if (pixels == nullptr)
    return false;
  out->pixels = pixels;
  out->pitch = out->w * 4;
  out->owner = pixels;
  return true;
}

static void close_picture(RgbaPicture* p) { stbi_image_free(p->owner); }
#else
static bool open_picture(const char* path, RgbaPicture* out) {
  SDL_Surface* picture = IMG_Load(path);
  if (picture == nullptr)
    return false;
  // An empty surface serves only to carry the 32-bit mask layout that SDL_ConvertSurface converts
  // to; it is freed once used.
  SDL_Surface* templ = SDL_CreateRGBSurface(SDL_SWSURFACE, 0, 0, 32, 0x000000FF, 0x0000FF00,
                                            0x00FF0000, 0xFF000000);
  SDL_Surface* converted = nullptr;
  if (templ != nullptr) {
    converted = SDL_ConvertSurface(picture, templ->format, 0);
    SDL_FreeSurface(templ);
  }
  SDL_FreeSurface(picture);
  if (converted == nullptr)
    return false;
  // The surface stays locked while load_texture_cells reads it; close_picture unlocks it before
  // freeing.
  if (SDL_MUSTLOCK(converted))
    SDL_LockSurface(converted);
  out->pixels = static_cast<const unsigned char*>(converted->pixels);
  out->w = converted->w;
  out->h = converted->h;
  out->pitch = converted->pitch;
  out->owner = converted;
  return true;
}

static void close_picture(RgbaPicture* p) {
  SDL_Surface* surface = static_cast<SDL_Surface*>(p->owner);
  if (SDL_MUSTLOCK(surface))
    SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
}
#endif

// Each texture's size as uploaded, by name: reading it back from GL costs
// two queries a sprite, and not every GL offers them.
struct TextureSize {
  int w;
  int h;
};
// Indexed by GL texture name; zero-initialised, so names never uploaded here report 0 x 0.
static TextureSize texture_sizes[MaxTextureName + 1];

unsigned int upload_texture(const unsigned char* pixels, int cell_w, int cell_h, int format,
                            int smooth) {
  GLuint name = 0;
  glGenTextures(1, &name);
  // Larger names get no record, so texture_size gives them 0 x 0.
  if (name <= MaxTextureName) {
    texture_sizes[name].w = cell_w;
    texture_sizes[name].h = cell_h;
  }
  glBindTexture(GL_TEXTURE_2D, name);
  // Both filters are non-mipmap because only level 0 is uploaded; GL's default mipmapping minifier
  // would leave the texture incomplete.
  const GLint filter = smooth != 0 ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexImage2D(GL_TEXTURE_2D, 0, format, cell_w, cell_h, 0, format, GL_UNSIGNED_BYTE, pixels);
  return name;
}

void texture_size(unsigned int name, int* w, int* h) {
  const int known = name <= MaxTextureName;
  *w = known ? texture_sizes[name].w : 0;
  *h = known ? texture_sizes[name].h : 0;
}

int load_texture_cells(const char* path, int cell_w, int cell_h, int count, unsigned int* dest,
                       int format, int smooth) {
  // Zero cells returns before the file is opened. Failures return -1 without writing dest; the
  // global tables start zeroed, so a sheet that never loaded leaves slots of 0, which draw_quad
  // skips.
  if (count <= 0)
    return 0;
  if (cell_w <= 0 || cell_h <= 0)
    return -1;
  RgbaPicture sheet;
  if (!open_picture(path, &sheet))
    return -1;
  // The source is always 4 bytes a pixel; GL_RGB drops the alpha byte while copying.
  const int bytes_per_texel = format == GL_RGBA ? 4 : 3;
  unsigned char* staging = static_cast<unsigned char*>(malloc(
      static_cast<size_t>(cell_w) * static_cast<size_t>(cell_h) * bytes_per_texel));
  if (staging == nullptr) {
    close_picture(&sheet);
    return -1;
  }
  GLint old_alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &old_alignment);
  // Alignment 1 lets RGB rows whose byte length is not a multiple of 4 upload unpadded; the
  // caller's setting is restored afterwards.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A 512-wide sheet of 128-wide cells has 4 per row, so cell 5 starts at left 128, top 128.
  const int cells_per_row = sheet.w / cell_w;
  const int rows = sheet.h / cell_h;
  const unsigned char* pixels = sheet.pixels;
  int made = 0;
  for (int i = 0; i < count; i++) {
    // A sheet too small for its cells leaves the cells it lacks without a texture.
    if (cells_per_row == 0 || i / cells_per_row >= rows) {
      // Blanked cells are not counted in the returned number.
      dest[i] = 0;
      continue;
    }
    const int left = (i % cells_per_row) * cell_w;
    const int top = (i / cells_per_row) * cell_h;
    unsigned char* out = staging;
    for (int y = 0; y < cell_h; y++) {
      const unsigned char* in = pixels + (top + y) * sheet.pitch + left * 4;
      for (int x = 0; x < cell_w; x++, in += 4) {
        *out++ = in[0];
        *out++ = in[1];
        *out++ = in[2];
        if (bytes_per_texel == 4)
          *out++ = in[3];
      }
    }
    // The name also goes to upload_texture's size record.
    dest[i] = upload_texture(staging, cell_w, cell_h, format, smooth);
    made++;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, old_alignment);
  close_picture(&sheet);
  free(staging);
  return made;
}

// The path is cut at 255 characters by snprintf.
static void load_sheet(const Sheet& sheet, int smoothing) {
  char path[256];
  snprintf(path, sizeof path, "%s%s", ResourceFolder, sheet.file);
  // Fonts pass smoothing 0 from load_textures, and their FilterNearest would discard it anyway.
  const int smooth = sheet.filter == FilterSetting ? smoothing : 0;
  // The game goes on without the sheet (its slots draw nothing), but whoever
  // runs it learns which file is missing or broken.
  if (load_texture_cells(path, sheet.cell_w, sheet.cell_h, sheet.cells, sheet.dest, sheet.format,
                         smooth) < 0)
    printf("Cannot load the picture sheet %s: %s\n", path, IMG_GetError());
}

// Always returns 0: a failed sheet is only reported by load_sheet.
int load_textures(LoadProgress show_progress) {
  for (const Sheet& font : font_sheets)
    load_sheet(font, 0);
  set_shape_detail(StartShapeDetail);
  build_shape_tables();
  build_sine_tables();
  // Without a preferences record smoothing stays off.
  const int smoothing = prefs_record != nullptr ? prefs_record->texture_smoothing : 0;
  for (const Sheet& sheet : picture_sheets) {
    load_sheet(sheet, smoothing);
    if (sheet.grey_after != NoProgress && show_progress != nullptr)
      show_progress(sheet.grey_after);
  }
  return 0;
}

// Only stores the factor: draw_shadow multiplies it by 4 for its segment count, and load_textures
// resets it to 4 before building the shape tables.
void set_shape_detail(int factor) { shape_detail = factor; }
