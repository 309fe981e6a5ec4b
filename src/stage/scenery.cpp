#include "stage/scenery.h"

#include "render/ground.h"
#include "render/numeric.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "render/texture.h"
#include "stage/game_state.h"

struct StageLook {
  int sky;
  int back_base;   // first of four far panorama slots
  int front_base;  // first of four near panorama slots
  Rgba ground;
};

static const StageLook stage_looks[8] = {
    {144, 160, 192, {0.2, 0.8, 0.3, 1.0}},
    {145, 164, 196, {0.7, 0.4, 0.1, 1.0}},
    {146, 168, 200, {0.9, 0.7, 0.9, 1.0}},
    {147, 172, 204, {0.7, 0.6, 0.7, 1.0}},
    {148, 164, 192, {0.2, 0.8, 0.3, 1.0}},
    {151, 160, 196, {0.4, 0.75, 0.99, 1.0}},
    {149, 164, 204, {0.6, 0.5, 0.2, 1.0}},
    {147, 160, 192, {0.4, 0.7, 0.3, 1.0}},
};

static const int GroundSlot = 128;
static const int PanoramaTiles = 6;
static const int PanoramaPictures = 4;

// One row of panorama tiles spaced a tile width apart; scroll_div sets its
// speed, and every 128 steps the row jumps back a tile and its pictures move
// on by one, so the four pictures repeat without a seam.
struct PanoramaLayer {
  double spacing;
  int scroll_div;
  double y;
  double z;
  double scale_x;
  double scale_y;
};
static const PanoramaLayer BackLayer = {24.0, 16, -864.0, 5760.0, 1536.0, 1536.0};
static const PanoramaLayer FrontLayer = {20.0, 8, 40.0, 4800.0, 1280.0, 640.0};

static void draw_panorama(const PanoramaLayer& layer, int scroll, int base) {
  const int offset = (scroll / layer.scroll_div) % 128;
  const int picture = (scroll / (layer.scroll_div * 128)) % PanoramaPictures;
  for (int i = 0; i < PanoramaTiles; i++) {
    const int k = -254 + 128 * i;
    const double x = layer.spacing * k - layer.spacing * offset;
    draw_quad(x, layer.y, layer.z, layer.scale_x, layer.scale_y, 0.0, &White,
              texture_table[base + (i + picture) % PanoramaPictures]);
  }
}

int update_scenery(int tick) {
  const int scroll = scenery_scroll;
  const StageLook& row = stage_looks[stage & 7];
  draw_quad(0.0, -3840.0, 6720.0, 11520.0, 4608.0, 0.0, &White, texture_table[row.sky]);
  draw_panorama(BackLayer, scroll, row.back_base);
  draw_panorama(FrontLayer, scroll, row.front_base);

  // Both strips darken this one copy, so under a ceiling the ground comes
  // out darker.
  double colour[3] = {row.ground.r, row.ground.g, row.ground.b};
  const unsigned int travelled =
      static_cast<unsigned int>(whole_part(world_speed)) * static_cast<unsigned int>(tick);
  const int d = static_cast<int>(travelled & 127);
  if (ceiling_level != 0.0)
    draw_ground_strip((scroll % 128) - 2048, (122.0 - ceiling_level) * -100.0, 240 - d, colour,
                      texture_table[GroundSlot]);
  draw_ground_strip(-2048 - (scroll % 128), 480.0, 236 - d, colour, texture_table[GroundSlot]);

  scenery_scroll = scroll + whole_part(world_drift);
  return scenery_scroll;
}

int draw_fade_overlay() {
  if (fade_level == 0.0)
    return 0;
  const Rgba black = {0.0, 0.0, 0.0, fade_level};
  draw_flat_quad(0.0, 240.0, 200.0, 320.0, 240.0, 0.0, &black);
  return 1;
}

void set_fade(int percent) { fade_level = percent >= 100 ? 1.0 : percent * 0.01; }
