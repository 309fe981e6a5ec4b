/*
 * Opens the one shared SDL window once, and resets the world and GL state before each GlWindowTest
 * case.
 */
#include "gl_window.h"

#include <SDL.h>
#include <GL/gl.h>

#include "driver/entry.h"
#include "driver/startup.h"
#include "driver/world.h"

int open_test_window() {
  // Set only on success, so a failed open is retried and atexit is registered once.
  static int opened = 0;
  if (opened)
    return 0;
  if (open_gl_window() != 0)
    return -1;
  atexit(SDL_Quit);
  opened = 1;
  return 0;
}

void GlWindowTest::SetUpTestSuite() {
  ASSERT_EQ(open_test_window(), 0) << SDL_GetError();
}

void GlWindowTest::SetUp() {
  ASSERT_EQ(open_test_window(), 0) << SDL_GetError();
  // Every case starts from the world a fresh process has.
  reset_world();
  set_gl_rest_state();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
