/*
 * Renders one stage's spawn timetable as a PNG with cairo: time runs left to right, lateral road
 * position top to bottom, and cues sit in a strip above the plot. draw_timeline first scans the
 * records for where activity stops and where the fallback stage end lies, then builds a Scale that
 * maps ticks and road x to pixels. It draws in layers: the frame and axes, ceiling bands, the
 * scripted windows, then each entry as a marker, spawner band or cue, and last the end line and
 * legend. The Scale and the cairo context are passed to every drawing helper, and
 * release_timeline_fonts belongs after the last picture.
 */
#include "timeline.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "objects/actors.h"
#include "stage_names.h"

namespace {

const int Height = 600;
const double PlotLeft = 90;
const double PixelsPerTick = 0.32;  // of the part of the stage where things happen
const int MinWidth = 1600;
const int MaxWidth = 3200;
// In a broken scale, ticks after the break all share this many pixels at the right edge, however
// many there are.
const double TailWidth = 140;       // the rest, up to the fallback end, squeezed into this
// Empty gap between the linear part and the tail, which draw_frame marks with "//".
const double BreakWidth = 30;
const double CueTop = 70;
const double PlotTop = 130;
const double PlotBottom = 470;
// Scale::y clamps road x to this range, so objects further out are drawn on the plot's top or
// bottom edge.
const double RoadHalfWidth = 3000;  // lateral range shown, x from -3000 to 3000
const int TitleTicks = 300;
const int DemoFirst = 130;
const int DemoLast = 750;
// clock_of divides by this with truncation: 3600 ticks give 61 seconds, shown as "1:01".
const int TicksPerSecond = 59;
// Ages of the trail boss's script: the player is taken aboard (contact 7),
// the head breathes blasts, the rider comes back with a life.
const int TrailBoardsAge = 380;
const int TrailBlastFirstAge = 600;
const int TrailBlastLastAge = 2900;
// 380 + 2751 = 3131; draw_timeline adds these ages to the boss's birth tick.
const int TrailRiderBackAge = TrailBoardsAge + 2751;
// Compared with a ContactCue's look to decide whether the all-clear message windows are drawn.
const int ContactLastStageCode = 8;

struct Colour {
  double r, g, b;
};

// Indexed directly by a TypeInfo role, so the rows must follow the role enumeration's order.
const Colour role_colours[RoleCount] = {
    {0.5, 0.5, 0.5},    // none
    {0.15, 0.55, 0.2},  // figures
    {0.55, 0.35, 0.15}, // road
    {0.8, 0.2, 0.6},    // shots
    {0.9, 0.5, 0.05},   // flyers
    {0.85, 0.1, 0.1},   // bosses
    {0.85, 0.7, 0.0},   // pickups
    {0.45, 0.6, 0.75},  // scenery
    {0.2, 0.35, 0.8},   // spawners
    {0.35, 0.35, 0.35}, // cues
};
// Index 0 stays empty because draw_legend starts at RoleFigure.
const char* const role_labels[RoleCount] = {"", "figure", "road object", "enemy shot", "flyer",
                                            "boss", "item", "scenery", "spawner span", "cue"};

// Ticks to pixels: linear up to last_tick; when the stage's fallback end
// lies far beyond it, the ticks after a break are squeezed into a tail.
struct Scale {
  // Last tick of the linear part; at least 900, because draw_timeline starts from 600 and adds
  // 300, so x never divides by zero.
  double last_tick;
  double tail_tick;  // the last tick shown in the tail
  int broken;
  // Image width minus a 40-pixel margin.
  double right;      // right edge of the plot
  // Unbroken example with last_tick 5000 and right 1560: x(2500) = 90 + 1470 * 0.5 = 825. When
  // broken, later ticks land in the tail, and f is capped at 1, so anything past tail_tick is
  // pinned to the right edge.
  double x(double tick) const {
    double linear_right = broken ? right - TailWidth - BreakWidth : right;
    if (tick <= last_tick) return PlotLeft + (linear_right - PlotLeft) * tick / last_tick;
    double f = (tick - last_tick) / std::max(1.0, tail_tick - last_tick);
    return linear_right + BreakWidth + TailWidth * std::min(1.0, f);
  }
  // Example: y(0) = 130 + 340 * 0.5 = 300, the plot's middle; y(-3000) is the top edge, which the
  // frame labels "left".
  double y(double road_x) const {
    double v = std::max(-RoadHalfWidth, std::min(RoadHalfWidth, road_x));
    return PlotTop + (PlotBottom - PlotTop) * (v + RoadHalfWidth) / (2 * RoadHalfWidth);
  }
};

void set_colour(cairo_t* cr, const Colour& c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The font is selected again on every call, so the bold flag never leaks into later text.
void text_at(cairo_t* cr, double x, double y, double size, const std::string& s, int bold = 0) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
  // show_text leaves the current point at the end of the text; clearing the path keeps the next
  // line or arc from starting there.
  cairo_new_path(cr);
}

std::string clock_of(int ticks) {
  char buf[32];
  int seconds = ticks / TicksPerSecond;
  std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
  return buf;
}

// Either a static name or buf filled with the decimal value, so the result is only valid while the
// caller's buf lives.
const char* name_or_number(int domain, int value, char* buf, size_t n) {
  const char* name = name_of_value(domain, value);
  if (name) return name;
  std::snprintf(buf, n, "%d", value);
  return buf;
}

// The span a controller lives for, in stage ticks.
int controller_span(const SpawnEntry& e) {
  if (e.type >= Spawner && e.type <= AimedSpawner) return std::max(0, e.lifetime);
  if (e.type == ChainSpawner || e.type == CeilingCue || e.type == StageEndCue)
    return std::max(0, e.lifetime - e.start_age);
  return 0;
}

void draw_frame(cairo_t* cr, int stage, const Scale& sc, int count, int end_tick) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  char head[160];
  std::snprintf(head, sizeof head, "Stage %d   %s / %s", stage, stage_title(stage), stage_subtitle(stage));
  text_at(cr, PlotLeft, 32, 22, head, 1);
  char info[160];
  std::snprintf(info, sizeof info, "%d entries   fallback end at tick %d (%s)", count, end_tick,
                clock_of(end_tick).c_str());
  // The info line is placed 420 pixels left of the plot's right edge, a fixed width rather than a
  // measured one.
  text_at(cr, sc.right - 420, 32, 14, info);
  // Title window and, for the first four stages, what the attract demonstration shows.
  cairo_set_source_rgba(cr, 1.0, 0.95, 0.6, 0.6);
  cairo_rectangle(cr, sc.x(0), PlotTop, sc.x(TitleTicks) - sc.x(0), PlotBottom - PlotTop);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.5, 0.45, 0.1);
  text_at(cr, sc.x(0) + 4, PlotTop + 14, 11, "title shows");
  // The demo bar is drawn only for stages 0 to 3.
  if (stage < 4) {
    cairo_set_source_rgba(cr, 0.2, 0.5, 0.9, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, sc.x(DemoFirst), PlotBottom + 6);
    cairo_line_to(cr, sc.x(DemoLast), PlotBottom + 6);
    cairo_stroke(cr);
    text_at(cr, sc.x(DemoFirst), PlotBottom + 20, 11, "attract demo");
  }
  // Road frame: left of the road at the top.
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, PlotLeft, PlotTop, sc.right - PlotLeft, PlotBottom - PlotTop);
  cairo_stroke(cr);
  for (int rx = -2000; rx <= 2000; rx += 1000) {
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, rx == 0 ? 0.6 : 0.25);
    cairo_move_to(cr, PlotLeft, sc.y(rx));
    cairo_line_to(cr, sc.right, sc.y(rx));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    text_at(cr, 8, sc.y(rx) + 4, 11, "x " + std::to_string(rx));
  }
  text_at(cr, 8, PlotTop - 4, 11, "left");
  text_at(cr, 8, PlotBottom + 14, 11, "right");
  text_at(cr, 8, CueTop + 12, 11, "cues");
  // Time axis.
  int step = sc.last_tick > 6000 ? 1200 : 600;
  // The gridlines stop at last_tick, so the tail gets no regular ticks; the broken branch below
  // labels only its two ends.
  for (int t = 0; t <= sc.last_tick; t += step) {
    double x = sc.x(t);
    cairo_set_source_rgba(cr, 0.4, 0.4, 0.4, 0.3);
    cairo_move_to(cr, x, CueTop);
    cairo_line_to(cr, x, PlotBottom);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text_at(cr, x - 14, PlotBottom + 38, 11, std::to_string(t));
    text_at(cr, x - 12, PlotBottom + 52, 11, clock_of(t));
  }
  text_at(cr, 8, PlotBottom + 38, 11, "tick");
  text_at(cr, 8, PlotBottom + 52, 11, "m:ss");
  // The white strip, as wide as BreakWidth, paints over the frame border and the horizontal
  // gridlines inside the gap.
  if (sc.broken) {
    double x = sc.right - TailWidth - BreakWidth;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x, CueTop - 2, 30, PlotBottom - CueTop + 4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    text_at(cr, x + 4, (PlotTop + PlotBottom) / 2, 18, "//");
    for (double t : {sc.last_tick, sc.tail_tick}) {
      cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
      text_at(cr, sc.x(t) - 14, PlotBottom + 38, 11, std::to_string((int)t));
      text_at(cr, sc.x(t) - 12, PlotBottom + 52, 11, clock_of((int)t));
    }
  }
}

