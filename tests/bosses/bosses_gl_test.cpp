// What OpenGL receives from a boss: the trail boss's body pictures where its
// head has been, and a boss's quad reddening as it weakens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gl_capture.h"
#include "gl_window.h"
#include "objects/actors.h"
#include "objects/sprite_object.h"
#include "objects/trail_boss.h"
#include "platform/clock.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/texture.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"
#include "world_setup.h"

namespace {

class BossGlTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    set_up_boss_world();
    static bool coded = false;
    static unsigned int codes[TextureSlots];
    if (!coded) {
      for (int n = 1; n < 112; n++)
        codes[n] = coded_texture(n);
      coded = true;
    }
    memcpy(texture_table, codes, sizeof(codes));
    flush_draw_queue(-1);
  }
  // Runs the slot's frame, dropping what it queues, except the last time.
  std::vector<SeenQuad> run_and_capture(int slot, int ticks) {
    for (int i = 0; i < ticks - 1; i++) {
      run_sprite_object(slot);
      flush_draw_queue(-1);
    }
    run_sprite_object(slot);
    return quads_seen(capture(FrontView, [] { flush_draw_queue(0); }));
  }
};

// A line flying right at 10 a tick: part i is 160 x i behind the head, the
// joints (odd parts) 32 lower; pictures drum 109, joint 26, tail 24, roaring head 110.
TEST_F(BossGlTest, TrailBossBodyReachesOpenGL) {
  const Vec3 pos = {-600, 240, 3000};
  const Vec3 vel = {10, 0, 0};
  const Vec3 aux = {0, 0, 0};
  const int boss = spawn_actor(TrailBoss, 108, 500, &pos, &vel, &aux);
  std::vector<SeenQuad> quads = run_and_capture(boss, 90);
  ASSERT_EQ(quads.size(), 6u);
  std::sort(quads.begin(), quads.end(), [](const SeenQuad& a, const SeenQuad& b) { return a.x > b.x; });
  const double head_x = -600 + 90 * 10;
  struct Expected {
    int code;
    double x;
    double y;
  };
  const Expected expected[] = {{110, head_x, 240},       {26, head_x - 160, 272},
                               {109, head_x - 320, 240}, {26, head_x - 480, 272},
                               {109, head_x - 640, 240}, {24, head_x - 800, 272}};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(quads[i].code, expected[i].code) << "part " << i;
    EXPECT_NEAR(quads[i].x, expected[i].x, 0.5) << "part " << i;
    EXPECT_NEAR(quads[i].y, expected[i].y, 0.5) << "part " << i;
  }
}

TEST_F(BossGlTest, BossesReddenAsTheyWeaken) {
  struct Case {
    int type;
    int look;
    int hp;
    double green;
  };
  const Case cases[] = {{Mothership, 93, 10, 0.5}, {Mothership, 93, 25, 1.0}, {Fortress, 98, 4, 0.2},
                        {ArmBoss, 40, 5, 0.5}, {ChainHead, 84, 3, 0.3}};
  for (const Case& c : cases) {
    SetUp();
    const Vec3 pos = {0, 200, 3000};
    const Vec3 zero = {0, 0, 0};
    const int boss = spawn_actor(c.type, c.look, 300, &pos, &zero, &zero);
    actors[boss].hp = c.hp;
    bool seen = false;
    for (const SeenQuad& q : run_and_capture(boss, 1)) {
      if (q.x > -200 && q.x < 200 && q.y > 0 && q.y < 400) {
        seen = true;
        EXPECT_NEAR(q.r, 1.0, 0.01) << "type " << c.type;
        EXPECT_NEAR(q.g, c.green, 0.01) << "type " << c.type;
        EXPECT_NEAR(q.b, c.green, 0.01) << "type " << c.type;
      }
    }
    EXPECT_TRUE(seen) << "type " << c.type;
  }
}

}  // namespace
