/*
 * Turns finished cairo image surfaces into PNG, JPEG and BMP files. Each writer first flushes the
 * surface, then has unpack_row turn each row of cairo's 32-bit pixels into R, G, B (and A) bytes
 * with premultiplied alpha undone, and passes the rows to libpng, libjpeg or an SDL surface. A
 * writer that fails prints a message and returns 0.
 */
#include "writers.h"

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>
#include <stdio.h>
#include <string.h>

#include <vector>

// One row of a cairo surface as R, G, B (and A) bytes, alpha taken out of the
// premultiplied colour again.
static void unpack_row(cairo_surface_t* s, int y, unsigned char* out, int with_alpha) {
  // Each pixel is read as a whole 32-bit word because cairo keeps alpha in the top byte of the
  // word, so these shifts pick the right channels whichever byte order the machine uses.
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  const int w = cairo_image_surface_get_width(s);
  // Only ARGB32 carries alpha; for other formats the top byte is not used, so alpha counts as 255
  // (opaque).
  const int has_alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  for (int x = 0; x < w; x++) {
    uint32_t px;
    memcpy(&px, row + 4 * x, 4);
    unsigned a = has_alpha ? (px >> 24) : 255;
    unsigned r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
    // Undoes premultiplication with rounding; for example a = 128 and a stored red of 64 give (64
    // * 255 + 64) / 128 = 128. A channel larger than its alpha would give more than 255, so the
    // result is capped at 255.
    if (a != 0 && a != 255) {
      r = (r * 255 + a / 2) / a;
      g = (g * 255 + a / 2) / a;
      b = (b * 255 + a / 2) / a;
      if (r > 255) r = 255;
      if (g > 255) g = 255;
      if (b > 255) b = 255;
    }
    // Output pixels are packed with a stride of 4 bytes when alpha is kept and 3 when it is not.
    unsigned char* o = out + x * (with_alpha ? 4 : 3);
    o[0] = (unsigned char)r;
    o[1] = (unsigned char)g;
    o[2] = (unsigned char)b;
    if (with_alpha)
      o[3] = (unsigned char)a;
  }
}

int write_png(cairo_surface_t* surface, const char* path, int with_alpha, int level) {
  cairo_surface_flush(surface);
  FILE* f = fopen(path, "wb");
  if (!f) {
    printf("artgen: cannot write %s\n", path);
    return 0;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on any error after this point, so the write struct and the file are
  // released before returning 0.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    fclose(f);
    printf("artgen: libpng failed on %s\n", path);
    return 0;
  }
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  png_init_io(png, f);
  // The level goes straight to zlib.
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, w, h, 8, with_alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Four bytes per pixel is enough for both RGBA and RGB rows.
  std::vector<unsigned char> row(w * 4);
  for (int y = 0; y < h; y++) {
    unpack_row(surface, y, row.data(), with_alpha);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  fclose(f);
  return 1;
}

int write_jpeg(cairo_surface_t* surface, const char* path, int quality) {
  cairo_surface_flush(surface);
  FILE* f = fopen(path, "wb");
  if (!f) {
    printf("artgen: cannot write %s\n", path);
    return 0;
  }
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = cairo_image_surface_get_width(surface);
  cinfo.image_height = cairo_image_surface_get_height(surface);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // TRUE limits the quantisation tables to baseline JPEG values.
  jpeg_set_quality(&cinfo, quality, TRUE);
  // Full colour resolution: the title pictures have thin coloured outlines
  // that chroma subsampling would smear.
  for (int c = 0; c < 3; c++) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(cinfo.image_width * 4);
  // jpeg_write_scanlines advances next_scanline, which ends this loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    unpack_row(surface, cinfo.next_scanline, row.data(), 0);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  fclose(f);
  return 1;
}

int write_bmp(cairo_surface_t* surface, const char* path) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  std::vector<unsigned char> pixels(w * h * 3);
  for (int y = 0; y < h; y++)
    unpack_row(surface, y, pixels.data() + y * w * 3, 0);
  // The SDL surface only borrows the pixel vector, so it is freed below while the vector still
  // exists.
  SDL_Surface* s = SDL_CreateRGBSurfaceFrom(pixels.data(), w, h, 24, w * 3, 0x0000FF, 0x00FF00,
                                            0xFF0000, 0);
  if (!s) {
    printf("artgen: %s\n", SDL_GetError());
    return 0;
  }
  const int ok = SDL_SaveBMP(s, path) == 0;
  if (!ok)
    printf("artgen: cannot write %s: %s\n", path, SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}