void draw_legend(cairo_t* cr) {
  double x = PlotLeft;
  const double y = Height - 18;
  for (int r = RoleFigure; r < RoleCount; r++) {
    set_colour(cr, role_colours[r]);
    cairo_arc(cr, x + 5, y - 4, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text_at(cr, x + 14, y, 11, role_labels[r]);
    // The advance is estimated at 7.2 pixels per character, not measured, so a wider font can make
    // labels overlap.
    x += 24 + 7.2 * std::string(role_labels[r]).size() + 16;
  }
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  text_at(cr, x + 10, y, 11, "filled: on the road   ring: in the air   grey band: ceiling down");
}

// Only music, music command, sound, contact and ceiling cues are drawn; any other type returns
// with nothing drawn. The row (0 to 2) staggers where each line starts and its label, while every
// line ends at the same height.
void draw_cue(cairo_t* cr, const Scale& sc, const SpawnEntry& e, int row) {
  char buf[32];
  std::string label;
  switch (e.type) {
    case MusicCue: label = std::string("music ") + name_or_number(DomainTrack, e.look, buf, sizeof buf); break;
    case MusicCommandCue: label = name_or_number(DomainCommand, e.look, buf, sizeof buf); break;
    case SoundCue: label = name_or_number(DomainSound, e.look, buf, sizeof buf); break;
    case ContactCue: label = name_or_number(DomainContact, e.look, buf, sizeof buf); break;
    case CeilingCue: label = "ceiling"; break;
    default: return;
  }
  double x = sc.x(e.trigger_tick);
  set_colour(cr, role_colours[RoleCue]);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x, CueTop + 4 + 14 * row);
  cairo_line_to(cr, x, CueTop + 50);
  cairo_stroke(cr);
  text_at(cr, x + 3, CueTop + 12 + 14 * row, 10, label);
}

