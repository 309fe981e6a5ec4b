// A stand-in for OpenGL and GLU that draws nothing. Linked into the simulator
// ahead of the system libraries, these definitions take the place of the real
// entry points, so the game's logic runs without a window or a context and
// spends no time on drawing. Queries answer zero.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

// State, matrices and the frame.
void glClear(GLbitfield) {}
// Each definition must match its gl.h prototype exactly; one with other parameter types would be a
// new C++ overload rather than the library entry point it is meant to replace.
void glClearColor(GLclampf, GLclampf, GLclampf, GLclampf) {}
void glClearDepth(GLclampd) {}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}
// Each setter drops its arguments and keeps no state, so a later query never reflects an earlier
// call: glIsEnabled answers GL_FALSE even after glEnable.
void glEnable(GLenum) {}
void glDisable(GLenum) {}
void glShadeModel(GLenum) {}
void glCullFace(GLenum) {}
void glFrontFace(GLenum) {}
void glBlendFunc(GLenum, GLenum) {}
void glAlphaFunc(GLenum, GLclampf) {}
void glDepthFunc(GLenum) {}
void glDepthMask(GLboolean) {}
void glColorMask(GLboolean, GLboolean, GLboolean, GLboolean) {}
void glHint(GLenum, GLenum) {}
void glLineWidth(GLfloat) {}
void glPointSize(GLfloat) {}
void glPolygonMode(GLenum, GLenum) {}
void glFlush() {}
void glFinish() {}
void glPushAttrib(GLbitfield) {}
void glPopAttrib() {}
void glReadBuffer(GLenum) {}
void glCopyTexSubImage2D(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) {}
void glMatrixMode(GLenum) {}
void glLoadIdentity() {}
// No matrix stack is kept, so pushes and pops need not pair up here.
void glPushMatrix() {}
void glPopMatrix() {}
void glLoadMatrixd(const GLdouble*) {}
void glLoadMatrixf(const GLfloat*) {}
void glMultMatrixd(const GLdouble*) {}
void glMultMatrixf(const GLfloat*) {}
void glTranslated(GLdouble, GLdouble, GLdouble) {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glRotated(GLdouble, GLdouble, GLdouble, GLdouble) {}
void glRotatef(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glScaled(GLdouble, GLdouble, GLdouble) {}
void glScalef(GLfloat, GLfloat, GLfloat) {}
void glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
void glFrustum(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
// Reporting no error lets any error check in the game pass on every call.
GLenum glGetError() { return GL_NO_ERROR; }
GLboolean glIsEnabled(GLenum) { return GL_FALSE; }
// Only params[0] is written, whatever the query; a query with several values leaves the rest as
// the caller set them.
void glGetIntegerv(GLenum, GLint* params) { *params = 0; }
void glGetFloatv(GLenum, GLfloat* params) { *params = 0.0f; }
void glGetDoublev(GLenum, GLdouble* params) { *params = 0.0; }
void glGetBooleanv(GLenum, GLboolean* params) { *params = GL_FALSE; }

// Immediate-mode geometry.
void glBegin(GLenum) {}
void glEnd() {}
void glVertex2d(GLdouble, GLdouble) {}
void glVertex2f(GLfloat, GLfloat) {}
void glVertex2i(GLint, GLint) {}
void glVertex3d(GLdouble, GLdouble, GLdouble) {}
void glVertex3f(GLfloat, GLfloat, GLfloat) {}
// The pointer variants never read their pointers, so the arrays passed need not hold anything.
void glVertex3dv(const GLdouble*) {}
void glVertex3fv(const GLfloat*) {}
void glNormal3d(GLdouble, GLdouble, GLdouble) {}
void glNormal3f(GLfloat, GLfloat, GLfloat) {}
void glNormal3dv(const GLdouble*) {}
void glNormal3fv(const GLfloat*) {}
void glTexCoord2d(GLdouble, GLdouble) {}
void glTexCoord2f(GLfloat, GLfloat) {}
void glColor3d(GLdouble, GLdouble, GLdouble) {}
void glColor3f(GLfloat, GLfloat, GLfloat) {}
void glColor3ub(GLubyte, GLubyte, GLubyte) {}
void glColor4d(GLdouble, GLdouble, GLdouble, GLdouble) {}
void glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glColor4ub(GLubyte, GLubyte, GLubyte, GLubyte) {}
void glColor4dv(const GLdouble*) {}
void glColor4fv(const GLfloat*) {}
void glRectd(GLdouble, GLdouble, GLdouble, GLdouble) {}
void glRectf(GLfloat, GLfloat, GLfloat, GLfloat) {}

// Lighting and materials.
void glLightfv(GLenum, GLenum, const GLfloat*) {}
void glLightf(GLenum, GLenum, GLfloat) {}
void glLightModelfv(GLenum, const GLfloat*) {}
void glLightModeli(GLenum, GLint) {}
void glMaterialfv(GLenum, GLenum, const GLfloat*) {}
void glMaterialf(GLenum, GLenum, GLfloat) {}
void glColorMaterial(GLenum, GLenum) {}

// Textures. Names handed out are zero, as for a texture never made.
void glGenTextures(GLsizei n, GLuint* textures) {
  // Zero or negative n writes nothing; otherwise all n names are zeroed, so every later bind binds
  // name 0.
  if (n > 0)
    memset(textures, 0, sizeof(GLuint) * static_cast<size_t>(n));
}
void glDeleteTextures(GLsizei, const GLuint*) {}
void glBindTexture(GLenum, GLuint) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*) {}
void glTexSubImage2D(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const GLvoid*) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glTexParameterf(GLenum, GLenum, GLfloat) {}
void glTexEnvi(GLenum, GLenum, GLint) {}
void glTexEnvf(GLenum, GLenum, GLfloat) {}
void glPixelStorei(GLenum, GLint) {}
// Texture sizes and other level queries read as 0.
void glGetTexLevelParameteriv(GLenum, GLint, GLenum, GLint* params) { *params = 0; }
// The destination buffer is left as the caller gave it.
void glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*) {}

// Display lists.
GLuint glGenLists(GLsizei) { return 0; }
// Because glGenLists hands out base 0, glNewList, glCallList and glDeleteLists all receive list 0
// and do nothing with it.
void glNewList(GLuint, GLenum) {}
void glEndList() {}
void glCallList(GLuint) {}
void glDeleteLists(GLuint, GLsizei) {}

// GLU.
void gluLookAt(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble,
               GLdouble) {}
// The GLU camera and projection helpers discard their arguments like the matrix calls, leaving no
// matrix behind.
void gluPerspective(GLdouble, GLdouble, GLdouble, GLdouble) {}
void gluOrtho2D(GLdouble, GLdouble, GLdouble, GLdouble) {}
