// What OpenGL receives, read back through its feedback mode: the primitives
// that survive culling and clipping, with their vertices in world units,
// colours and texture coordinates.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Orthographic views at one world unit per window unit, each keeping the
// game's handedness so that its face culling decides as the game camera does:
// FrontView looks along +z (x right, y down), TopView looks down at the
// ground (x right, z up the screen), BottomView looks up at a ceiling.
// GameView keeps the current matrices and reports window coordinates.
enum CaptureView { FrontView, TopView, BottomView, GameView };

struct FbVertex {
  double x;
  double y;
  double z;
  double r;
  double g;
  double b;
  double a;
  double s;
  double t;
};

enum FbKind { FbPolygon, FbLine, FbMarker };

struct FbPrim {
  FbKind kind;
  std::vector<FbVertex> v;
  double marker;  // glPassThrough value of a marker
};

std::vector<FbPrim> capture(CaptureView view, const std::function<void()>& draw);
int polygon_count(const std::vector<FbPrim>& prims);

// A texture whose width is code texels (1 high), so that the half-texel inset
// of a quad drawn with it (0.5 / width) tells which texture was used.
unsigned int coded_texture(int code);
// Glyph entry i of a font table gets coded_texture(32 + i).
void install_coded_font(unsigned int* glyphs, int count);

// One textured quad seen in the capture: the code of its texture, its centre
// and half extents, and its colour. The two triangles of a quad give one entry.
struct SeenQuad {
  int code;
  double x;
  double y;
  double half_w;
  double half_h;
  double r;
  double g;
  double b;
  double a;
};
std::vector<SeenQuad> quads_seen(const std::vector<FbPrim>& prims);
// The texture codes of quads_seen as text (code 0x8A included as is).
std::string text_seen(const std::vector<SeenQuad>& quads);
