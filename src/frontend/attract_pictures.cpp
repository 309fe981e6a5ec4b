/*
 * Draws one texture slot, tinted, as the sequence's full-screen picture.
 */
#include "frontend/attract_pictures.h"

#include "render/sprites.h"
#include "render/texture.h"

void draw_attract_picture(int slot, const Rgba* tint) {
  draw_quad(0.0, 240.0, 480.0, 512.0, 512.0, 0.0, tint, texture_table[slot]);
}
