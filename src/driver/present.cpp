#include "driver/present.h"

#include "driver/capture.h"

#include <SDL.h>
#include <GL/gl.h>

static int screen_width = PictureWidth;
static int screen_height = PictureHeight;
static int scale = 1;

void set_screen_size(int width, int height) {
  screen_width = width;
  screen_height = height;
  scale = 1;
  while (PictureWidth * (scale + 1) <= width && PictureHeight * (scale + 1) <= height)
    scale++;
}

int picture_scale() { return scale; }
int picture_left() { return (screen_width - PictureWidth * scale) / 2; }
int picture_bottom() { return (screen_height - PictureHeight * scale) / 2; }

#ifdef __EMSCRIPTEN__
// The page opens the picture's own size and its canvas is scaled by the page.
static void scale_picture() {}
#else
static GLuint picture_texture = 0;
// The texture the picture is copied into: powers of two, as OpenGL 1.1 asks.
const int TextureWidth = 1024;
const int TextureHeight = 512;

// Copies the picture from the lower left corner into the texture, clears the
// screen black and draws the texture over the picture's place at the scale,
// with the nearest texel; every state it changes is put back.
static void scale_picture() {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, screen_width, 0.0, screen_height, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  if (picture_texture == 0) {
    glGenTextures(1, &picture_texture);
    glBindTexture(GL_TEXTURE_2D, picture_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, TextureWidth, TextureHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  }
  glBindTexture(GL_TEXTURE_2D, picture_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glReadBuffer(GL_BACK);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, PictureWidth, PictureHeight);

  glViewport(0, 0, screen_width, screen_height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  const GLfloat s = static_cast<GLfloat>(PictureWidth) / TextureWidth;
  const GLfloat t = static_cast<GLfloat>(PictureHeight) / TextureHeight;
  const GLfloat x0 = static_cast<GLfloat>(picture_left());
  const GLfloat y0 = static_cast<GLfloat>(picture_bottom());
  const GLfloat x1 = x0 + static_cast<GLfloat>(PictureWidth * scale);
  const GLfloat y1 = y0 + static_cast<GLfloat>(PictureHeight * scale);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x0, y0);
  glTexCoord2f(s, 0.0f);
  glVertex2f(x1, y0);
  glTexCoord2f(s, t);
  glVertex2f(x1, y1);
  glTexCoord2f(0.0f, t);
  glVertex2f(x0, y1);
  glEnd();

  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}
#endif

void present_frame() {
  capture_picture();
  if (screen_width != PictureWidth || screen_height != PictureHeight)
    scale_picture();
  SDL_GL_SwapBuffers();
}
