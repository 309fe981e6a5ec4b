// Picture sheets: equal cells, numbered left to right then top to bottom,
// each cell drawn by a painter from a table. A sheet remembers what it drew so
// that the contact sheet can show every slot afterwards.
#pragma once
#include <cairo.h>

enum SheetFormat { SheetRgba = 0, SheetRgb = 1, SheetJpeg = 2 };

// Draws one cell: the cell spans (0, 0) to (w, h) and is clipped to it.
typedef void (*Painter)(cairo_t* cr, double w, double h, int variant);

// How a sprite sits in its cell when the sheet draws it a little smaller to
// keep a transparent margin: centred, standing on the cell's bottom edge, or
// exactly as painted (pictures that join a neighbour).
enum CellFit { FitCentred = 0, FitStanding = 1, FitAsDrawn = 2 };

struct CellArt {
  int slot;  // texture slot (or glyph code for fonts)
  Painter paint;
  int variant;
  int fit = FitCentred;
};

struct SheetSpec {
  const char* file;
  int first_slot;  // slot of cell 0; for fonts the character code of cell 0
  int cell_w, cell_h;
  int count;
  int per_row;  // power of two
  int width, height;  // whole picture, powers of two
  int format;
  int is_font;
  double inset = 0;  // sprite sheets: scale of every picture, 0 for none
};

// Paints every listed cell and writes the sheet into dir. 1 on success.
int make_sheet(const SheetSpec& spec, const CellArt* cells, int n, const char* dir);
// For sheets painted by other means (the fonts): a blank surface of the
// sheet's size, then finish_sheet writes and keeps it.
cairo_surface_t* new_sheet_surface(const SheetSpec& spec);
int finish_sheet(const SheetSpec& spec, cairo_surface_t* surface, const char* dir);
// Top-left pixel of cell i.
void cell_origin(const SheetSpec& spec, int i, int* x, int* y);

struct MadeSheet {
  SheetSpec spec;
  cairo_surface_t* surface;
};
int made_sheet_count();
const MadeSheet* made_sheet(int i);
// 1 when the cell has any visible pixel (any alpha for RGBA sheets, anything
// but black for RGB ones).
int cell_is_filled(const MadeSheet* sheet, int i);
