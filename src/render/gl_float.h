// Immediate-mode vertices, texture coordinates and normals in single
// precision: the forms every GL takes (a desktop GL turns the double forms
// into these anyway, so the pictures are the same).
#pragma once
#include <GL/gl.h>

inline void gl_vertex2(double x, double y) {
  glVertex2f(static_cast<GLfloat>(x), static_cast<GLfloat>(y));
}

inline void gl_vertex3(double x, double y, double z) {
  glVertex3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

inline void gl_tex_coord(double s, double t) {
  glTexCoord2f(static_cast<GLfloat>(s), static_cast<GLfloat>(t));
}

inline void gl_normal(double x, double y, double z) {
  glNormal3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}
