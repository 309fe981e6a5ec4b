// What OpenGL receives from the stage: captions, the continue prompt and the
// fade, the panorama and the ground, the player's pictures, its shots and its
// bursts.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "doc_tables.h"
#include "gl_capture.h"
#include "gl_window.h"
#include "objects/actors.h"
#include "objects/shot_flight.h"
#include "render/draw_queue.h"
#include "render/texture.h"
#include "stage/captions.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/scenery.h"
#include "stage/shots.h"
#include "stage_fixture.h"

namespace {

const double Tol = 0.01;

// Every texture slot and glyph shows its own number, so that a capture
// tells which picture each quad used.
class StageDrawTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    static bool coded = false;
    if (!coded) {
      for (int slot = 1; slot < TextureSlots; slot++)
        texture_table[slot] = coded_texture(slot);
      install_coded_font(large_font_glyphs, LargeFontGlyphs);
      install_coded_font(small_font_glyphs, SmallFontGlyphs);
      coded = true;
    }
    reset_stage_state();
    flush_draw_queue(-1);
  }
  void TearDown() override { flush_draw_queue(-1); }
};

// Textured quads only (shadows, discs and flat quads carry no texture).
std::vector<SeenQuad> textured(const std::vector<SeenQuad>& quads) {
  std::vector<SeenQuad> out;
  for (const SeenQuad& q : quads)
    if (q.code != 0)
      out.push_back(q);
  return out;
}

std::vector<SeenQuad> queue_seen() {
  return textured(quads_seen(capture(FrontView, [] { flush_draw_queue(0); })));
}

std::vector<SeenQuad> captions_seen() {
  return quads_seen(capture(FrontView, [] { draw_stage_captions(); }));
}

TEST_F(StageDrawTest, CaptionsFollowThePlayersPhaseAndTheStageTick) {
  const std::string congratulations = std::string("  Congraturations!") +
                                      " You had brokenthrough all stage." +
                                      "    But,battle is not over." +
                                      " Let's try to play special game!";
  const struct { int phase, stage, tick; std::string text; } cases[] = {
      {0, 0, 0, "First Stage  Break A Leg!"},
      {0, 5, 299, "   BOSS 1     Zonuyllar "},
      {0, 15, 10, "Intermission Endless Road"},
      {0, 0, 300, ""},
      {2, 0, 0, ""},
      {1, 0, 0, ""},
      {6, 0, 0, "Game over!"},
      {8, 0, 0, "Game over!"},
      {7, 0, 0, "Please continue!YesNo"},
      {9, 0, 360, ""},
      {9, 0, 361, congratulations},
      {9, 0, 1499, congratulations},
      {9, 0, 1500, ""},
      {9, 0, 1560, ""},
      {9, 0, 1561, "  Advanced mission"},
      {9, 0, 1760, ""},
  };
  for (const auto& c : cases) {
    caption_phase = c.phase;
    stage = c.stage;
    stage_tick = c.tick;
    EXPECT_EQ(text_seen(captions_seen()), c.text)
        << "phase " << c.phase << " stage " << c.stage << " tick " << c.tick;
  }
}

TEST_F(StageDrawTest, StageTitleIsWhiteOverAYellowSubtitle) {
  caption_phase = 0;
  stage_tick = 0;
  const auto quads = captions_seen();
  ASSERT_EQ(quads.size(), 25u);
  EXPECT_NEAR(quads[0].x, -96, Tol);
  EXPECT_NEAR(quads[0].y, 188, Tol);
  EXPECT_NEAR(quads[0].half_w, 8, Tol);
  EXPECT_NEAR(quads[1].x, -80, Tol);
  EXPECT_NEAR(quads[0].b, 1.0, 1e-6);
  EXPECT_NEAR(quads[13].x, -92, Tol);
  EXPECT_NEAR(quads[13].y, 216, Tol);
  EXPECT_NEAR(quads[13].r, 0.99, 1e-6);
  EXPECT_NEAR(quads[13].b, 0.3, 1e-6);
}

TEST_F(StageDrawTest, ContinuePromptEnlargesTheAnswerThePlayerStandsOn) {
  caption_phase = 7;
  const struct { double x, yes, no; } cases[] = {{-1, 8, 4}, {0, 4, 8}, {50, 4, 8}};
  for (const auto& c : cases) {
    player_pos.x = c.x;
    const auto quads = captions_seen();
    ASSERT_EQ(quads.size(), 21u);
    EXPECT_NEAR(quads[16].half_w, c.yes, Tol) << "x " << c.x;
    EXPECT_NEAR(quads[16].x, -56, Tol);
    EXPECT_NEAR(quads[19].half_w, c.no, Tol) << "x " << c.x;
    EXPECT_NEAR(quads[19].x, 40, Tol);
    EXPECT_NEAR(quads[19].g, 0.5, 1e-6);  // orange
  }
}

