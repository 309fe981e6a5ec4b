/*
 * Draws an object model either lit, as the table parts whose code matches, or flat and unlit,
 * where only the disc code draws anything. The lit path sets up light 0 and places the model by
 * translate, scale and rotate before draw_shape draws each part at its own offset, scale and
 * colour. The unlit path turns the model in the screen plane instead. Depth testing is switched on
 * for the call and off again before the matrix is popped.
 */
#include "render/models.h"

#include <GL/gl.h>

#include "render/shapes.h"
#include "render/sprites.h"
#include "render/texture.h"

// Segment count that follows the detail setting.
static const int DetailSegments = 0;
// Models are half as deep as they are wide.
static const double ModelDepth = 0.5;

// One solid of a model: parts sharing a code are drawn together in table order, each offset and
// scaled within the model's unit space and given its own diffuse colour.
struct ModelPart {
  int code;
  int shape;
  double x;
  double y;
  double z;
  double scale_xz;
  double scale_y;
  double red;
  double green;
  double blue;
  int segments;
};

// Entries whose segments are DetailSegments follow the detail setting; the two entries with 8 and
// 4 keep that count at any setting.
static const ModelPart model_parts[] = {
    {0x10001, ShapeCylinder, 0.0, 0.75, 0.0, 0.25, 0.25, 0.8, 0.3, 0.2, DetailSegments},
    {0x10001, ShapeSphere, 0.0, -0.25, 0.0, 1.0, 0.75, 0.1, 0.9, 0.2, DetailSegments},
    {0x10002, ShapeCylinder, 0.0, 0.75, 0.0, 0.15, 0.25, 0.8, 0.3, 0.2, DetailSegments},
    {0x10002, ShapeSphere, 0.0, -0.25, 0.0, 0.8, 0.75, 0.7, 0.5, 0.2, DetailSegments},
    {0x10003, ShapeSphere, 0.0, -0.25, 0.0, 1.0, 0.75, 0.5, 0.8, 0.95, DetailSegments},
    {0x10003, ShapeCylinder, 0.0, 0.75, 0.0, 0.25, 0.25, 0.8, 0.3, 0.2, DetailSegments},
    {0x10004, ShapeCylinder, 0.0, 0.75, 0.0, 0.25, 0.25, 0.8, 0.3, 0.2, DetailSegments},
    {0x10004, ShapeCone, 0.0, 0.0, 0.0, 1.5, 0.5, 0.1, 0.9, 0.2, DetailSegments},
    {0x10004, ShapeCone, 0.0, -0.5, 0.0, 1.5, 0.5, 0.1, 0.9, 0.2, DetailSegments},
    {0x10005, ShapeCylinder, 0.0, 0.75, 0.0, 0.25, 0.25, 0.8, 0.3, 0.2, DetailSegments},
    {0x10005, ShapeCone, 0.0, 0.0, 0.0, 1.5, 0.5, 0.6, 0.85, 0.99, DetailSegments},
    {0x10005, ShapeCone, 0.0, -0.5, 0.0, 1.5, 0.5, 0.6, 0.85, 0.99, DetailSegments},
    {0x10006, ShapeDome, 0.0, -0.5, 0.0, 1.25, 0.5, 0.6, 0.3, 0.3, DetailSegments},
    {0x10006, ShapeSphere, 0.0, 0.25, 0.0, 1.0, 0.75, 0.25, 0.4, 0.2, DetailSegments},
    {0x10007, ShapeDome, 0.0, -0.4, 0.0, 1.0, 0.4, 0.8, 0.8, 0.5, DetailSegments},
    {0x10007, ShapeCone, 0.0, 0.2, 0.0, 1.0, 0.8, 0.75, 0.75, 0.75, DetailSegments},
    {0x10008, ShapeCylinder, 0.0, 0.9, 0.0, 1.0, 0.2, 0.7, 0.65, 0.2, DetailSegments},
    {0x10008, ShapeCylinder, 0.0, 0.0, 0.0, 0.65, 0.7, 0.65, 0.6, 0.2, DetailSegments},
    {0x10008, ShapeCylinder, 0.0, -0.9, 0.0, 1.0, 0.2, 0.6, 0.55, 0.2, DetailSegments},
    {0x10009, ShapeSphere, 0.0, 0.0, 0.0, 1.0, 1.0, 0.65, 0.65, 0.6, DetailSegments},
    {0x1000A, ShapeSphere, 0.0, 0.0, 0.0, 1.0, 0.5, 0.45, 0.45, 0.5, 8},
    {0x1000B, ShapeSphere, 0.0, 0.0, 0.0, 1.0, 1.0, 0.55, 0.75, 0.9, 4},
    {0x1000C, ShapeCylinder, 0.0, 0.5, 0.0, 1.0, 0.5, 0.7, 0.65, 0.45, DetailSegments},
    {0x1000C, ShapeCylinder, 0.0, -0.5, 0.0, 0.65, 0.5, 0.65, 0.6, 0.4, DetailSegments},
    {0x1000D, ShapeSphere, 0.0, -0.6, 0.0, 0.5, 0.2, 0.9, 0.1, 0.1, DetailSegments},
    {0x1000D, ShapeCone, 0.0, 0.2, 0.0, 1.0, 0.8, 0.55, 0.55, 0.55, DetailSegments},
};

