/*
 * Draws one ground or ceiling strip in immediate mode: a textured square, then two untextured
 * triangles in a darker shade, with depth testing and texturing switched on only around them.
 */
#include "render/ground.h"

#include <GL/gl.h>

#include "render/gl_float.h"

// Heights above this are floors; at or below it the strip is turned into a
// ceiling that faces the camera from above.
static const double CeilingBelow = 1.0;

int draw_ground_strip(double x0, double y, double z0, double rgb[3], unsigned int texture) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPushMatrix();
  double h = y;
  // Example: y 0.5 is drawn at height -0.5 under a 180-degree turn about z, which brings it back
  // to +0.5 with x mirrored.
  if (y < CeilingBelow) {
    glRotated(180.0, 0.0, 0.0, 1.0);
    h = -y;
  }
  const double z1 = z0 + StripSize;
  glColor4d(rgb[0], rgb[1], rgb[2], 1.0);
  glBegin(GL_QUADS);
  gl_tex_coord(0.0, 0.0);
  gl_vertex3(x0, h, z0);
  gl_tex_coord(0.0, 1.0);
  gl_vertex3(x0, h, z1);
  gl_tex_coord(1.0, 1.0);
  gl_vertex3(x0 + StripSize, h, z1);
  gl_tex_coord(1.0, 0.0);
  gl_vertex3(x0 + StripSize, h, z0);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  for (int k = 0; k < 3; k++)
    rgb[k] *= FlankShade;
  glColor4d(rgb[0], rgb[1], rgb[2], 1.0);
  glBegin(GL_TRIANGLES);
  // The right flank runs from the square's right edge out to x0 + 2*StripSize at the far edge; the
  // left one mirrors it out to x0 - StripSize.
  gl_vertex3(x0 + StripSize, h, z0);
  gl_vertex3(x0 + StripSize, h, z1);
  gl_vertex3(x0 + 2.0 * StripSize, h, z1);
  gl_vertex3(x0, h, z0);
  gl_vertex3(x0 - StripSize, h, z1);
  gl_vertex3(x0, h, z1);
  glEnd();
  glPopMatrix();
  glDisable(GL_DEPTH_TEST);
  return 0;
}
