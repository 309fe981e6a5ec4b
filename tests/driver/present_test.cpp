// The window at the picture's size, and the picture on a screen larger than
// it: moved to its centred place whole, black around it.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>

#include "driver/present.h"
#include "gl_window.h"
#include "screen.h"

class PresentTest : public GlWindowTest {
 protected:
  void TearDown() override { set_screen_size(PictureWidth, PictureHeight); }
};

// The game's window opens at the picture's size, 640x480, as the window
// system made it.
TEST_F(PresentTest, TheWindowOpensAtThePicturesSize) {
  const SDL_Surface* screen = SDL_GetVideoSurface();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->w, 640);
  EXPECT_EQ(screen->h, 480);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 480);
}

// A screen two pixels larger than the picture each way puts the picture one
// pixel in from the lower left corner (the window shows the screen's lower
// left 640x480): the picture's bottom row, red over blue, lands on the
// window's second row, its first column on the second column, and the row
// and column below and left of it are black.
TEST_F(PresentTest, ThePictureMovesWholeToItsPlace) {
  set_screen_size(PictureWidth + 2, PictureHeight + 2);
  ASSERT_EQ(picture_scale(), 1);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, PictureWidth, 1);
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  present_frame();

  unsigned char px[4][4][3];
  for (int row = 0; row < 4; row++)
    for (int column = 0; column < 4; column++)
      ASSERT_TRUE(screen_pixel(column, PictureHeight - 1 - row, px[row][column]));
  const struct {
    int row, column, r, g, b;
    const char* what;
  } cases[] = {
      {0, 0, 0, 0, 0, "the corner"},
      {0, 2, 0, 0, 0, "the row below the picture"},
      {2, 0, 0, 0, 0, "the column left of the picture"},
      {1, 1, 255, 0, 0, "the picture's bottom row"},
      {1, 3, 255, 0, 0, "the picture's bottom row"},
      {2, 1, 0, 0, 255, "the picture's second row"},
      {3, 2, 0, 0, 255, "the picture's third row"},
  };
  for (const auto& c : cases) {
    const unsigned char* p = px[c.row][c.column];
    EXPECT_EQ(p[0], c.r) << c.what << " at row " << c.row << ", column " << c.column;
    EXPECT_EQ(p[1], c.g) << c.what << " at row " << c.row << ", column " << c.column;
    EXPECT_EQ(p[2], c.b) << c.what << " at row " << c.row << ", column " << c.column;
  }
}

// On a larger screen the picture grows by the largest whole factor that fits
// both ways, and sits centred.
TEST_F(PresentTest, ThePictureGrowsByTheLargestWholeFactorThatFits) {
  const struct {
    int width, height, scale, left, bottom;
  } cases[] = {
      {1280, 960, 2, 0, 0},     {1279, 960, 1, 319, 240}, {1280, 959, 1, 320, 239},
      {1920, 1080, 2, 320, 60}, {1000, 2000, 1, 180, 760}, {2000, 1000, 2, 360, 20},
      {2560, 1440, 3, 320, 0},
  };
  for (const auto& c : cases) {
    set_screen_size(c.width, c.height);
    EXPECT_EQ(picture_scale(), c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(picture_left(), c.left) << c.width << "x" << c.height;
    EXPECT_EQ(picture_bottom(), c.bottom) << c.width << "x" << c.height;
  }
}
