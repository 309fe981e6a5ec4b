// The per-frame draw queue: sprites and models sorted by depth, drawn from
// the farthest to the nearest.
#pragma once
#include "render/vec.h"

const int DrawQueueSize = 128;
// kind of a queued object model; any other kind is a textured quad.
const int DrawModel = 1;
// picture of an empty entry.
const int NoPicture = -1;

struct DrawItem {
  int picture;  // texture name, or model code for a model
  int kind;
  Rgba tint;
  double x;
  double y;
  double z;  // also the depth key
  double scale_x;
  double scale_y;
  double angle;
};

// The queue itself, written only by queue_draw and flush_draw_queue (and
// saved and reset with the world): the items, their depth keys and drawing
// order, and how many were queued this frame (past 128 as well).
extern DrawItem draw_items[DrawQueueSize];
extern double depth_keys[DrawQueueSize];
extern int draw_order[DrawQueueSize];
extern int queued_count;

// Queues one quad or model; a model's ground shadow is drawn at once. More
// than 128 items in a frame overwrite the oldest ones, so the latest 128 are
// drawn.
void queue_draw(double x, double y, double z, double scale_x, double scale_y, double angle,
                const Rgba* tint, int picture, int kind);
// skip 0 draws the queue, any other value drops it; both empty it.
void flush_draw_queue(int skip);
// Ascending quicksort of keys[lo..hi], moving order[] along with its keys;
// equal keys end up in the order this partition scheme leaves them.
void sort_by_depth(double* keys, int* order, int lo, int hi);
