#include "render/draw_queue.h"

#include "render/models.h"
#include "render/sprites.h"

// Ground shadows of models lie just above the ground plane (y 480).
static const double ShadowLevel = 472.0;
// A model's shadow is this much wider than it is deep.
static const double ShadowWidening = 1.2;

DrawItem draw_items[DrawQueueSize];
double depth_keys[DrawQueueSize];
int draw_order[DrawQueueSize];
int queued_count = 0;

void queue_draw(double x, double y, double z, double scale_x, double scale_y, double angle,
                const Rgba* tint, int picture, int kind) {
  const int slot = queued_count & (DrawQueueSize - 1);
  if (kind == DrawModel)
    draw_shadow(x, ShadowLevel, z, ShadowWidening * scale_x, scale_x);
  DrawItem& item = draw_items[slot];
  item.picture = picture;
  item.kind = kind;
  item.tint = *tint;
  item.x = x;
  item.y = y;
  item.z = z;
  item.scale_x = scale_x;
  item.scale_y = scale_y;
  item.angle = angle;
  depth_keys[slot] = z;
  draw_order[slot] = slot;
  queued_count++;
}

static void swap_entries(double* keys, int* order, int a, int b) {
  const double key = keys[a];
  keys[a] = keys[b];
  keys[b] = key;
  const int index = order[a];
  order[a] = order[b];
  order[b] = index;
}

void sort_by_depth(double* keys, int* order, int lo, int hi) {
  if (lo >= hi)
    return;
  const double pivot = keys[lo];
  int i = lo + 1;
  int j = hi;
  for (;;) {
    while (i <= j && keys[i] <= pivot)
      i++;
    while (j >= i && keys[j] >= pivot)
      j--;
    if (i >= j)
      break;
    swap_entries(keys, order, i, j);
    i++;
    j--;
    if (i > j)
      break;
  }
  swap_entries(keys, order, lo, j);
  sort_by_depth(keys, order, lo, j - 1);
  sort_by_depth(keys, order, j + 1, hi);
}

// Quads are drawn as one run; a model interrupts it, as it must not be textured.
static void draw_item(const DrawItem& item) {
  if (item.picture == NoPicture)
    return;
  if (item.kind == DrawModel) {
    end_quad_run();
    draw_model(item.x, item.y, item.z, item.scale_x, item.scale_y, item.angle, &item.tint,
               item.picture);
    begin_quad_run();
  } else {
    draw_quad_in_run(item.x, item.y, item.z, item.scale_x, item.scale_y, item.angle, &item.tint,
                     static_cast<unsigned int>(item.picture));
  }
}

void flush_draw_queue(int skip) {
  // Past 128 the newest items have replaced the oldest, and all slots are live.
  const int count = queued_count < DrawQueueSize ? queued_count : DrawQueueSize;
  if (skip == 0 && count > 0) {
    sort_by_depth(depth_keys, draw_order, 0, count - 1);
    begin_quad_run();
    for (int p = count - 1; p >= 0; p--)
      draw_item(draw_items[draw_order[p]]);
    end_quad_run();
  }
  for (int k = 0; k < DrawQueueSize; k++) {
    draw_items[k].picture = NoPicture;
    draw_items[k].z = 0.0;
  }
  queued_count = 0;
}
