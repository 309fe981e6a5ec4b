// What OpenGL receives from the objects: the sprite frame's quad and
// shadow, the figures' models, a controller's marker.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "gl_capture.h"
#include "gl_window.h"
#include "objects/actors.h"
#include "objects/controllers.h"
#include "objects/figures.h"
#include "objects/sprite_object.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "render/texture.h"
#include "stage/game_state.h"
#include "world_setup.h"

namespace {

// Passed as both velocity and aux, so every actor spawned here stands still.
const Vec3 Zero = {0, 0, 0};

// Each test first gets the window from GlWindowTest::SetUp and then the object drawing world.
class ObjectDrawingTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    set_up_object_drawing_world();
  }
  // The frame of one actor and the queue drawn, as OpenGL receives them.
  std::vector<FbPrim> draw_sprite(int slot) {
    // The tick only queues the picture, which reaches OpenGL when flush_draw_queue runs, so both
    // calls sit inside the capture.
    return capture(FrontView, [slot] {
      run_sprite_object(slot);
      flush_draw_queue(0);
    });
  }
};

// Keeps the seen quads whose code is above 0, the ones a test can match to a look through
// coded_texture; look 40 is expected back as code 40.
std::vector<SeenQuad> textured(const std::vector<FbPrim>& prims) {
  std::vector<SeenQuad> quads;
  for (const SeenQuad& q : quads_seen(prims))
    if (q.code > 0)
      quads.push_back(q);
  return quads;
}

// The texture coordinate s at the leftmost vertex of the textured polygons:
// small for a picture drawn as it is, large for a mirrored one.
double s_at_left(const std::vector<FbPrim>& prims) {
  // left starts far beyond any vertex, so the first vertex with s above 0 replaces it; -1 comes
  // back when no vertex has s above 0.
  double left = 1e30;
  double s = -1;
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v)
      if (v.s > 0 && v.x < left) {
        left = v.x;
        s = v.s;
      }
  return s;
}

// The vertical span of the polygons that are not the ground shadow (which
// the front view does not show anyway); 0 when there are none.
double height_above_shadow(const std::vector<FbPrim>& prims) {
  // top and bottom start crossed, so with no counted vertex bottom stays below top and the result
  // is 0.
  double top = 1e30;
  double bottom = -1e30;
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v)
      if (fabs(v.y - 472) > 2) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
      }
  return bottom < top ? 0 : bottom - top;
}

// A still sprite of size 128 at (100, 300) shows as one textured quad centred there, with half
// sides 128 and its texture not mirrored.
TEST_F(ObjectDrawingTest, ASpriteIsItsLooksPictureAtItsPlace) {
  texture_table[40] = coded_texture(40);
  const Vec3 at = {100, 300, 1000};
  const int s = spawn_actor(StillSprite, 40, 0, &at, &Zero, &Zero);
  const auto prims = draw_sprite(s);
  const auto quads = textured(prims);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].code, 40);
  EXPECT_NEAR(quads[0].x, 100, 0.01);
  EXPECT_NEAR(quads[0].y, 300, 0.01);
  EXPECT_NEAR(quads[0].half_w, 128, 0.01);
  EXPECT_NEAR(quads[0].half_h, 128, 0.01);
  EXPECT_LT(s_at_left(prims), 0.5);
}

TEST_F(ObjectDrawingTest, TheSpritesShadowLiesOnTheGroundBeneathIt) {
  texture_table[40] = coded_texture(40);
  const Vec3 at = {100, 300, 1000};
  const int s = spawn_actor(StillSprite, 40, 0, &at, &Zero, &Zero);
  const auto prims = capture(TopView, [s] {
    run_sprite_object(s);
    flush_draw_queue(-1);
  });
  // Only the ground shadow is expected in this view: every vertex near y 472 and within the half
  // size 128 of the sprite's x and z.
  ASSERT_FALSE(prims.empty());
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v) {
      EXPECT_NEAR(v.y, 472, 3);
      EXPECT_NEAR(v.x, 100, 128.01);
      EXPECT_NEAR(v.z, 1000, 128.01);
    }
}

TEST_F(ObjectDrawingTest, ANegativeWidthMirrorsThePicture) {
  texture_table[40] = coded_texture(40);
  const Vec3 at = {100, 300, 1000};
  const int s = spawn_actor(StillSprite, 40, 0, &at, &Zero, &Zero);
  // Only the sign of the width mirrors: the quad keeps half width 128, while its leftmost vertex
  // now carries the far end of the texture.
  actors[s].size.x = -128;
  const auto prims = draw_sprite(s);
  const auto quads = textured(prims);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].half_w, 128, 0.01);
  EXPECT_GT(s_at_left(prims), 0.5);
}

TEST_F(ObjectDrawingTest, ALookOutsideTheTextureTableDrawsNothing) {
  const Vec3 at = {100, 300, 1000};
  // Look 256 lies past the texture table, so nothing reaches OpenGL, yet the sprite keeps its type
  // and slot.
  const int s = spawn_actor(StillSprite, 256, 0, &at, &Zero, &Zero);
  EXPECT_TRUE(draw_sprite(s).empty());
  EXPECT_EQ(actors[s].type, StillSprite);
}

TEST_F(ObjectDrawingTest, AFarFigureFlattensButIsNeverDrawnUpsideDown) {
  struct Case {
    double z;
    double min_height;
    double max_height;
  };
  // Height factor 0.5 at depth 4500; 0 (not -0.1) at 5100.
  const Case cases[] = {{4500, 50, 1e9}, {5100, 0, 1e-3}};
  for (const Case& c : cases) {
    // Each case clears the table so only one figure is drawn. The player is placed because a
    // figure's size also depends on its distance from the player.
    memset(actors, 0, sizeof actors);
    player_pos = {0, 400, 1000};
    const Vec3 at = {0, 100, c.z};
    const int s = spawn_actor(TallFigure, 0x10001, 0, &at, &Zero, &Zero);
    const auto prims = capture(FrontView, [s] {
      run_model_object(s);
      flush_draw_queue(0);
    });
    const double h = height_above_shadow(prims);
    EXPECT_GE(h, c.min_height) << c.z;
    EXPECT_LE(h, c.max_height) << c.z;
  }
}

TEST_F(ObjectDrawingTest, AControllerShowsADarkDiscAtItsOwnHeight) {
  const Vec3 at = {-50, 200, 1500};
  const int s = spawn_actor_ex(CeilingCue, 0, 0, 0, 0, 100, &at, &Zero, &Zero);
  last_dispatch_tick = 0;
  // run_controller draws the marker itself with no queue flush: every vertex is at the
  // controller's height 200, within 100 of its x and z, and dark.
  const auto prims = capture(TopView, [s] { run_controller(s, 0); });
  ASSERT_FALSE(prims.empty());
  for (const FbPrim& p : prims)
    for (const FbVertex& v : p.v) {
      EXPECT_NEAR(v.y, 200, 3);
      EXPECT_NEAR(v.x, -50, 100.01);
      EXPECT_NEAR(v.z, 1500, 100.01);
      EXPECT_LT(v.r, 0.5);
    }
}

}  // namespace
