/*
 * Runs a drawing callback in OpenGL feedback mode and parses the float stream into primitives.
 * capture saves the viewport and both matrices, may swap in a fixed orthographic view from
 * set_view, runs draw, restores them, and hands each vertex to decode to map window coordinates
 * back onto world axes. quads_seen folds polygons into quads whose texture it recovers from the
 * smallest s, and text_seen reads those codes as characters.
 */
#include "gl_capture.h"

#include "render/texture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Depth of the orthographic box; world coordinates along the view axis
// come back through the window depth, at a precision of a few thousandths.
static const double Depth = 16384.0;
// The viewport and the ortho box both span -Half to Half, so one world unit is one window unit: x
// = 37 comes back as 37.
static const int Half = 8192;
static const int BufferFloats = 1 << 21;
static GLfloat feedback[BufferFloats];

static void set_view(CaptureView view) {
  glViewport(-Half, -Half, 2 * Half, 2 * Half);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-Half, Half, -Half, Half, -Depth, Depth);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // decode undoes these turns: FrontView negates y and z, TopView puts world z on window y and
  // world y on depth, and BottomView does the same with both signs flipped.
  if (view == FrontView)
    glScaled(1.0, -1.0, -1.0);
  else if (view == TopView)
    glRotated(-90.0, 1.0, 0.0, 0.0);
  else
    glRotated(90.0, 1.0, 0.0, 0.0);
}

static FbVertex decode(CaptureView view, const GLfloat* f) {
  FbVertex v;
  // Window depth 0..1 maps back to -Depth..Depth: 0.5 gives 0 and 0.75 gives 4096.
  const double along = (2.0 * f[2] - 1.0) * Depth;
  switch (view) {
    case FrontView:
      v.x = f[0];
      v.y = -f[1];
      v.z = along;
      break;
    case TopView:
      v.x = f[0];
      v.z = f[1];
      v.y = along;
      break;
    case BottomView:
      v.x = f[0];
      v.z = -f[1];
      v.y = -along;
      break;
    default:
      v.x = f[0];
      v.y = f[1];
      v.z = f[2];
      break;
  }
  v.r = f[3];
  v.g = f[4];
  v.b = f[5];
  v.a = f[6];
  v.s = f[7];
  v.t = f[8];
  return v;
}

std::vector<FbPrim> capture(CaptureView view, const std::function<void()>& draw) {
  const int per_vertex = 11;  // GL_3D_COLOR_TEXTURE: x y z, r g b a, s t r q
  // Saved so the game's own view survives the capture; afterwards the matrix mode is modelview.
  glPushAttrib(GL_VIEWPORT_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  if (view != GameView)
    set_view(view);
  glFeedbackBuffer(BufferFloats, GL_3D_COLOR_TEXTURE, feedback);
  glRenderMode(GL_FEEDBACK);
  draw();
  // The count of floats written, negative when the buffer overflowed, in which case nothing is
  // parsed.
  const int n = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  EXPECT_GE(n, 0) << "feedback buffer overflow";
  std::vector<FbPrim> prims;
  int i = 0;
  // A polygon token is followed by its vertex count, a line by two vertices, a pass-through by one
  // marker value, and a point by one vertex that is skipped; any other token stops parsing with a
  // failure, keeping what was read.
  while (i < n) {
    const int token = static_cast<int>(feedback[i++]);
    FbPrim prim;
    prim.marker = 0.0;
    int count = 0;
    if (token == GL_POLYGON_TOKEN) {
      prim.kind = FbPolygon;
      count = static_cast<int>(feedback[i++]);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      prim.kind = FbLine;
      count = 2;
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      prim.kind = FbMarker;
      prim.marker = feedback[i++];
    } else if (token == GL_POINT_TOKEN) {
      i += per_vertex;
      continue;
    } else {
      ADD_FAILURE() << "unexpected feedback token " << token;
      break;
    }
    for (int k = 0; k < count; k++, i += per_vertex)
      prim.v.push_back(decode(view, feedback + i));
    prims.push_back(prim);
  }
  return prims;
}

int polygon_count(const std::vector<FbPrim>& prims) {
  int n = 0;
  for (const FbPrim& p : prims)
    n += p.kind == FbPolygon ? 1 : 0;
  return n;
}

unsigned int coded_texture(int code) {
  std::vector<unsigned char> texels(static_cast<size_t>(code) * 4, 255);
  const unsigned int name = upload_texture(texels.data(), code, 1, GL_RGBA, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

void install_coded_font(unsigned int* glyphs, int count) {
  // Glyph 0 gets width 32, which text_seen shows as a space; glyph 33 is 'A'.
  for (int i = 0; i < count; i++)
    glyphs[i] = coded_texture(32 + i);
}

std::vector<SeenQuad> quads_seen(const std::vector<FbPrim>& prims) {
  std::vector<SeenQuad> quads;
  for (const FbPrim& p : prims) {
    if (p.kind != FbPolygon || p.v.empty())
      continue;
    double min_x = p.v[0].x, max_x = min_x, min_y = p.v[0].y, max_y = min_y, min_s = p.v[0].s;
    for (const FbVertex& v : p.v) {
      min_x = std::min(min_x, v.x);
      max_x = std::max(max_x, v.x);
      min_y = std::min(min_y, v.y);
      max_y = std::max(max_y, v.y);
      min_s = std::min(min_s, v.s);
    }
    SeenQuad q;
    // The smallest s is the half-texel inset 0.5 / width: width 65 gives 0.00769, which rounds
    // back to 65 ('A'); an s of zero or less gives code 0.
    q.code = min_s > 0.0 ? static_cast<int>(lround(0.5 / min_s)) : 0;
    q.x = (min_x + max_x) / 2;
    q.y = (min_y + max_y) / 2;
    q.half_w = (max_x - min_x) / 2;
    q.half_h = (max_y - min_y) / 2;
    q.r = p.v[0].r;
    q.g = p.v[0].g;
    q.b = p.v[0].b;
    q.a = p.v[0].a;
    // Each quad arrives as two triangles with the same bounds.
    if (!quads.empty()) {
      const SeenQuad& last = quads.back();
      if (last.code == q.code && fabs(last.x - q.x) < 1e-3 && fabs(last.y - q.y) < 1e-3 &&
          fabs(last.half_w - q.half_w) < 1e-3 && fabs(last.half_h - q.half_h) < 1e-3 &&
          last.r == q.r && last.g == q.g && last.b == q.b && last.a == q.a)
        continue;
    }
    quads.push_back(q);
  }
  return quads;
}

std::string text_seen(const std::vector<SeenQuad>& quads) {
  std::string text;
  for (const SeenQuad& q : quads)
    text += static_cast<char>(q.code);
  return text;
}
