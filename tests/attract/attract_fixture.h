// A window with coded pictures and fonts, a fresh record with the default
// keys, the calls recorder on (every call made as well), and helpers to run
// the sequence and read back what it drew.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "gl_capture.h"
#include "gl_window.h"
#include "prefs/prefs.h"

class AttractTest : public GlWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the sequence into state at counter n.
  static void enter(int state, int n);
  // One frame; its result.
  static int frame();
  // One frame, and the quads it drew (its result in *result when given).
  static std::vector<SeenQuad> frame_quads(int* result = nullptr);
  // One frame; the primitives it drew.
  static std::vector<FbPrim> frame_prims(int* result = nullptr);

  Prefs record;
};

// Depth of the first polygon drawn with the texture code, or -1.
double depth_of(const std::vector<FbPrim>& prims, int code);
// Checks a quad's texture code, centre, half extents and colour.
void expect_quad(const SeenQuad& q, int code, double x, double y, double half_w, double half_h,
                 double r, double g, double b, double a);
// Checks that quads[first ..] show text in a line at (x, y) with glyph size.
void expect_text(const std::vector<SeenQuad>& quads, size_t first, const std::string& text,
                 double x, double y, double size, double r, double g, double b, double a);