// One arrival of type at tick, placed where the entry puts it; label may be empty.
void draw_actor(cairo_t* cr, const Scale& sc, const SpawnEntry& e, int type, double tick, int label_row,
                const std::string& label) {
  const TypeInfo* info = type_info(type);
  int role = info ? info->role : RoleNone;
  double x = sc.x(tick);
  // An item carrier is placed by its aux coordinates, and every other type by pos.
  double y = sc.y(type == ItemCarrier ? e.aux.x : e.pos.x);
  double height_y = type == ItemCarrier ? e.aux.y : e.pos.y;
  double r = role == RoleBoss ? 9 : 5;
  // Figures and road objects, or anything with height 300 or more, are drawn filled; the rest are
  // drawn as rings. Bosses are always filled diamonds.
  int on_road = role == RoleFigure || role == RoleRoad || height_y >= 300;
  set_colour(cr, role_colours[role]);
  cairo_set_line_width(cr, 2);
  if (role == RoleBoss) {
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r, y);
    cairo_close_path(cr);
  } else {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  }
  if (on_road || role == RoleBoss)
    cairo_fill(cr);
  else
    cairo_stroke(cr);
  // label_row % 3 - 1 gives offsets of -11, 0 and +11 pixels, so neighbouring labels alternate
  // heights.
  if (!label.empty()) text_at(cr, x + r + 2, y - 4 + 11 * (label_row % 3 - 1), 10, label, role == RoleBoss);
}

}  // namespace

