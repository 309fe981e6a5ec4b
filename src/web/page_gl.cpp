/*
 * Builds the gluLookAt view matrix by hand. The view direction is normalized and crossed with the
 * given up to get a side axis, and side crossed with forward gives an up that is square to both.
 * The turn is multiplied onto the current matrix, then the translation that brings the eye to the
 * origin.
 */
#include "web/page_gl.h"

#include <GL/gl.h>

#include <cmath>

static void normalize(double v[3]) {
  const double length = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector is left unchanged rather than divided by zero.
  if (length == 0.0)
    return;
  for (int i = 0; i < 3; i++)
    v[i] /= length;
}

static void cross(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

void page_look_at(double ex, double ey, double ez, double cx, double cy, double cz, double ux,
                  double uy, double uz) {
  double forward[3] = {cx - ex, cy - ey, cz - ez};
  const double up[3] = {ux, uy, uz};
  normalize(forward);
  double side[3];
  cross(forward, up, side);
  normalize(side);
  double true_up[3];
  cross(side, forward, true_up);
  // Column-major: the rows of the turn are side, up and the backward view.
  const GLdouble m[16] = {side[0], true_up[0], -forward[0], 0.0,
                          side[1], true_up[1], -forward[1], 0.0,
                          side[2], true_up[2], -forward[2], 0.0,
                          0.0,     0.0,        0.0,         1.0};
  glMultMatrixd(m);
  glTranslated(-ex, -ey, -ez);
}
