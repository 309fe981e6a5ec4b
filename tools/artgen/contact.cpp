// The contact sheet: every filled slot on a labelled grid, both fonts, the
// panoramas joined end to end (tile 3 followed by tile 0 again, to show the
// seams), and two mock-ups of the screen as the game composes it.
#include <stdio.h>
#include <string.h>

#include "art.h"
#include "contact.h"
#include "faces.h"
#include "kit.h"
#include "writers.h"

// Scans the made sheets in order, skips font sheets, and takes the first whose range first_slot to
// first_slot + count - 1 holds the slot. The cell's rectangle on that sheet is returned as a
// sub-surface. On null, w and h are left unchanged.
cairo_surface_t* slot_picture(int slot, int* w, int* h) {
  for (int i = 0; i < made_sheet_count(); i++) {
    const MadeSheet* m = made_sheet(i);
    if (m->spec.is_font)
      continue;
    const int k = slot - m->spec.first_slot;
    if (k < 0 || k >= m->spec.count)
      continue;
    int x, y;
    cell_origin(m->spec, k, &x, &y);
    *w = m->spec.cell_w;
    *h = m->spec.cell_h;
    return cairo_surface_create_for_rectangle(m->surface, x, y, *w, *h);
  }
  return nullptr;
}

int slot_is_filled(int slot) {
  for (int i = 0; i < made_sheet_count(); i++) {
    const MadeSheet* m = made_sheet(i);
    // Only the first non-font sheet holding the slot decides the result. A slot held by no sheet
    // counts as empty.
    const int k = slot - m->spec.first_slot;
    if (!m->spec.is_font && k >= 0 && k < m->spec.count)
      return cell_is_filled(m, k);
  }
  return 0;
}

const MadeSheet* font_sheet(int large) {
  for (int i = 0; i < made_sheet_count(); i++) {
    const MadeSheet* m = made_sheet(i);
    // The large font is the one with 32-pixel-wide cells. Any other width counts as the small
    // font.
    if (m->spec.is_font && (m->spec.cell_w == 32) == (large != 0))
      return m;
  }
  return nullptr;
}

void draw_picture(cairo_t* cr, cairo_surface_t* pic, double x, double y, double scale,
                  int nearest) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, pic, 0, 0);
  // The contact sheet passes nearest so that pictures doubled in size keep hard pixel edges
  // instead of being blurred.
  cairo_pattern_set_filter(cairo_get_source(cr), nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

static void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // 8-pixel squares in two greys with a slight blue lift show transparency. The clip trims the
  // last row and column of squares to the box.
  for (int j = 0; j * 8 < h; j++)
    for (int i = 0; i * 8 < w; i++) {
      const double v = ((i + j) & 1) ? 0.62 : 0.70;
      cairo_set_source_rgb(cr, v, v, v + 0.04);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

static void caption(cairo_t* cr, const char* text, double x, double y, double size) {
  cairo_set_font_face(cr, face_sans_bold());
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.96);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text);
}

