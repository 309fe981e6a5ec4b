// The draw queue as OpenGL receives it: farthest first with the tie order of
// its sort, a dropped queue, empty pictures, a model's shadow, and the latest
// 128 items kept.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gl_capture.h"
#include "gl_window.h"
#include "render/draw_queue.h"
#include "render/models.h"
#include "render/shapes.h"
#include "render/texture.h"

namespace {

const double Tol = 0.01;

// Each test starts from an empty queue, because flush_draw_queue(-1) drops whatever an earlier
// test left queued without drawing it.
class DrawQueueTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    build_shape_tables();
    set_shape_detail(4);
    flush_draw_queue(-1);
    texture_ = coded_texture(64);
  }
  // A quad whose red tint tells which one it is.
  void queue_tagged(int tag, double z) {
    // The tag is stored as red = tag / 256, so tags_drawn recovers it with lround(r * 256); for
    // example, tag 3 gives 0.01171875 and reads back as 3. Tags up to 130 stay below a red of 1.
    const Rgba tint = {tag / 256.0, 0.5, 0.5, 1.0};
    queue_draw(0, 0, z, 16, 16, 0, &tint, static_cast<int>(texture_), 0);
  }
  unsigned int texture_ = 0;
};

// Tags of the quads in the order they were drawn.
std::vector<int> tags_drawn(const std::vector<FbPrim>& prims) {
  std::vector<int> tags;
  for (const SeenQuad& q : quads_seen(prims))
    tags.push_back(static_cast<int>(lround(q.r * 256)));
  return tags;
}

struct OrderCase {
  std::vector<double> depths;  // queued in this order, tagged 1, 2, 3, ...
  std::vector<int> drawn;
};

TEST_F(DrawQueueTest, DrawsFromTheFarthestToTheNearestWithTheTieOrderOfItsSort) {
  // Larger depth is drawn first, and ties are not kept in queue order. For example, in {50, 400,
  // 200, 400, 10} the two 400s come out as 4 then 2, then 200 (3), 50 (1) and 10 (5).
  const OrderCase cases[] = {
      {{100, 300}, {2, 1}},
      {{300, 100}, {1, 2}},
      {{200, 200}, {1, 2}},
      {{200, 200, 200}, {1, 3, 2}},
      {{50, 400, 200, 400, 10}, {4, 2, 3, 1, 5}},
      {{5, 4, 3, 2, 1, 6}, {6, 1, 2, 3, 4, 5}},
  };
  for (const OrderCase& c : cases) {
    for (size_t i = 0; i < c.depths.size(); i++)
      queue_tagged(static_cast<int>(i + 1), c.depths[i]);
    // The loop relies on flush_draw_queue(0) emptying the queue as it draws; otherwise the next
    // case would also see the tags of the earlier cases.
    const auto prims = capture(FrontView, [] { flush_draw_queue(0); });
    EXPECT_EQ(tags_drawn(prims), c.drawn) << "case starting at depth " << c.depths[0];
  }
}

TEST_F(DrawQueueTest, SortKeepsTheKeysWithTheirOrderEntries) {
  double keys[] = {7, 3, 7, 1, 9, 3, 3, 0};
  int order[] = {0, 1, 2, 3, 4, 5, 6, 7};
  const double original[] = {7, 3, 7, 1, 9, 3, 3, 0};
  // The bounds 0 and 7 are both inclusive, so all eight keys are sorted ascending and order is
  // moved with them; keys[p] == original[order[p]] checks that each key still has its entry.
  sort_by_depth(keys, order, 0, 7);
  for (int p = 0; p < 8; p++) {
    if (p > 0) {
      EXPECT_LE(keys[p - 1], keys[p]);
    }
    EXPECT_EQ(keys[p], original[order[p]]);
  }
}

TEST_F(DrawQueueTest, ADroppedQueueDrawsNothingAndIsEmptiedForTheNextFrame) {
  queue_tagged(1, 100);
  queue_tagged(2, 200);
  auto prims = capture(FrontView, [] { flush_draw_queue(-1); });
  EXPECT_TRUE(prims.empty());
  prims = capture(FrontView, [] { flush_draw_queue(0); });
  EXPECT_TRUE(prims.empty());
  queue_tagged(3, 100);
  prims = capture(FrontView, [] { flush_draw_queue(0); });
  EXPECT_EQ(tags_drawn(prims), std::vector<int>{3});
}

