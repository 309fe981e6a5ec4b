// Real play, timed: a recorded game (by default the hunter's whole loop
// through the eight stages, recorded by braxelsim on the timetable in
// resources/) played twice, once as logic alone (the play tick and the
// dropped queue, no GL context current) and once through the real drawn
// path, every frame drawn: the frame routine's camera, the tick, the sorted
// queue, the overlays, the HUD and the swap, with glFinish so that the
// software renderer's work is counted in its frame. Per stage: median, 99th
// percentile and longest tick or frame in ms, the frames over the 17 ms
// period, and where the longest drawn frame fell; the processor time of the
// drawn frames (the whole process's, the renderer's threads included),
// which other work on the machine disturbs less than the wall-clock time;
// and the stage's busiest second (the 59 frames together longest). Then
// the ten drawn frames of most processor time, with what was live.
//
//   cd build && ../scripts/with-xvfb.sh bench/replay_bench [--warm] [FILE]
//
// --warm plays the drawn pass twice and reports the second: without what
// the renderer does the first time it meets a texture or a state.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "viewer/play.h"
#include "driver/startup.h"
#include "objects/actors.h"
#include "platform/input.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/schedule.h"

namespace {

const char* const DefaultReplay = "bench-hunter-loop.replay";
const char* const RecordLoop =
    "./braxelsim --bot hunter --max-ticks 43300 --record bench-hunter-loop.replay > /dev/null";
const double FramePeriodMsD = 17.0;
const int Stages = 8;
const int MaxTicks = 1 << 17;

const int StretchFrames = 59;

double logic_ms[MaxTicks];
double logic_cpu_ms[MaxTicks];
double frame_ms[MaxTicks];
double frame_cpu_ms[MaxTicks];
int stage_of[MaxTicks];
int tick_of[MaxTicks];  // stage_tick at the start of the frame
// What the drawn frame held: live actor slots, effects, queued items.
int actors_in[MaxTicks];
int effects_in[MaxTicks];
int queued_in[MaxTicks];
int slowest[MaxTicks];
double sorted[MaxTicks];

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double process_ms() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// The stage's busiest second: the mean and the longest of its frames, and
// the stage tick it starts at.
struct Stretch {
  double mean;
  double max;
  int at;
};

Stretch busiest_stretch(int stage, int ticks) {
  Stretch best = {0, 0, -1};
  for (int t = 0; t + StretchFrames <= ticks; t++) {
    if (stage_of[t] != stage || stage_of[t + StretchFrames - 1] != stage)
      continue;
    double sum = 0;
    double max = 0;
    for (int k = t; k < t + StretchFrames; k++) {
      sum += frame_ms[k];
      max = std::max(max, frame_ms[k]);
    }
    if (sum / StretchFrames > best.mean)
      best = {sum / StretchFrames, max, tick_of[t]};
  }
  return best;
}

struct Figures {
  int count;
  double median;
  double p99;
  double max;
  int over;  // above the frame period
  int max_at;
};

Figures figures_of(const double* samples, int stage, int ticks) {
  Figures f = {0, 0, 0, 0, 0, -1};
  for (int t = 0; t < ticks; t++) {
    if (stage_of[t] != stage)
      continue;
    sorted[f.count++] = samples[t];
    f.over += samples[t] > FramePeriodMsD;
    if (samples[t] > f.max) {
      f.max = samples[t];
      f.max_at = tick_of[t];
    }
  }
  if (f.count == 0)
    return f;
  std::sort(sorted, sorted + f.count);
  f.median = sorted[f.count / 2];
  f.p99 = sorted[std::min(f.count - 1, f.count * 99 / 100)];
  return f;
}

int start_playback() {
  char error[ReplayErrorSize];
  if (!begin_playback(error, sizeof error)) {
    fprintf(stderr, "replay_bench: %s\n", error);
    return 0;
  }
  return 1;
}

// Every GL call does nothing with no context current.
void play_logic(int ticks) {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  const GLXContext context = glXGetCurrentContext();
  glFinish();
  glXMakeCurrent(display, None, nullptr);
  for (int t = 0; t < ticks && !playback_over(); t++) {
    stage_of[t] = stage;
    tick_of[t] = stage_tick;
    const double cpu = process_ms();
    const Clock::time_point start = Clock::now();
    playback_tick();
    flush_draw_queue(-1);
    logic_ms[t] = ms_since(start);
    logic_cpu_ms[t] = process_ms() - cpu;
  }
  glXMakeCurrent(display, drawable, context);
}

void play_drawn(int ticks) {
  frame_skip = 2;
  for (int t = 0; t < ticks && !playback_over(); t++) {
    SDL_PumpEvents();
    const double cpu = process_ms();
    const Clock::time_point start = Clock::now();
    begin_frame();
    const int r = playback_tick();
    queued_in[t] = queued_count;
    end_frame(Play, r, nullptr);
    glFinish();
    frame_ms[t] = ms_since(start);
    frame_cpu_ms[t] = process_ms() - cpu;
    actors_in[t] = 0;
    for (const Actor& a : actors)
      actors_in[t] += a.type != 0;
    effects_in[t] = 0;
    for (const Effect& e : effects)
      effects_in[t] += e.kind != 0;
  }
}

void print_renderer() {
  printf("renderer: %s (%s), OpenGL %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
         reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
         reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

}  // namespace

int main(int argc, char** argv) {
  const int warm = argc > 1 && strcmp(argv[1], "--warm") == 0;
  const char* path = argc > 1 + warm ? argv[1 + warm] : nullptr;
  if (path == nullptr && system(RecordLoop) != 0) {
    fprintf(stderr, "replay_bench: could not record the hunter's loop (run it from build/)\n");
    return 1;
  }
  if (path == nullptr)
    path = DefaultReplay;
  char error[ReplayErrorSize];
  if (!load_replay(path, error, sizeof error)) {
    fprintf(stderr, "replay_bench: %s %s\n", path, error);
    return 1;
  }
  load_stage_schedule();
  if (!timetable_matches()) {
    fprintf(stderr, "replay_bench: %s was recorded on another timetable\n", path);
    return 1;
  }
  const int ticks = std::min(loaded_header()->ticks, MaxTicks);
  if (open_gl_window() != 0) {
    fprintf(stderr, "replay_bench: no OpenGL window: %s\n", SDL_GetError());
    return 1;
  }
  prefs_record = reinterpret_cast<Prefs*>(memory_block(PrefsSize));
  set_default_keys(prefs_record);
  set_default_options(prefs_record);
  init_media();
  print_renderer();

  if (!start_playback())
    return 1;
  play_logic(ticks);
  for (int pass = 0; pass <= warm; pass++) {
    if (!start_playback())
      return 1;
    play_drawn(ticks);
  }

  printf("%d ticks of %s%s; times in ms\n\n", ticks, path, warm ? ", drawn twice: the second" : "");
  printf("| stage | frames | logic median | logic p99 | logic max | logic cpu max | drawn median | drawn p99 | drawn max | "
         "drawn > 17 ms | longest at tick | cpu median | cpu p99 | cpu max | busiest second: mean | "
         "its longest | from tick |\n");
  printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int s = 0; s < Stages; s++) {
    const Figures logic = figures_of(logic_ms, s, ticks);
    const Figures logic_cpu = figures_of(logic_cpu_ms, s, ticks);
    const Figures drawn = figures_of(frame_ms, s, ticks);
    const Figures cpu = figures_of(frame_cpu_ms, s, ticks);
    const Stretch busiest = busiest_stretch(s, ticks);
    if (drawn.count == 0)
      continue;
    printf("| %d | %d | %.3f | %.3f | %.3f | %.3f | %.2f | %.2f | %.2f | %d | %d | %.2f | %.2f | %.2f | "
           "%.2f | %.2f | %d |\n",
           s, drawn.count, logic.median, logic.p99, logic.max, logic_cpu.max, drawn.median, drawn.p99, drawn.max,
           drawn.over, drawn.max_at, cpu.median, cpu.p99, cpu.max, busiest.mean, busiest.max,
           busiest.at);
  }
  for (int t = 0; t < ticks; t++)
    slowest[t] = t;
  std::partial_sort(slowest, slowest + 10, slowest + ticks,
                    [](int a, int b) { return frame_cpu_ms[a] > frame_cpu_ms[b]; });
  printf("\n| frame | stage | tick | cpu | wall | actors | effects | queued |\n|---|---|---|---|---|---|---|---|\n");
  for (int i = 0; i < 10 && i < ticks; i++) {
    const int t = slowest[i];
    printf("| %d | %d | %d | %.2f | %.2f | %d | %d | %d |\n", t, stage_of[t], tick_of[t],
           frame_cpu_ms[t], frame_ms[t], actors_in[t], effects_in[t], queued_in[t]);
  }
  SDL_Quit();
  return 0;
}