int draw_timeline(int stage, const SpawnEntry* records, int count, const char* png_path) {
  int used = count;
  // Only the last record is checked; a high-tick record anywhere else is still plotted.
  if (used > 0 && records[used - 1].trigger_tick >= 65000) used--;  // the terminator never fires
  // The linear part runs to the last spawn or spawner span (not counting the
  // cues that only keep the music going), the tail to the fallback end.
  int end_tick = 0, end_next = 0, last = 600, last_any = 600;
  for (int i = 0; i < used; i++) {
    const SpawnEntry& e = records[i];
    if (e.type == StageEndCue) {
      if (!end_tick) end_tick = e.trigger_tick, end_next = e.trigger_tick + controller_span(e);
      continue;
    }
    last_any = std::max(last_any, e.trigger_tick + controller_span(e));
    if (e.type != MusicCommandCue && e.type != MusicCue && e.type != SoundCue)
      last = std::max(last, e.trigger_tick + controller_span(e));
  }
  Scale sc;
  // Example: last 4000 and last_any 9000 give last_tick 4300 and tail_tick 9060, more than 1200
  // beyond, so the scale breaks. Without a break, the linear part just stretches to tail_tick.
  sc.last_tick = last + 300;
  sc.tail_tick = std::max(last_any, end_next) + 60;
  sc.broken = sc.tail_tick > sc.last_tick + 1200;
  if (!sc.broken) sc.last_tick = sc.tail_tick;
  // Example: broken, last_tick 4300, so 90 + 1376 + 170 + 40 = 1676 pixels. When clamped to 1600
  // or 3200, Scale.x still spans the whole plot, so pixels per tick change.
  int width = (int)(PlotLeft + sc.last_tick * PixelsPerTick + (sc.broken ? TailWidth + BreakWidth : 0) + 40);
  width = std::max(MinWidth, std::min(MaxWidth, width));
  sc.right = width - 40;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, Height);
  cairo_t* cr = cairo_create(surface);
  draw_frame(cr, stage, sc, count, end_tick);

  // Ceiling spans first, as background bands.
  for (int i = 0; i < used; i++) {
    const SpawnEntry& e = records[i];
    if (e.type != CeilingCue) continue;
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.15);
    double x0 = sc.x(e.trigger_tick), x1 = sc.x(e.trigger_tick + controller_span(e));
    cairo_rectangle(cr, x0, PlotTop, x1 - x0, PlotBottom - PlotTop);
    cairo_fill(cr);
  }
  // After the last-stage contact the player's all-clear phase shows its
  // messages at fixed stage ticks.
  for (int i = 0; i < used; i++) {
    if (records[i].type != ContactCue || records[i].look != ContactLastStageCode) continue;
    const struct {
      int first, last;
      const char* text;
    } windows[] = {{360, 1500, "congratulations"}, {1560, 1760, "Advanced mission"}};
    for (const auto& w : windows) {
      cairo_set_source_rgba(cr, 0.2, 0.7, 0.8, 0.15);
      cairo_rectangle(cr, sc.x(w.first), PlotTop, sc.x(w.last) - sc.x(w.first), PlotBottom - PlotTop);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.1, 0.4, 0.5);
      text_at(cr, sc.x(w.first) + 4, PlotBottom - 8, 11, w.text);
    }
    break;
  }
  // The dragon's scripted ride, from its own timetable of ages.
  for (int i = 0; i < used; i++) {
    const SpawnEntry& e = records[i];
    if (e.type != TrailBoss) continue;
    // Example: trigger 2000 and start_age 0 put boarding at 2380, blasts from 2600 to 4900 and the
    // rider back at 5131. Every TrailBoss entry gets its own set.
    const double born = e.trigger_tick - e.start_age;
    const struct {
      double age;
      const char* text;
    } marks[] = {{TrailBoardsAge, "player boards"}, {TrailRiderBackAge, "rider back, +1 life"}};
    cairo_set_source_rgba(cr, 0.85, 0.1, 0.1, 0.08);
    const double x0 = sc.x(born + TrailBlastFirstAge), x1 = sc.x(born + TrailBlastLastAge);
    cairo_rectangle(cr, x0, PlotTop, x1 - x0, PlotBottom - PlotTop);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.1, 0.1);
    text_at(cr, x0 + 4, PlotBottom - 8, 11, "the dragon breathes blasts, the player steers it");
    for (const auto& m : marks) {
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, sc.x(born + m.age), PlotTop);
      cairo_line_to(cr, sc.x(born + m.age), PlotBottom);
      cairo_stroke(cr);
      text_at(cr, sc.x(born + m.age) + 3, PlotBottom - 24, 11, m.text);
    }
  }
  // Both counters only grow; their value mod 3 staggers labels so neighbours are less likely to
  // overlap.
  int cue_row = 0, label_row = 0;
  for (int i = 0; i < used; i++) {
    const SpawnEntry& e = records[i];
    const TypeInfo* info = type_info(e.type);
    // Types that type_info doesn't know are skipped entirely, with no marker and no label.
    if (!info) continue;
    char buf[32];
    if (info->role == RoleCue) {
      // The stage end cue is left for the thick END line drawn after the loop.
      if (e.type != StageEndCue) draw_cue(cr, sc, e, cue_row++ % 3);
      continue;
    }
    if (info->role == RoleSpawner) {
      int span = controller_span(e);
      // An interval of 0 or less counts as 65536, so any span shorter than that gives a single
      // arrival. Example: span 600 and interval 120 give 6 arrivals, at offsets 0, 120 and so on
      // up to 600.
      int period = e.interval > 0 ? e.interval : 65536;
      int spawns = span / period + 1;
      const TypeInfo* spawned = type_info(e.look);
      int role = spawned ? spawned->role : RoleNone;
      // Aimed spawners are centred at road x 0. Every spawner but the plain Spawner widens its
      // band by aux.x's distance from the centre.
      double y = sc.y(e.type == AimedSpawner ? 0 : e.pos.x);
      double spread = e.type == Spawner ? 0 : std::fabs(sc.y(e.aux.x) - sc.y(0));
      double x0 = sc.x(e.trigger_tick), x1 = sc.x(e.trigger_tick + span);
      set_colour(cr, role_colours[RoleSpawner], 0.18);
      cairo_rectangle(cr, x0, y - spread - 3, std::max(2.0, x1 - x0), 2 * spread + 6);
      cairo_fill(cr);
      for (int k = 0; k < spawns; k++)
        draw_actor(cr, sc, e, e.look, e.trigger_tick + (double)k * period, label_row, "");
      set_colour(cr, role_colours[role]);
      std::string label = std::string(name_or_number(DomainType, e.look, buf, sizeof buf)) + " x" +
                          std::to_string(spawns) + (e.type == AimedSpawner ? " aimed" : "");
      text_at(cr, x0 + 2, y - 8 - spread + 11 * (label_row % 3 - 1), 10, label);
      label_row++;
      continue;
    }
    // A chain spawner gets a boss-coloured strip over its span and then falls through to be drawn
    // as an ordinary actor too.
    if (e.type == ChainSpawner) {
      double x0 = sc.x(e.trigger_tick), x1 = sc.x(e.trigger_tick + controller_span(e));
      set_colour(cr, role_colours[RoleBoss], 0.25);
      cairo_rectangle(cr, x0, sc.y(e.pos.x) - 5, std::max(2.0, x1 - x0), 10);
      cairo_fill(cr);
    }
    std::string label = name_or_number(DomainType, e.type, buf, sizeof buf);
    if (info->role == RoleBoss) {
      label = "BOSS " + label;
      cairo_set_source_rgba(cr, 0.85, 0.1, 0.1, 0.7);
      cairo_set_line_width(cr, 2);
      double dashes[2] = {6, 4};
      cairo_set_dash(cr, dashes, 2, 0);
      cairo_move_to(cr, sc.x(e.trigger_tick), PlotTop);
      cairo_line_to(cr, sc.x(e.trigger_tick), PlotBottom);
      cairo_stroke(cr);
      // The dash is reset so later strokes come out solid.
      cairo_set_dash(cr, nullptr, 0, 0);
    }
    draw_actor(cr, sc, e, e.type, e.trigger_tick, label_row++, label);
  }
  // Drawn after every marker, so the end line sits on top.
  if (end_tick) {
    double x = sc.x(end_tick);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, CueTop);
    cairo_line_to(cr, x, PlotBottom);
    cairo_stroke(cr);
    text_at(cr, x - 40, PlotTop - 8, 12, "END " + std::to_string(end_tick), 1);
    text_at(cr, x - 40, PlotBottom + 20, 10, "next stage " + std::to_string(end_next));
  }
  draw_legend(cr);
  // The context is destroyed before the write, which leaves the surface to be saved and freed.
  cairo_destroy(cr);
  cairo_status_t st = cairo_surface_write_to_png(surface, png_path);
  cairo_surface_destroy(surface);
  return st == CAIRO_STATUS_SUCCESS;
}

// Resets cairo's static data and shuts fontconfig down, so no text can be drawn after this.
void release_timeline_fonts() {
  cairo_debug_reset_static_data();
  FcFini();
}
