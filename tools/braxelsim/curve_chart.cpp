/*
 * Renders a Curve as a fixed-size RGB image with cairo and writes it as a PNG. draw_curve_chart
 * paints the background white and draws both panel frames with their grids and labels. It then
 * draws the per-skill share lines on the left, the lives bars on the right and the key last, so
 * the data lies over the grid. Every position comes from the layout constants through stage_x,
 * share_y and lives_y, and skill_colours is indexed by skill in each drawing step.
 */
#include "curve_chart.h"

#include <cairo.h>

#include <cstdio>

namespace {

const int Width = 1100;
const int Height = 460;
const double PanelWidth = 470;
const double PanelTop = 70;
const double PanelHeight = 300;
const double LeftPanel = 70;
const double RightPanel = 610;
const double MostLivesShown = 12;

struct Colour {
  double r, g, b;
};
const Colour skill_colours[PersonSkills] = {
    {0.85, 0.45, 0.1},  // novice
    {0.2, 0.45, 0.8},   // average
    {0.15, 0.6, 0.25},  // expert
};

void text_at(cairo_t* cr, double x, double y, double size, const char* s) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s);
  // show_text leaves the current point at the end of the text; clearing the path stops a later
  // line_to from drawing from there.
  cairo_new_path(cr);
}

// Stages are spaced evenly, 20 pixels inside each side of the panel: with left 70, stage 0 is at
// 90 and the last stage at 520. This needs at least two stages, since the last index is the
// divisor.
double stage_x(double left, double s) { return left + 20 + s * (PanelWidth - 40) / (ScheduleStages - 1); }

// A panel's frame, its stage axis and a value axis of `marks` steps up to `top`.
void draw_panel(cairo_t* cr, double left, const char* title, double top, int marks,
                const char* format) {
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  text_at(cr, left, PanelTop - 20, 16, title);
  cairo_set_line_width(cr, 1);
  for (int m = 0; m <= marks; m++) {
    const double y = PanelTop + PanelHeight - m * PanelHeight / marks;
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, left + PanelWidth, y);
    cairo_stroke(cr);
    char label[16];
    snprintf(label, sizeof label, format, top * m / marks);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    text_at(cr, left - 40, y + 4, 11, label);
  }
  for (int s = 0; s < ScheduleStages; s++) {
    char label[12];
    snprintf(label, sizeof label, "%d", s);
    text_at(cr, stage_x(left, s) - 3, PanelTop + PanelHeight + 16, 12, label);
  }
  text_at(cr, left + PanelWidth / 2 - 20, PanelTop + PanelHeight + 34, 12, "stage");
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_rectangle(cr, left, PanelTop, PanelWidth, PanelHeight);
  cairo_stroke(cr);
}

double share_y(double share) { return PanelTop + PanelHeight * (1.0 - share); }

double lives_y(double lives) {
  // Values above MostLivesShown are pinned to the top edge, so a costly stage cannot draw outside
  // the panel.
  return PanelTop + PanelHeight * (1.0 - (lives > MostLivesShown ? MostLivesShown : lives) / MostLivesShown);
}

void draw_shares(cairo_t* cr, const Curve* c) {
  for (int skill = 0; skill < PersonSkills; skill++) {
    const Colour& k = skill_colours[skill];
    cairo_set_source_rgb(cr, k.r, k.g, k.b);
    // The one-credit line is drawn first, solid and wider, with a dash count of 0; the continues
    // line follows, dashed 6 on and 4 off.
    for (int first = 1; first >= 0; first--) {
      const double dash[] = {6.0, 4.0};
      cairo_set_dash(cr, dash, first ? 0 : 2, 0);
      cairo_set_line_width(cr, first ? 2.5 : 1.5);
      for (int s = 0; s < ScheduleStages; s++) {
        const CurvePoint& p = c->points[skill][s];
        const double share = (first ? p.reached_first : p.reached) / static_cast<double>(p.runs);
        if (s == 0)
          cairo_move_to(cr, stage_x(LeftPanel, s), share_y(share));
        else
          cairo_line_to(cr, stage_x(LeftPanel, s), share_y(share));
      }
      cairo_stroke(cr);
    }
    // Dashing is reset so the lives bars and the key that follow are drawn solid.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void draw_lives(cairo_t* cr, const Curve* c) {
  for (int skill = 0; skill < PersonSkills; skill++) {
    const Colour& k = skill_colours[skill];
    cairo_set_source_rgb(cr, k.r, k.g, k.b);
    // Skills 0, 1 and 2 are shifted -10, 0 and +10 pixels, so their bars at one stage do not
    // overlap.
    const double shift = (skill - 1) * 10.0;
    cairo_set_line_width(cr, 2);
    for (int s = 0; s < ScheduleStages; s++) {
      const CurvePoint& p = c->points[skill][s];
      // Stages that no game reached have all-zero quartiles, so they are left out rather than
      // drawn at zero.
      if (p.reached == 0)
        continue;
      const double x = stage_x(RightPanel, s) + shift;
      cairo_move_to(cr, x, lives_y(p.lost_q1));
      cairo_line_to(cr, x, lives_y(p.lost_q3));
      cairo_stroke(cr);
      cairo_arc(cr, x, lives_y(p.lost_median), 4, 0, 6.283185307179586);
      cairo_fill(cr);
    }
  }
}

void draw_key(cairo_t* cr) {
  for (int skill = 0; skill < PersonSkills; skill++) {
    const Colour& k = skill_colours[skill];
    const double x = LeftPanel + skill * 150;
    cairo_set_source_rgb(cr, k.r, k.g, k.b);
    cairo_rectangle(cr, x, Height - 40, 14, 14);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text_at(cr, x + 20, Height - 28, 13, skill_name(skill));
  }
  text_at(cr, LeftPanel + 460, Height - 28, 12,
          "solid: on one credit, dashed: with continues; bars: quartiles, dot: median");
}

}  // namespace

int draw_curve_chart(const Curve* curve, const char* path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  draw_panel(cr, LeftPanel, "games reaching the stage", 1.0, 4, "%.2f");
  draw_panel(cr, RightPanel, "lives lost in the stage", MostLivesShown, 6, "%.0f");
  draw_shares(cr, curve);
  draw_lives(cr, curve);
  draw_key(cr);
  // The context is destroyed before writing, and the surface keeps the drawing; the surface is
  // destroyed whether or not the write succeeded.
  cairo_destroy(cr);
  const cairo_status_t st = cairo_surface_write_to_png(surface, path);
  cairo_surface_destroy(surface);
  return st == CAIRO_STATUS_SUCCESS;
}
