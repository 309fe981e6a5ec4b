/*
 * Builds the attract-sequence test fixture. SetUp installs the coded fonts and picture textures
 * once per process, then on every test resets the preferences record to the default keys and hooks
 * it in as prefs_record. It also installs the demo tick, calls start_game(0), turns on recorded
 * calls and clears the records; TearDown releases keys and unhooks the record. The frame helpers
 * each run one attract frame through run_attract(1), optionally capturing what the front view
 * drew. The free helpers compare captured quads and depths with expected values within fixed
 * tolerances.
 */
#include "attract_fixture.h"

#include <cstring>

#include "fake_input.h"
#include "driver/mode.h"
#include "frontend/attract.h"
#include "objects/game_start.h"
#include "platform/input.h"
#include "recorder.h"
#include "render/texture.h"

namespace {
// Tolerance for centres and half extents in expect_quad; colours are checked to 1e-6 instead.
const double Tol = 0.01;
// Pictures and coin-award slots, each given a texture coded with its slot
// number.
const int CodedSlots[] = {28, 29, 30, 31, 224, 225, 226, 227, 229};
}  // namespace

void AttractTest::SetUp() {
  GlWindowTest::SetUp();
  // Static, so the glyph and picture textures are built once for the whole test binary and stay in
  // texture_table for later tests; the per-test steps below still run every time.
  static bool textures_made = false;
  if (!textures_made) {
    install_coded_font(small_font_glyphs, SmallFontGlyphs);
    install_coded_font(large_font_glyphs, LargeFontGlyphs);
    for (int slot : CodedSlots)
      texture_table[slot] = coded_texture(slot);
    textures_made = true;
  }
  // Zeroing first means every field the defaults don't set, such as the scores and dates, starts
  // at zero in each test.
  memset(&record, 0, sizeof record);
  set_default_keys(&record);
  apply_keys(&record);
  prefs_record = &record;
  set_demo_tick(demo_tick);
  start_game(0);
  // Recorded calls are performed as well; clear_records comes last so the calls made by setup are
  // not seen by the tests.
  perform_recorded_calls = true;
  clear_records();
}

void AttractTest::TearDown() {
  release_all_keys();
  // The record is a fixture member destroyed with the test, so the global pointer to it is cleared
  // here.
  prefs_record = nullptr;
}

// A negated state makes run_attract jump to that state; overwriting attract_ticks afterwards means
// the next frame() runs that state at counter n.
void AttractTest::enter(int state, int n) {
  run_attract(-state);
  attract_ticks = n;
}

int AttractTest::frame() { return run_attract(1); }

std::vector<FbPrim> AttractTest::frame_prims(int* result) {
  int r = 0;
  // The lambda can't return the frame's result through capture, so it is passed out through r.
  auto prims = capture(FrontView, [&] { r = run_attract(1); });
  if (result != nullptr)
    *result = r;
  return prims;
}

std::vector<SeenQuad> AttractTest::frame_quads(int* result) {
  return quads_seen(frame_prims(result));
}

double depth_of(const std::vector<FbPrim>& prims, int code) {
  for (const FbPrim& p : prims) {
    // Primitives other than polygons, and polygons without vertices, are skipped.
    if (p.kind != FbPolygon || p.v.empty())
      continue;
    // Each polygon is decoded alone so its texture code can be read; the first vertex's z stands
    // for its depth.
    const auto one = quads_seen({p});
    if (!one.empty() && one[0].code == code)
      return p.v[0].z;
  }
  return -1.0;
}

void expect_quad(const SeenQuad& q, int code, double x, double y, double half_w, double half_h,
                 double r, double g, double b, double a) {
  EXPECT_EQ(q.code, code);
  EXPECT_NEAR(q.x, x, Tol) << "code " << code;
  EXPECT_NEAR(q.y, y, Tol) << "code " << code;
  EXPECT_NEAR(q.half_w, half_w, Tol) << "code " << code;
  EXPECT_NEAR(q.half_h, half_h, Tol) << "code " << code;
  EXPECT_NEAR(q.r, r, 1e-6) << "code " << code;
  EXPECT_NEAR(q.g, g, 1e-6) << "code " << code;
  EXPECT_NEAR(q.b, b, 1e-6) << "code " << code;
  EXPECT_NEAR(q.a, a, 1e-6) << "code " << code;
}

void expect_text(const std::vector<SeenQuad>& quads, size_t first, const std::string& text,
                 double x, double y, double size, double r, double g, double b, double a) {
  // A failed ASSERT returns from this helper only, so the slicing below never reads past the end
  // of quads.
  ASSERT_LE(first + text.size(), quads.size()) << text;
  EXPECT_EQ(text_seen(std::vector<SeenQuad>(quads.begin() + first,
                                            quads.begin() + first + text.size())),
            text);
  // Each glyph's code is its character byte, taken through unsigned char so bytes above 127 stay
  // positive; glyphs advance by 2*size, so for size 4 at x -40 the third glyph is centred at -24.
  for (size_t i = 0; i < text.size(); i++)
    expect_quad(quads[first + i], static_cast<unsigned char>(text[i]), x + 2 * size * i, y, size,
                size, r, g, b, a);
}