TEST_F(StageDrawTest, FadeOverlayCoversTheViewOnlyWhenThereIsAFade) {
  fade_level = 0.0;
  int drawn = 1;
  EXPECT_TRUE(capture(FrontView, [&] { drawn = draw_fade_overlay(); }).empty());
  EXPECT_EQ(drawn, 0);
  fade_level = 0.4;
  const auto quads = quads_seen(capture(FrontView, [&] { drawn = draw_fade_overlay(); }));
  EXPECT_EQ(drawn, 1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].x, 0, Tol);
  EXPECT_NEAR(quads[0].y, 240, Tol);
  EXPECT_NEAR(quads[0].half_w, 320, Tol);
  EXPECT_NEAR(quads[0].half_h, 240, Tol);
  EXPECT_NEAR(quads[0].a, 0.4, 1e-6);
  EXPECT_NEAR(quads[0].r, 0.0, 1e-6);
}

// The backdrop at a quarter of its size, so that it fits the capture box.
std::vector<SeenQuad> scenery_seen(int tick = 0) {
  return textured(quads_seen(capture(FrontView, [&] {
    glScaled(0.25, 0.25, 0.25);
    update_scenery(tick);
  })));
}

std::vector<SeenQuad> with_codes(const std::vector<SeenQuad>& quads, int first, int last) {
  std::vector<SeenQuad> out;
  for (const SeenQuad& q : quads)
    if (q.code >= first && q.code <= last)
      out.push_back(q);
  return out;
}

TEST_F(StageDrawTest, PanoramaLayersSlideAtTheirOwnSpeedsAndFormAnEndlessRow) {
  const int start = 1 << 30;
  scenery_scroll = start;
  world_drift = 16.0;
  const auto first = scenery_seen();
  EXPECT_EQ(scenery_scroll, start + 16);
  ASSERT_EQ(with_codes(first, 144, 144).size(), 1u);  // the sky of stage 0
  const auto back = with_codes(first, 160, 163);
  const auto front = with_codes(first, 192, 195);
  ASSERT_EQ(back.size(), 6u);
  ASSERT_EQ(front.size(), 6u);
  EXPECT_EQ(back[0].code, 160);
  EXPECT_NEAR(back[0].x * 4, 24 * -254, 0.1);
  EXPECT_NEAR(back[1].x - back[0].x, 3072 / 4.0, Tol);  // a tile width apart
  EXPECT_NEAR(front[0].x * 4, 20 * -254, 0.1);
  EXPECT_NEAR(front[0].half_w * 4, 1280, 0.1);

  const auto next = scenery_seen();  // one tick later
  EXPECT_NEAR((with_codes(next, 160, 163)[0].x - back[0].x) * 4, -24, 0.1);
  EXPECT_NEAR((with_codes(next, 192, 195)[0].x - front[0].x) * 4, -40, 0.1);

  scenery_scroll = start + 2048;  // 128 ticks at drift 16
  const auto later = with_codes(scenery_seen(), 160, 163);
  EXPECT_EQ(later[0].code, 161);
  EXPECT_EQ(later[3].code, 160);
  EXPECT_NEAR(later[0].x, back[0].x, Tol);

  for (double drift : {0.9, -0.9, 0.0}) {
    world_drift = drift;
    scenery_scroll = start;
    EXPECT_EQ(update_scenery(0), start) << drift;
  }
  flush_draw_queue(-1);
}

// Each stage shows the sky and the two panorama sets the slot map names
// for it, and no other picture of those slots.
TEST_F(StageDrawTest, EachStageShowsTheSkyAndPanoramasOfTheSlotMap) {
  const auto rows = doc_table_rows("slot-map.md", "| Slot | Picture | Used by |");
  std::set<int> expected[8];
  int named = 0;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 3u);
    const std::string& used = row[2];
    const size_t at = used.rfind("of stage");
    if (at == std::string::npos || (used.rfind("sky", 0) != 0 && used.find("layer") == std::string::npos))
      continue;
    // "160–163" or "144": the first and the last number of the slot cell.
    const int first = std::stoi(row[0]);
    const size_t last_digits = row[0].find_last_not_of("0123456789") + 1;
    const int last = std::stoi(row[0].substr(last_digits));
    for (size_t i = at; i < used.size(); i++)
      if (isdigit((unsigned char)used[i]) && (i == 0 || !isdigit((unsigned char)used[i - 1]))) {
        const int s = used[i] - '0';
        ASSERT_LT(s, 8) << used;
        for (int slot = first; slot <= last; slot++) expected[s].insert(slot);
        named++;
      }
  }
  ASSERT_EQ(named, 8 * 3) << "a sky, a back and a front layer for each stage";
  for (int s = 0; s < 8; s++) {
    stage = s;
    std::set<int> seen;
    for (const SeenQuad& q : scenery_seen())
      if (q.code >= 144 && q.code <= 207) seen.insert(q.code);
    EXPECT_EQ(seen, expected[s]) << "stage " << s;
  }
  flush_draw_queue(-1);
}

