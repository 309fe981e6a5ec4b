// A boss stage at its busiest: each boss formation at full size with its
// bullets in flight and the effect ring full, in a stage whose timetable is
// empty. Two measures per boss, each frame timed on its own: the logic tick
// alone (the gameplay tick with the queue dropped, run before any window is
// open so that its immediate drawing costs nothing) and the drawn frame (one
// play frame of the mode machine: logic, the sorted queue, HUD, swap,
// finished). Counters report the median and the 99th percentile in
// microseconds, of the wall clock and of the process's CPU time (which a
// machine busy with other work leaves nearly unchanged).
//
//   boss_bench [benchmark options]    measure
//   boss_bench --show TYPE [FRAMES [PREFIX]]
//       plays that boss's stage (24, 30, 38, 40 or 43) at game speed for a look
//       at it, and a little before halfway shoots the boss down (all but the
//       trail boss, which cannot be shot); with PREFIX, writes the screen at
//       four moments to PREFIX-1.ppm to PREFIX-4.ppm
#include <SDL.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/startup.h"
#include "driver/world.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "platform/clock.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "stage/shots.h"

namespace {

struct BossScene {
  int type;
  int look;
  int stage;
  Vec3 pos;
  Vec3 vel;
  Vec3 aux;
  int warm_up;  // ticks until the formation is at full size
};

// clang-format off
const BossScene scenes[] = {
//  type           look stage  pos                   vel              aux              warm-up
  {Mothership,     93,  1,     {0, 120, 1900},       {150, 2, 2},     {0, 0, 0},       250},
  {Fortress,       98,  2,     {0, 150, 3700},       {8, 2, 0},       {0, 0, 0},       600},
  {ArmBoss,        40,  4,     {0, 180, 2200},       {4, 0, 4},       {0, 0, 0},       120},
  {ChainSpawner,   0,   5,     {-300, 120, 2600},    {5, 1, 3},       {0, 0, 0},       130},
  {TrailBoss,      108, 6,     {-900, 160, 3200},    {6, 0, -8},      {0, 0, 1500},    700},
  // The same stage and extras without a boss, for comparison.
  {NoObject,       0,   1,     {0, 120, 2600},       {0, 0, 0},       {0, 0, 0},       250},
};
// clang-format on

const int SceneCount = sizeof(scenes) / sizeof(scenes[0]);
const int ChainInterval = 12;
const int ChainMembers = 10;
// The busy moment is restored this often, so that every sample is busy.
const int RestoreEvery = 60;

const BossScene* scene_of(int type) {
  for (int i = 0; i < SceneCount; i++)
    if (scenes[i].type == type)
      return &scenes[i];
  return nullptr;
}

int open_window() {
  static int opened = 0;
  if (opened)
    return 0;
  opened = 1;
  if (open_gl_window() != 0)
    return -1;
  set_gl_rest_state();
  if (load_textures(nullptr) < 0)
    return -1;
  glClearColor(0.01f, 0.02f, 0.1f, 0.0f);
  frame_skip = 0;  // draw every frame
  return 0;
}

// The world at the busy moment, to put it back.
WorldSnapshot busy;

// A stage with nothing on its timetable but the boss, in a world reset, so
// that no scene inherits from the one before.
void start_boss_stage(const BossScene* sc) {
  reset_world();
  start_game(sc->stage);
  for (SpawnEntry& e : spawn_schedule[sc->stage])
    e.trigger_tick = INT_MAX;
  rewind_schedule();
  if (sc->type == ChainSpawner)
    spawn_actor_ex(ChainSpawner, 0, 0, 0, ChainInterval, ChainInterval * (ChainMembers - 1), &sc->pos,
                   &sc->vel, &sc->aux);
  else if (sc->type != NoObject)
    spawn_actor(sc->type, sc->look, 0, &sc->pos, &sc->vel, &sc->aux);
}

// The busiest moment: the formation grown, then a volley of bullets toward
// the player and a full effect ring around the boss.
void make_busy(const BossScene* sc) {
  start_boss_stage(sc);
  for (int i = 0; i < sc->warm_up; i++) {
    play_tick();
    flush_draw_queue(-1);
  }
  const Vec3 zero = {0, 0, 0};
  for (int i = 0; i < 12; i++) {
    const Vec3 from = {sc->pos.x + (i - 6) * 60.0, sc->pos.y + (i % 3) * 40.0, 1200.0 + i * 80.0};
    const Vec3 toward = {(0 - from.x) * 0.01, (400 - from.y) * 0.01, -10.0};
    spawn_actor(i % 2 ? SpinBullet : Bullet, i % 2 ? 8 : 6, 0, &from, &toward, &zero);
  }
  for (int i = 0; i < EffectSlots; i++) {
    const Vec3 at = {sc->pos.x + (i % 8 - 4) * 70.0, sc->pos.y + (i / 8) * 50.0, sc->pos.z - 100.0};
    const Vec3 size = {96, 96, 96};
    add_effect(i % 2 ? EffectBurst : EffectAfterImage, i % 2 ? 60 : 17, &at, &zero, &size);
  }
  save_world(&busy);
}

int live_actors() {
  int n = 0;
  for (const Actor& a : actors)
    n += a.type != 0;
  return n;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty())
    return 0.0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * (v.size() - 1))];
}

