// The game's calls into sound, effects and drawing, recorded (a test program
// links with braxel_record_calls, which wraps these functions) and, when the
// test asks, made as well.
#pragma once
#include <string>
#include <vector>

#include "render/vec.h"

struct SoundCall {
  int id;
  int channel;  // -1 for play_sound
  bool operator==(const SoundCall& o) const { return id == o.id && channel == o.channel; }
};

struct EffectCall {
  int kind;
  int look;
  Vec3 pos;
  Vec3 vel;
  Vec3 size;
};

// A quad or model handed to the draw queue.
struct QueuedDraw {
  double x;
  double y;
  double z;
  double scale_x;
  double scale_y;
  double angle;
  Rgba tint;
  int picture;
  int kind;
};

struct ShadowCall {
  double x;
  double y;
  double z;
  double scale_x;
  double scale_y;
};

struct LineCall {
  Vec3 from;
  Vec3 to;
};

extern std::vector<SoundCall> sounds_played;
extern std::vector<EffectCall> effects_added;
extern std::vector<QueuedDraw> draws_queued;
extern std::vector<ShadowCall> shadows_drawn;
extern std::vector<LineCall> lines_drawn;
extern std::vector<int> music_commands;
extern std::vector<std::string> music_loaded_paths;

// Every recorded sound and effect in the order made, as text: "sound 3",
// "sound 25 cut 1" (play_sound_or_cut), "effect 1 68" (kind, look). While a
// test sets call_note, each entry ends with what it returns at that moment,
// say the score so far.
extern std::vector<std::string> calls_in_order;
extern std::string (*call_note)();

// When false (as at start) a recorded call is only recorded; when true it is
// also made, so that the sounds, effects ring and draw queue see it.
extern bool perform_recorded_calls;

void clear_records();
std::vector<int> sound_ids();