// The square of a ground or ceiling strip: the brightest polygon lying at
// the given height (its flanks are darker), with its extent in x and z.
struct StripSquare {
  bool seen;
  double red;
  double min_x, max_x, min_z, max_z;
};

StripSquare strip_square(CaptureView view, double height, int tick) {
  StripSquare sq = {false, -1, 0, 0, 0, 0};
  const auto prims = capture(view, [&] { update_scenery(tick); });
  for (const FbPrim& p : prims) {
    bool on_plane = p.kind == FbPolygon && !p.v.empty();
    for (const FbVertex& v : p.v)
      on_plane = on_plane && fabs(v.y - height) < 0.5;
    if (!on_plane || p.v[0].r <= sq.red)
      continue;
    sq = {true, p.v[0].r, p.v[0].x, p.v[0].x, p.v[0].z, p.v[0].z};
    for (const FbVertex& v : p.v) {
      sq.min_x = std::min(sq.min_x, v.x);
      sq.max_x = std::max(sq.max_x, v.x);
      sq.min_z = std::min(sq.min_z, v.z);
      sq.max_z = std::max(sq.max_z, v.z);
    }
  }
  return sq;
}

double ground_red() { return strip_square(TopView, 480, 0).red; }

TEST_F(StageDrawTest, GroundTakesTheStageColourAndACeilingDarkensIt) {
  stage = 5;
  EXPECT_EQ(with_codes(scenery_seen(), 151, 151).size(), 1u);  // stage 5's sky
  EXPECT_NEAR(ground_red(), 0.4, 1e-6);
  // Its squares and their darker flanks alike in the stage's hue.
  int polygons = 0;
  double darkest = 1.0;
  for (const FbPrim& p : capture(TopView, [] { update_scenery(0); })) {
    if (p.kind != FbPolygon || p.v.empty() || fabs(p.v[0].y - 480) > 0.5)
      continue;
    polygons++;
    darkest = std::min(darkest, p.v[0].r);
    EXPECT_NEAR(p.v[0].g / p.v[0].r, 0.75 / 0.4, 1e-3) << "polygon " << polygons;
    EXPECT_NEAR(p.v[0].b / p.v[0].r, 0.99 / 0.4, 1e-3) << "polygon " << polygons;
  }
  EXPECT_GT(polygons, 1);
  EXPECT_LT(darkest, 0.39) << "no darker flank";
  ceiling_level = 50.0;
  // The ground is drawn after the ceiling, in the colour the ceiling darkened.
  EXPECT_NEAR(ground_red(), 0.4 * 0.7501875468867217, 1e-6);
}

// The strips come 32 nearer each tick at world speed 32, and start over
// every 128 (tick 5: 160 travelled, 32 into the round); they slide sideways
// with the scroll, 40 past a multiple of 128 here, the ceiling turned half
// round so that both squares cover the same x.
TEST_F(StageDrawTest, GroundAndCeilingStripsScrollWithTheWorld) {
  world_speed = 32.0;
  world_drift = 0.0;
  for (double ceiling : {0.0, 50.0}) {
    ceiling_level = ceiling;
    scenery_scroll = (1 << 30) + 40;
    const StripSquare ground = strip_square(TopView, 480, 5);
    ASSERT_TRUE(ground.seen) << "ceiling " << ceiling;
    EXPECT_NEAR(ground.min_x, -2088, Tol) << "ceiling " << ceiling;
    EXPECT_NEAR(ground.max_x, 2008, Tol) << "ceiling " << ceiling;
    EXPECT_NEAR(ground.min_z, 204, Tol) << "ceiling " << ceiling;
    EXPECT_NEAR(ground.max_z, 204 + 4096, Tol) << "ceiling " << ceiling;

    const StripSquare above = strip_square(BottomView, -7200, 5);  // (122 - 50) x -100
    EXPECT_EQ(above.seen, ceiling != 0.0);
    if (above.seen) {
      EXPECT_NEAR(above.min_x, -2088, Tol);
      EXPECT_NEAR(above.max_x, 2008, Tol);
      EXPECT_NEAR(above.min_z, 208, Tol);
      EXPECT_NEAR(above.max_z, 208 + 4096, Tol);
    }
  }
}

