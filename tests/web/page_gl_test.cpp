// The page's own look-at gives the matrix GLU gives on the desktop.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "gl_window.h"
#include "web/page_gl.h"

class PageGlTest : public GlWindowTest {};

TEST_F(PageGlTest, LookAtMatchesGlu) {
  // The game's camera at two heights, an eye off the axes, and a start
  // matrix that is not the identity (the result is multiplied onto it).
  const double cases[][9] = {
      {0, 240, 0, 0, 240, 9600, 0, -8, 0},
      {0, 265, 0, 0, 140, 9600, 0, -8, 0},
      {10, -20, 30, 5, 7, -9, 0.3, 1, 0.2},
  };
  for (const auto& c : cases) {
    for (bool moved : {false, true}) {
      GLdouble want[16], got[16];
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      if (moved)
        glTranslated(3, 4, 5);
      gluLookAt(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
      glGetDoublev(GL_MODELVIEW_MATRIX, want);
      glLoadIdentity();
      if (moved)
        glTranslated(3, 4, 5);
      page_look_at(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
      glGetDoublev(GL_MODELVIEW_MATRIX, got);
      for (int i = 0; i < 16; i++)
        EXPECT_NEAR(got[i], want[i], 1e-4 * (1 + fabs(want[i]))) << "element " << i << " eye " << c[0]
                                                                 << "," << c[1] << "," << c[2];
    }
  }
}