// A point light 500 units above y = 0, placed in world space.
static const float LightPosition[4] = {0.0f, -500.0f, 0.0f, 1.0f};
static const float LightSpecular[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// Scans the whole table for each model, so a code with no entries draws nothing.
static void draw_lit_parts(int code) {
  for (const ModelPart& part : model_parts) {
    if (part.code != code)
      continue;
    // Example: with shape_detail 8 a part that follows the detail setting gets 32 segments, grid
    // step 1; shape_step turns any count into a step of 1, 2, 4 or 8.
    const int segments = part.segments == DetailSegments ? 4 * shape_detail : part.segments;
    draw_shape(part.shape, part.x, part.y, part.z, part.scale_xz, part.scale_y, part.red,
               part.green, part.blue, segments);
  }
}

int draw_model(double x, double y, double z, double scale_x, double scale_y, double angle,
               const Rgba* tint, int code) {
  glEnable(GL_DEPTH_TEST);
  // Every code below FirstUnlitCode takes the lit path, including codes with no table entries,
  // which then only set up the light.
  const bool lit = code < FirstUnlitCode;
  if (lit) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
#ifdef __EMSCRIPTEN__
    // The page's GL takes every light for a direction: the direction from
    // this model to the light stands in for the point.
    const float toward_light[4] = {static_cast<float>(LightPosition[0] - x),
                                   static_cast<float>(LightPosition[1] - y),
                                   static_cast<float>(LightPosition[2] - z), 0.0f};
    // A w of 0 makes the light directional; it is worked out again for each model, so the
    // direction follows the model's position.
    glLightfv(GL_LIGHT0, GL_POSITION, toward_light);
#else
    // Given before the model's own translate, so the position goes through the modelview as it
    // stands at this call and does not move with the model.
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
#endif
    glLightfv(GL_LIGHT0, GL_SPECULAR, LightSpecular);
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    glTranslated(x, y, z);
    // The rotation comes after the scale in call order, so vertices are turned first and then
    // scaled along the world axes: the width stays along x whatever the angle.
    glScaled(scale_x, scale_y, ModelDepth * scale_x);
    glRotated(angle, 0.0, 1.0, 0.0);
    draw_lit_parts(code);
    // Only lighting as a whole is switched off here; light 0 and normalizing stay enabled.
    glDisable(GL_LIGHTING);
  } else {
    glPushMatrix();
    glTranslated(x, y, z);
    // Flat items turn about the screen's z axis and keep their depth unscaled.
    glRotated(angle, 0.0, 0.0, 1.0);
    glScaled(scale_x, scale_y, 1.0);
    // Any other unlit code only pushes and pops the matrix and draws nothing.
    if (code == FlatDiscCode)
      draw_disc(0.0, 0.0, 0.0, 1.0, 1.0, 0.0, tint, 4 * shape_detail);
  }
  glDisable(GL_DEPTH_TEST);
  glPopMatrix();
  return 0;
}