// A run of slots on a grid of boxes; returns the height used.
static double slot_grid(cairo_t* cr, double top, int first, int last, double box_w) {
  const double margin = 16, label = 16;
  double x = margin, y = top, row_h = 0;
  for (int slot = first; slot <= last; slot++) {
    if (!slot_is_filled(slot))
      continue;
    int w, h;
    cairo_surface_t* pic = slot_picture(slot, &w, &h);
    if (!pic)
      continue;
    // Cells up to 64x128 are doubled, those wider than 256 halved, and the rest shown 1:1. For
    // example, 64x64 becomes 128x128, and a 512-wide picture shows as 256.
    const double scale = w <= 64 && h <= 128 ? 2.0 : (w > 256 ? 0.5 : 1.0);
    const double bw = w * scale, bh = h * scale;
    // Each box is at least box_w wide, so small pictures line up in even columns.
    const double cell_w = bw > box_w ? bw : box_w;
    // Wraps when the next box would cross the right margin. The row advances by its tallest
    // picture plus the label and a 10-pixel gap.
    if (x + cell_w > ContactWidth - margin) {
      x = margin;
      y += row_h + label + 10;
      row_h = 0;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", slot);
    caption(cr, text, x, y + 12, 13);
    checker(cr, x, y + label, bw, bh);
    draw_picture(cr, pic, x, y + label, scale, 1);
    cairo_surface_destroy(pic);
    x += cell_w + 10;
    if (bh > row_h)
      row_h = bh;
  }
  // The height covers the last row too, even when that row is empty.
  return y + row_h + label + 10 - top;
}

static double panorama_strips(cairo_t* cr, double top, int base, int tile_h) {
  double y = top;
  for (int set = 0; set < 4; set++) {
    char text[48];
    snprintf(text, sizeof text, "%d-%d", base + set * 4, base + set * 4 + 3);
    caption(cr, text, 16, y + 12, 13);
    cairo_set_source_rgb(cr, 0.45, 0.62, 0.90);
    // A blue backdrop five tiles wide (640) shows through any transparent parts of the tiles.
    cairo_rectangle(cr, 80, y, 5 * 128, tile_h);
    cairo_fill(cr);
    for (int k = 0; k < 5; k++) {
      int w, h;
      // k % 4 makes the fifth picture tile 0 again, so the seam between tile 3 and tile 0 can be
      // checked.
      cairo_surface_t* pic = slot_picture(base + set * 4 + (k % 4), &w, &h);
      draw_picture(cr, pic, 80 + k * 128, y, 1.0, 1);
      cairo_surface_destroy(pic);
    }
    y += tile_h + 8;
  }
  return y - top;
}

static double font_block(cairo_t* cr, double top, int large) {
  const MadeSheet* m = font_sheet(large);
  const double scale = large ? 1.0 : 2.0;
  // Rows rounded up. For example, count 96 with 16 per row gives 6 rows, and 97 would give 7.
  const int rows = (m->spec.count + m->spec.per_row - 1) / m->spec.per_row;
  cairo_set_source_rgb(cr, 0.18, 0.22, 0.34);
  cairo_rectangle(cr, 16, top, m->spec.width * scale, rows * m->spec.cell_h * scale);
  cairo_fill(cr);
  // Only the rows actually in use are taken from the font sheet, not its full height.
  cairo_surface_t* part = cairo_surface_create_for_rectangle(m->surface, 0, 0, m->spec.width,
                                                             rows * m->spec.cell_h);
  draw_picture(cr, part, 16, top, scale, 1);
  cairo_surface_destroy(part);
  for (int r = 0; r < rows; r++) {
    char text[16];
    snprintf(text, sizeof text, "%d", m->spec.first_slot + r * m->spec.per_row);
    caption(cr, text, 24 + m->spec.width * scale, top + (r + 0.6) * m->spec.cell_h * scale, 12);
  }
  return rows * m->spec.cell_h * scale + 12;
}

int write_contact_sheet(const char* path) {
  // A generous fixed height to draw into. Only the used part, y, is kept at the end.
  const int height = 7000;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ContactWidth, height);
  cairo_t* cr = cairo_create(s);
  use_fixed_font_options(cr);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.22);
  cairo_paint(cr);
  double y = 12;
  caption(cr, "BRAXEL picture slots (64-pixel cells shown twice as large)", 16, y + 20, 22);
  y += 40;
  static const struct {
    const char* title;
    int first, last;
  } groups[] = {
      {"chr64x64texs.PNG: slots 0-31", 0, 31},
      {"chr64x128texs.PNG: slots 32-47", 32, 47},
      {"chr128x128texs1.PNG: slots 48-79", 48, 79},
      {"chr128x128texs2.PNG: slots 80-111", 80, 111},
      {"ground.PNG 128, sky.PNG 144-151", 128, 151},
      {"title pictures 224-226, logos 227-230", 224, 230},
  };
  for (const auto& g : groups) {
    caption(cr, g.title, 16, y + 16, 16);
    y += 26;
    y += slot_grid(cr, y, g.first, g.last, 136);
    // Lists slots that some sheet holds but that were left unfilled. Each append is given only the
    // space left in the buffer, so a long list is cut off rather than overflowing.
    char free_list[512] = "free: ";
    for (int slot = g.first; slot <= g.last; slot++) {
      int w, h;
      cairo_surface_t* pic = slot_picture(slot, &w, &h);
      if (pic && !slot_is_filled(slot))
        snprintf(free_list + strlen(free_list), sizeof free_list - strlen(free_list), "%d ", slot);
      if (pic)
        cairo_surface_destroy(pic);
    }
    caption(cr, free_list, 16, y + 4, 13);
    y += 20;
  }
  caption(cr, "bkBacks.PNG 160-175 (each set: tiles 0 1 2 3 then 0 again)", 16, y + 16, 16);
  y += 26;
  y += panorama_strips(cr, y, 160, 128);
  caption(cr, "frBacks.PNG 192-207", 16, y + 16, 16);
  y += 26;
  y += panorama_strips(cr, y, 192, 64);
  caption(cr, "smallfont.PNG, codes 32-159 (0x8A: the life icon), twice as large", 16, y + 16, 16);
  y += 26;
  y += font_block(cr, y, 0);
  caption(cr, "largefont.PNG, codes 32-127", 16, y + 16, 16);
  y += 26;
  y += font_block(cr, y, 1);
  caption(cr, "Title screen and a play screen at the game's 640x480, as the game places them", 16,
          y + 16, 16);
  y += 26;
  draw_title_mockup(cr, 16, y);
  draw_play_mockup(cr, 16 + 640 + 16, y);
  y += 480 + 16;
  cairo_destroy(cr);
  // keep only the used height
  cairo_surface_t* out = cairo_surface_create_for_rectangle(s, 0, 0, ContactWidth, y);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ContactWidth, (int)y);
  cairo_t* c2 = cairo_create(copy);
  cairo_set_source_surface(c2, out, 0, 0);
  cairo_paint(c2);
  cairo_destroy(c2);
  const int ok = write_png(copy, path, 0, 3);
  cairo_surface_destroy(copy);
  cairo_surface_destroy(out);
  // The original surface is destroyed last, after the sub-surface made from it.
  cairo_surface_destroy(s);
  return ok;
}
