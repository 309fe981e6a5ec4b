// Shared by the contact sheet and its screen mock-ups.
#pragma once
#include "sheet.h"

const int ContactWidth = 1328;

// The picture of one texture slot as a sub-surface (the caller destroys it),
// or null when no sheet holds that slot.
cairo_surface_t* slot_picture(int slot, int* w, int* h);
int slot_is_filled(int slot);
const MadeSheet* font_sheet(int large);
void draw_picture(cairo_t* cr, cairo_surface_t* pic, double x, double y, double scale,
                  int nearest);

// 640x480 mock-ups with their top-left corner at (x, y).
void draw_title_mockup(cairo_t* cr, double x, double y);
void draw_play_mockup(cairo_t* cr, double x, double y);