TEST_F(DrawQueueTest, EmptyPicturesAreSkipped) {
  const Rgba tint = {1, 1, 1, 1};
  queue_tagged(1, 100);
  // A picture of -1 or 0 is skipped, with or without DrawModel, so only tag 1 reaches OpenGL.
  queue_draw(0, 0, 150, 16, 16, 0, &tint, -1, 0);
  queue_draw(0, 0, 150, 16, 16, 0, &tint, -1, DrawModel);
  queue_draw(0, 0, 150, 16, 16, 0, &tint, 0, 0);
  const auto prims = capture(FrontView, [] { flush_draw_queue(0); });
  EXPECT_EQ(tags_drawn(prims), std::vector<int>{1});
}

TEST_F(DrawQueueTest, AModelsShadowIsDrawnWhenItIsQueued) {
  const Rgba tint = {1, 1, 1, 1};
  queue_tagged(1, 800);
  // The shadow is drawn during queue_draw itself, so it is captured here and not at the flush.
  // Shape detail 4 from SetUp fixes the 4 * 4 polygons counted below.
  const auto at_queue = capture(TopView, [&] {
    queue_draw(10, 300, 500, 64, 40, 0, &tint, 0x10009, DrawModel);
  });
  ASSERT_EQ(polygon_count(at_queue), 4 * 4);
  double min_x = 1e9, max_x = -1e9, min_z = 1e9, max_z = -1e9;
  for (const FbPrim& p : at_queue)
    for (const FbVertex& v : p.v) {
      // The shadow is flat at y near 472, with red 0.2 and alpha 0.8.
      EXPECT_NEAR(v.r, 0.2, 1e-6);
      EXPECT_NEAR(v.a, 0.8, 1e-6);
      EXPECT_NEAR(v.y, 472, 1.2);
      min_x = std::min(min_x, v.x);
      max_x = std::max(max_x, v.x);
      min_z = std::min(min_z, v.z);
      max_z = std::max(max_z, v.z);
    }
  // 1.2 times as wide as the model, as deep as the model is wide.
  EXPECT_NEAR(min_x, 10 - 76.8, 0.1);
  EXPECT_NEAR(max_x, 10 + 76.8, 0.1);
  // It reaches 64 * sin(89°), about 63.99, on each side of z = 500.
  EXPECT_NEAR(max_z - 500, 64 * sin(89 * M_PI / 180), 0.1);
  EXPECT_NEAR(500 - min_z, 64 * sin(89 * M_PI / 180), 0.1);

  // At the flush: the far quad first, then the model, and no second shadow.
  const auto at_flush = capture(FrontView, [] { flush_draw_queue(0); });
  ASSERT_GT(polygon_count(at_flush), 2);
  // The far quad arrives as two triangles that read back as a single tag.
  EXPECT_EQ(tags_drawn({at_flush[0], at_flush[1]}), std::vector<int>{1});
  for (size_t i = 2; i < at_flush.size(); i++)
    for (const FbVertex& v : at_flush[i].v) {
      // Every later vertex stays within the model's queued size around (10, 300), so no second
      // shadow at y 472 appears.
      EXPECT_NEAR(v.y, 300, 40.01);
      EXPECT_NEAR(v.x, 10, 64.01);
    }
}

TEST_F(DrawQueueTest, MoreThan128ItemsKeepTheLatest128) {
  // Depths fall as tags rise, so queue order is also draw order. Of the 130 items, tags 1 and 2
  // are dropped and 3 to 130 are drawn.
  for (int i = 0; i < 130; i++)
    queue_tagged(i + 1, 1000 - i);
  const auto tags = tags_drawn(capture(FrontView, [] { flush_draw_queue(0); }));
  std::vector<int> expected;
  for (int i = 3; i <= 130; i++)
    expected.push_back(i);
  EXPECT_EQ(tags, expected);
}

}  // namespace
