// Drawing cost in the headless GL context: one frame's full draw queue with
// both ground strips, and a lit sphere at each detail.
#include <SDL.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "driver/entry.h"
#include "driver/startup.h"
#include "render/draw_queue.h"
#include "render/ground.h"
#include "render/shapes.h"
#include "render/texture.h"

static int open_window() {
  if (open_gl_window() != 0)
    return -1;
  set_gl_rest_state();
  build_shape_tables();
  return 0;
}

static unsigned int sprite_texture(int shade = 0) {
  static unsigned char texels[64 * 64 * 4];
  for (int i = 0; i < 64 * 64; i++) {
    texels[i * 4 + 0] = static_cast<unsigned char>(i + shade);
    texels[i * 4 + 1] = static_cast<unsigned char>(i >> 4);
    texels[i * 4 + 2] = 200;
    texels[i * 4 + 3] = (i & 1) ? 255 : 128;
  }
  return upload_texture(texels, 64, 64, GL_RGBA, 0);
}

// Sprites cycle through this many pictures, as a frame's mixed queue does.
static const int SpriteTextures = 8;

static void set_game_camera() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0.0, 240.0, 0.0, 0.0, 240.0, 9600.0, 0.0, -8.0, 0.0);
}

// 128 sprites spread over the road at depths 300 to 3000, a ceiling and a
// ground strip, then the sorted queue: the drawing of one busy frame.
static void queue_sprites(const unsigned int* textures) {
  const Rgba tint = {1.0, 1.0, 1.0, 0.9};
  for (int i = 0; i < DrawQueueSize; i++) {
    const double z = 300.0 + ((i * 37) % DrawQueueSize) * 21.0;
    queue_draw((i % 16) * 60.0 - 480.0, 300.0 + (i % 5) * 30.0, z, 64.0, 64.0, i * 3.0, &tint,
               static_cast<int>(textures[i % SpriteTextures]), 0);
  }
}

static void BM_FullQueueFrame(benchmark::State& state) {
  unsigned int textures[SpriteTextures];
  for (int k = 0; k < SpriteTextures; k++)
    textures[k] = sprite_texture(k * 16);
  for (auto _ : state) {
    set_game_camera();
    double rgb[3] = {0.8, 0.7, 0.6};
    draw_ground_strip(-2048.0, -500.0, 236.0, rgb, textures[0]);
    draw_ground_strip(-2048.0, 480.0, 236.0, rgb, textures[1]);
    queue_sprites(textures);
    flush_draw_queue(0);
    glFinish();
  }
}
BENCHMARK(BM_FullQueueFrame)->Unit(benchmark::kMicrosecond);

// The two parts of that frame on their own.
static void BM_GroundStrips(benchmark::State& state) {
  const unsigned int texture = sprite_texture();
  for (auto _ : state) {
    set_game_camera();
    double rgb[3] = {0.8, 0.7, 0.6};
    draw_ground_strip(-2048.0, -500.0, 236.0, rgb, texture);
    draw_ground_strip(-2048.0, 480.0, 236.0, rgb, texture);
    glFinish();
  }
}
BENCHMARK(BM_GroundStrips)->Unit(benchmark::kMicrosecond);

static void BM_QueueOnly(benchmark::State& state) {
  unsigned int textures[SpriteTextures];
  for (int k = 0; k < SpriteTextures; k++)
    textures[k] = sprite_texture(k * 16);
  for (auto _ : state) {
    set_game_camera();
    queue_sprites(textures);
    flush_draw_queue(0);
    glFinish();
  }
}
BENCHMARK(BM_QueueOnly)->Unit(benchmark::kMicrosecond);

// One lit sphere 200 units wide at depth 600, at 4, 8, 16 and 32 segments.
static void BM_Sphere(benchmark::State& state) {
  const int segments = static_cast<int>(state.range(0));
  const GLfloat light[4] = {0.0f, -500.0f, 0.0f, 1.0f};
  for (auto _ : state) {
    set_game_camera();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    draw_shape(ShapeSphere, 0.0, 300.0, 600.0, 100.0, 100.0, 0.6, 0.7, 0.8, segments);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glFinish();
  }
}
BENCHMARK(BM_Sphere)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (open_window() != 0) {
    fprintf(stderr, "render_bench: no OpenGL window: %s\n", SDL_GetError());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
