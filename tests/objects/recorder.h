// The objects' calls into sound, effects and drawing, recorded instead of
// performed (the test programs link with --wrap for these functions), and a
// fixture that puts the actor table and the shared state into a known state.
#pragma once
#include <gtest/gtest.h>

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

void clear_records();
std::vector<int> sound_ids();

// Every actor slot, shot, lock entry and the shared state cleared; level 1,
// difficulty 0, the road moving at 32, the player at (0, 400, 240), the
// random numbers from their start.
class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

Vec3 v3(double x, double y, double z);
// Spawns with zero velocity and aux; fails the test when no slot is free.
int place(int type, int look, int age, Vec3 pos);