typedef std::chrono::steady_clock Clock;

double cpu_us() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec * 1e-3;
}

// Wall and CPU microseconds of every sample.
struct Samples {
  std::vector<double> wall;
  std::vector<double> cpu;
  Clock::time_point wall0;
  double cpu0;
  void start() {
    wall0 = Clock::now();
    cpu0 = cpu_us();
  }
  void stop() {
    cpu.push_back(cpu_us() - cpu0);
    wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - wall0).count());
  }
};

void report(benchmark::State& state, const Samples& s) {
  state.counters["median_us"] = percentile(s.wall, 0.5);
  state.counters["p99_us"] = percentile(s.wall, 0.99);
  state.counters["cpu_median_us"] = percentile(s.cpu, 0.5);
  state.counters["cpu_p99_us"] = percentile(s.cpu, 0.99);
  state.counters["actors"] = live_actors();
}

void BM_BossLogicTick(benchmark::State& state) {
  const BossScene* sc = &scenes[state.range(0)];
  state.SetLabel(std::to_string(sc->type));
  make_busy(sc);
  Samples samples;
  int n = 0;
  for (auto _ : state) {
    if (n++ % RestoreEvery == 0) {
      state.PauseTiming();
      restore_world(&busy);
      state.ResumeTiming();
    }
    samples.start();
    play_tick();
    flush_draw_queue(-1);
    samples.stop();
  }
  report(state, samples);
}
BENCHMARK(BM_BossLogicTick)->DenseRange(0, SceneCount - 1)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_BossDrawnFrame(benchmark::State& state) {
  if (open_window() != 0) {
    state.SkipWithError("no OpenGL window or pictures");
    return;
  }
  const BossScene* sc = &scenes[state.range(0)];
  state.SetLabel(std::to_string(sc->type));
  make_busy(sc);
  Samples samples;
  int n = 0;
  for (auto _ : state) {
    if (n++ % RestoreEvery == 0) {
      state.PauseTiming();
      restore_world(&busy);
      state.ResumeTiming();
    }
    samples.start();
    run_frame(Play);
    glFinish();
    samples.stop();
  }
  report(state, samples);
}
BENCHMARK(BM_BossDrawnFrame)->DenseRange(0, SceneCount - 1)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The picture on the screen as a binary PPM.
void write_screen(const char* path) {
  static unsigned char rows[480][640 * 3];
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, rows);
  FILE* f = fopen(path, "wb");
  if (f == nullptr)
    return;
  fprintf(f, "P6\n640 480\n255\n");
  for (int y = 479; y >= 0; y--)
    fwrite(rows[y], 1, sizeof(rows[y]), f);
  fclose(f);
}

// A straight shot on the boss, which has one hit point left.
void shoot_down(int type) {
  const int target = type == ChainSpawner ? ChainHead : type;
  for (Actor& a : actors) {
    if (a.type != target)
      continue;
    a.hp = 1;
    player_shots[0].kind = ShotStraight;
    player_shots[0].age = 0;
    player_shots[0].pos = a.pos;
    player_shots[0].vel = {0, 0, 0};
    return;
  }
}

// Plays a boss's stage at game speed, as the game's loop paces it.
int show(int type, int frames, const char* prefix) {
  const BossScene* sc = scene_of(type);
  if (sc == nullptr) {
    fprintf(stderr, "boss_bench: no scene for type %d\n", type);
    return 2;
  }
  start_boss_stage(sc);
  for (int i = 0; i < frames; i++) {
    const Uint32 t0 = SDL_GetTicks();
    if (i == frames * 45 / 100)
      shoot_down(type);
    run_frame(Play);
    SDL_PumpEvents();
    const Uint32 spent = SDL_GetTicks() - t0;
    if (spent < FramePeriodMs)
      SDL_Delay(FramePeriodMs - spent);
    if (prefix != nullptr && (i + 1) % (frames / 4) == 0) {
      char path[512];
      snprintf(path, sizeof(path), "%s-%d.ppm", prefix, (i + 1) / (frames / 4));
      write_screen(path);
    }
  }
  printf("boss_bench: type %d, %d frames, %d actors, stage %d, score %d\n", type, frames,
         live_actors(), stage, score);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Init(0);
  build_sine_tables();
  if (argc >= 3 && strcmp(argv[1], "--show") == 0) {
    if (open_window() != 0) {
      fprintf(stderr, "boss_bench: no OpenGL window or pictures: %s\n", SDL_GetError());
      return 1;
    }
    const int frames = argc >= 4 ? std::max(4, atoi(argv[3])) : 600;
    const int r = show(atoi(argv[2]), frames, argc >= 5 ? argv[4] : nullptr);
    SDL_Quit();
    return r;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
