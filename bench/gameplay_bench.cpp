// Gameplay cost with a full house: 64 live sprite actors, 32 effects, 8 shots
// and the stage scenery. One tick of logic alone (a frame that is not drawn),
// one whole drawn frame on the software renderer, and the heap allocations
// made during 1,000 ticks. The logic tick runs with no GL context current, so
// that the driver's work is left out of it. Each measured tick starts from the same world,
// put back outside the timed part; the median and the 99th percentile of
// the ticks are reported beside the mean.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glx.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/startup.h"
#include "driver/world.h"
#include "heap_count.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "platform/input.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "stage/shots.h"

namespace {

Prefs record;


// The sprite types of a busy stage, with their pictures.
struct SpriteCast {
  ObjectType type;
  int look;
};
const SpriteCast Cast[] = {
    {Obstacle, 72},  {BigObstacle, 74}, {Drifter, 76},    {Swooper, 79},  {Gunship, 81},
    {Diver, 89},     {Hoverer, 91},     {Bobber, 42},     {Sweeper, 43},  {Weaver, 97},
    {Hopper, 100},   {Floater, 104},    {WaveFlyer, 111}, {Lunger, 67},   {Coin, 13},
    {Bullet, 6},
};
const int CastSize = sizeof Cast / sizeof Cast[0];

// The world each measured tick starts from.
WorldSnapshot saved;

int live_actors() {
  int n = 0;
  for (const Actor& a : actors)
    n += a.type != 0;
  return n;
}

int live_effects() {
  int n = 0;
  for (const Effect& e : effects)
    n += e.kind != 0;
  return n;
}

int live_shots() {
  int n = 0;
  for (const Shot& s : player_shots)
    n += s.kind != 0;
  return n;
}

// A game under way on stage 0 past its opening, then the full house: the
// actors spread over the road and the sky, every effect and every shot.
void build_world() {
  memset(&record, 0, sizeof record);
  set_default_keys(&record);
  set_default_options(&record);
  apply_keys(&record);
  prefs_record = &record;
  set_gl_rest_state();
  load_textures(nullptr);
  glClearColor(0.01f, 0.02f, 0.1f, 0.0f);
  start_game(0);
  for (int t = 0; t < 300; t++) {
    play_tick();
    flush_draw_queue(-1);
  }
  for (Actor& a : actors)
    a.type = 0;
  for (int i = 0; i < ActorSlots; i++) {
    const SpriteCast& c = Cast[i % CastSize];
    const Vec3 pos = {(i % 8) * 120.0 - 420.0, 160.0 + (i % 5) * 60.0, 600.0 + i * 40.0};
    const Vec3 vel = {0.0, 0.0, -4.0};
    const Vec3 aux = {0.0, 0.0, 0.0};
    spawn_actor(c.type, c.look, 0, &pos, &vel, &aux);
  }
  for (int i = 0; i < EffectSlots; i++) {
    const Vec3 pos = {(i % 8) * 100.0 - 350.0, 300.0 + (i % 4) * 40.0, 500.0 + i * 50.0};
    const Vec3 vel = {(i % 3) - 1.0, -2.0, 8.0};
    const Vec3 size = {64.0, 64.0, 64.0};
    add_effect(i % 3 == 0 ? EffectFragment : (i % 3 == 1 ? EffectBurst : EffectAfterImage), 64,
               &pos, &vel, &size);
  }
  for (int i = 0; i < ShotSlots; i++)
    fire_player_shot(player_pos.x + (i - 4) * 16.0, player_pos.y - 16.0, player_pos.z + i * 60.0);
  save_world(&saved);
}

// Per-tick times of the last run, for the percentiles: wall-clock time, and
// the processor time of the whole process (the GL driver's threads included),
// which a busy machine disturbs less.
const int MaxSamples = 1 << 16;
double wall_samples[MaxSamples];
double cpu_samples[MaxSamples];
int sample_count = 0;

using Clock = std::chrono::steady_clock;

double process_seconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

struct TickTimer {
  Clock::time_point wall;
  double cpu;
};

TickTimer start_timer() { return {Clock::now(), process_seconds()}; }

// Records the tick's times; returns its wall-clock seconds.
double stop_timer(const TickTimer& start) {
  const double cpu = process_seconds() - start.cpu;
  const double wall = std::chrono::duration<double>(Clock::now() - start.wall).count();
  if (sample_count < MaxSamples) {
    wall_samples[sample_count] = wall;
    cpu_samples[sample_count] = cpu;
    sample_count++;
  }
  return wall;
}

double percentile(double* samples, int count, int percent) {
  std::sort(samples, samples + count);
  return samples[std::min(count - 1, count * percent / 100)] * 1e6;
}

void report_percentiles(benchmark::State& state) {
  state.counters["median_us"] = percentile(wall_samples, sample_count, 50);
  state.counters["p99_us"] = percentile(wall_samples, sample_count, 99);
  state.counters["cpu_median_us"] = percentile(cpu_samples, sample_count, 50);
  state.counters["cpu_p99_us"] = percentile(cpu_samples, sample_count, 99);
  restore_world(&saved);  // the house each tick started from
  state.counters["actors"] = live_actors();
  state.counters["effects"] = live_effects();
  state.counters["shots"] = live_shots();
  sample_count = 0;
}

// With no GL context current every GL call does nothing, so a tick measures
// the game's own work: logic, the draw queue, the input poll.
struct GlContext {
  Display* display;
  GLXDrawable drawable;
  GLXContext context;
};

GlContext release_gl() {
  const GlContext c = {glXGetCurrentDisplay(), glXGetCurrentDrawable(), glXGetCurrentContext()};
  glFinish();
  glXMakeCurrent(c.display, None, nullptr);
  return c;
}

void restore_gl(const GlContext& c) { glXMakeCurrent(c.display, c.drawable, c.context); }

// The work of a frame that is not drawn, without the GL driver: the tick,
// and the queue dropped.
void BM_LogicTick(benchmark::State& state) {
  const GlContext gl = release_gl();
  for (auto _ : state) {
    restore_world(&saved);
    const TickTimer timer = start_timer();
    play_tick();
    flush_draw_queue(-1);
    state.SetIterationTime(stop_timer(timer));
  }
  restore_gl(gl);
  report_percentiles(state);
}
BENCHMARK(BM_LogicTick)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// A whole drawn frame as the frame routine runs it: camera, tick, the sorted
// queue, overlays and HUD, the buffer swap, and the driver's finish.
void BM_DrawnFrame(benchmark::State& state) {
  frame_skip = 2;
  for (auto _ : state) {
    restore_world(&saved);
    const TickTimer timer = start_timer();
    run_frame(Play);
    glFinish();
    state.SetIterationTime(stop_timer(timer));
  }
  report_percentiles(state);
}
BENCHMARK(BM_DrawnFrame)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

// Heap allocations in 1,000 ticks of logic (must be none), and in 1,000 drawn
// frames, where the GL driver's and the X library's own allocations show;
// by_game counts those called from the game's code.
void BM_HeapAllocations(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  frame_skip = 2;
  HeapCount counted = {0, 0};
  for (auto _ : state) {
    restore_world(&saved);
    run_frame(Play);  // once outside the count: the driver sets up its buffers
    GlContext gl = {};
    if (!drawn)
      gl = release_gl();
    start_heap_count();
    for (int t = 0; t < 1000; t++) {
      if (drawn) {
        run_frame(Play);
      } else {
        play_tick();
        flush_draw_queue(-1);
      }
      if ((t & 63) == 63)
        restore_world(&saved);
    }
    counted = stop_heap_count();
    if (!drawn)
      restore_gl(gl);
    glFinish();
  }
  state.counters["allocations"] = static_cast<double>(counted.all);
  state.counters["by_game"] = static_cast<double>(counted.from_program);
}
BENCHMARK(BM_HeapAllocations)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (open_gl_window() != 0) {
    fprintf(stderr, "gameplay_bench: no OpenGL window: %s\n", SDL_GetError());
    return 1;
  }
  build_world();
  if (texture_table[0] == 0)
    fprintf(stderr, "gameplay_bench: no pictures in resources/; run it from the build folder\n");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
