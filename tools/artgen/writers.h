// Picture files: PNG through libpng (RGBA or RGB exactly as asked), JPEG
// through libjpeg, and the window icon through SDL's own BMP writer. All of
// them take a cairo image surface and write the same bytes on every run.
#pragma once
#include <cairo.h>

// Each returns 1 on success, 0 after printing what went wrong.
// level: zlib compression 1..9 (the game's sheets use 9).
int write_png(cairo_surface_t* surface, const char* path, int with_alpha, int level = 9);
int write_jpeg(cairo_surface_t* surface, const char* path, int quality);
int write_bmp(cairo_surface_t* surface, const char* path);