struct PoseCase {
  double x, y;
  int t;  // phase ticks before the update
  int slot;
};

TEST_F(StageDrawTest, PlayerPoseFollowsHeightSideAndRunningFrame) {
  const PoseCase cases[] = {
      {0, 400, 500, 48},    {0, 400, 507, 49},    {0, 400, 515, 48},  {0, 399, 500, 52},
      {-201, 300, 500, 50}, {-200, 300, 500, 52}, {200, 300, 500, 54}, {199, 300, 507, 53},
  };
  for (const PoseCase& c : cases) {
    player_phase = Active;
    phase_ticks = c.t;
    player_pos = {c.x, c.y, 240};
    run_player(1);
    const auto quads = queue_seen();
    ASSERT_EQ(quads.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(quads[0].code, c.slot) << c.x << "," << c.y << " t " << c.t + 1;
    EXPECT_NEAR(quads[0].x, c.x, Tol);
    EXPECT_NEAR(quads[0].y, c.y, Tol);
    EXPECT_NEAR(quads[0].half_w, 64, Tol);
  }
}

TEST_F(StageDrawTest, EnteringPlayerBlinksTwoTicksOnTwoOff) {
  std::string shown;
  for (int i = 0; i < 8; i++) {
    run_player(1);
    shown += queue_seen().empty() ? '.' : '#';
  }
  EXPECT_EQ(shown, "#..##..#");  // phase ticks 1 to 8
}

TEST_F(StageDrawTest, PlayerPicturesOfTheOtherPhases) {
  const struct { int phase, t; int slot; } cases[] = {
      {Dashing, 10, 56}, {Falling, 10, 57}, {Defeated, 10, 58}, {ContinuePrompt, 10, 59},
      {WarpingOut, 10, 49}, {WarpingOut, 60, 0}, {AllClear, 10, 0}, {FadingOut, 10, 0},
  };
  for (const auto& c : cases) {
    player_phase = c.phase;
    phase_ticks = c.t;
    player_pos = {0, 300, 240};
    lives = 3;
    run_player(1);
    const auto quads = queue_seen();
    // A turned quad may arrive as two triangles of different bounds.
    EXPECT_EQ(quads.empty(), c.slot == 0) << "phase " << c.phase << " t " << c.t;
    for (const SeenQuad& q : quads)
      EXPECT_EQ(q.code, c.slot) << "phase " << c.phase;
  }
}

// Pictures of the white sprites in the queue (the tinted glows carry no
// picture of their own).
std::set<int> sprite_codes() {
  std::set<int> codes;
  for (const SeenQuad& q : queue_seen())
    if (q.g == 1.0)
      codes.insert(q.code);
  return codes;
}

TEST_F(StageDrawTest, ShotsShowTheirOwnSprites) {
  lock_list[0] = 7;
  lock_count = 1;
  actors[7].type = 15;
  actors[7].lock_timer = 50;
  actors[7].pos = {0, 0, 5000};
  fire_player_shot(0, 420, 272);  // homing
  fire_player_shot(0, 420, 272);  // straight
  update_player_shots(1);
  EXPECT_EQ(sprite_codes(), (std::set<int>{10, 11}));

  // A shot whose target is gone turns straight, keeping its homing picture
  // for the update in which it notices.
  player_shots[1].kind = ShotFree;
  actors[7].lock_timer = 0;
  update_player_shots(2);
  EXPECT_EQ(player_shots[0].kind, ShotStraight);
  EXPECT_EQ(sprite_codes(), std::set<int>{10});
  update_player_shots(3);
  EXPECT_EQ(sprite_codes(), std::set<int>{11});
}

TEST_F(StageDrawTest, BurstShowsThreeFramesAndFadesOut) {
  const Vec3 pos = {0, 300, 2000};
  const Vec3 still = {0, 0, 0};
  const Vec3 size = {50, 40, 1};
  add_effect(EffectBurst, 60, &pos, &still, &size);
  world_speed = 0.0;
  world_drift = 0.0;
  for (int age = 0; age <= 31; age++) {
    update_effects();
    const auto quads = queue_seen();
    ASSERT_EQ(quads.size(), 1u) << "age " << age;
    EXPECT_EQ(quads[0].code, age < 10 ? 60 : age < 20 ? 61 : 62) << "age " << age;
    EXPECT_NEAR(quads[0].a, age < 24 ? 1.0 : (34 - age) * 0.1, 1e-6) << "age " << age;
    EXPECT_NEAR(quads[0].half_w, 40, Tol) << "age " << age;  // square at its height
  }
  EXPECT_EQ(effects[0].kind, EffectNone);
  update_effects();
  EXPECT_TRUE(queue_seen().empty());
}

}  // namespace
