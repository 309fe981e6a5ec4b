/*
 * Paints picture sheets on cairo image surfaces. make_sheet clears a surface and draws each listed
 * cell translated and clipped to its grid spot. finish_sheet then writes the sheet as JPEG or PNG
 * and keeps it in a 24-entry table. Kept surfaces stay alive for made_sheet and cell_is_filled;
 * once the table is full, each further surface is destroyed after writing.
 */
#include "sheet.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "writers.h"

static const int MaxSheets = 24;
static MadeSheet made[MaxSheets];
static int made_count;

// Cells run row by row: with 8 per row and 64x64 cells, cell 10 starts at (128, 64).
void cell_origin(const SheetSpec& spec, int i, int* x, int* y) {
  *x = (i % spec.per_row) * spec.cell_w;
  *y = (i / spec.per_row) * spec.cell_h;
}

cairo_surface_t* new_sheet_surface(const SheetSpec& spec) {
  const cairo_format_t f = spec.format == SheetRgba ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  cairo_surface_t* s = cairo_image_surface_create(f, spec.width, spec.height);
  cairo_t* cr = cairo_create(s);
  // CLEAR zeroes every pixel, which is the blank that cell_is_filled tests against.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

int finish_sheet(const SheetSpec& spec, cairo_surface_t* surface, const char* dir) {
  char path[1024];
  snprintf(path, sizeof path, "%s/%s", dir, spec.file);
  int ok;
  if (spec.format == SheetJpeg)
    ok = write_jpeg(surface, path, 93);
  else
    ok = write_png(surface, path, spec.format == SheetRgba);
  if (made_count < MaxSheets) {
    made[made_count].spec = spec;
    made[made_count].surface = surface;
    made_count++;
  } else {
    cairo_surface_destroy(surface);
  }
  return ok;
}

int make_sheet(const SheetSpec& spec, const CellArt* cells, int n, const char* dir) {
  cairo_surface_t* s = new_sheet_surface(spec);
  cairo_t* cr = cairo_create(s);
  for (int k = 0; k < n; k++) {
    // A slot outside the sheet's range aborts the whole sheet with 0, and nothing is written.
    const int i = cells[k].slot - spec.first_slot;
    if (i < 0 || i >= spec.count) {
      printf("artgen: slot %d is not on %s\n", cells[k].slot, spec.file);
      cairo_destroy(cr);
      cairo_surface_destroy(s);
      return 0;
    }
    int x, y;
    cell_origin(spec, i, &x, &y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, spec.cell_w, spec.cell_h);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Scales by inset about the cell centre or, for standing sprites, its bottom centre: a 64x64
    // standing cell at 0.92 maps (0,0) to (2.56, 5.12).
    if (spec.inset > 0 && cells[k].fit != FitAsDrawn) {
      const double ax = spec.cell_w / 2.0;
      const double ay = cells[k].fit == FitStanding ? spec.cell_h : spec.cell_h / 2.0;
      cairo_translate(cr, ax, ay);
      cairo_scale(cr, spec.inset, spec.inset);
      cairo_translate(cr, -ax, -ay);
    }
    cells[k].paint(cr, spec.cell_w, spec.cell_h, cells[k].variant);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return finish_sheet(spec, s, dir);
}

int made_sheet_count() { return made_count; }

// i must be below made_sheet_count().
const MadeSheet* made_sheet(int i) { return &made[i]; }

int cell_is_filled(const MadeSheet* sheet, int i) {
  cairo_surface_flush(sheet->surface);
  const unsigned char* data = cairo_image_surface_get_data(sheet->surface);
  const int stride = cairo_image_surface_get_stride(sheet->surface);
  int x0, y0;
  cell_origin(sheet->spec, i, &x0, &y0);
  for (int y = 0; y < sheet->spec.cell_h; y++) {
    const unsigned char* row = data + (y0 + y) * stride + x0 * 4;
    for (int x = 0; x < sheet->spec.cell_w; x++) {
      uint32_t px;
      memcpy(&px, row + x * 4, 4);
      // Cairo keeps 4-byte native-endian pixels in both formats: alpha is the top byte, and RGB is
      // the low 24 bits.
      if (sheet->spec.format == SheetRgba ? (px >> 24) != 0 : (px & 0xFFFFFF) != 0)
        return 1;
    }
  }
  return 0;
}
