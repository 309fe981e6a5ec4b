#include "objects/controllers.h"

#include <cstdio>

#include "objects/actors.h"
#include "objects/game_start.h"
#include "objects/object_types.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/sound_ids.h"
#include "render/numeric.h"
#include "render/sprites.h"
#include "stage/game_state.h"
#include "stage/player.h"
#include "stage/scenery.h"

namespace {

// The ceiling comes down over this many ticks and goes up over as many.
const int CeilingTravel = 120;
const int SoundCueChannel = 3;
// How much the aimed spawner leads a sideways-moving player.
const double AimLead = 0.0625;
const double MarkerSize = 100.0;
const char ResourceFolder[] = "resources/";

// random_signed() remainder the whole part of extent + 1: an offset strictly
// inside plus or minus that whole part. A divisor of 0 gives no offset, but
// the number is drawn all the same so that the sequence stays the same.
int random_offset(double extent) {
  const int r = random_signed();
  const int divisor = whole_part(extent + 1.0);
  return divisor == 0 ? 0 : r % divisor;
}

void scatter_depth_and_height(Vec3* v, const Vec3* aux) {
  v->y += random_offset(aux->y);
  v->z += random_offset(aux->z);
}

}  // namespace

int step_chain_spawner(Actor* a, int a0) {
  if (!on_period(a0, a->interval))
    return a->type;
  const int n = spawn_actor(a0 == 0 ? ChainHead : ChainSegment, 1, 0, &a->pos, &a->vel, &a->aux);
  if (n >= 0) {
    actors[n].link = a->link;
    a->link = n;
  }
  return a->type;
}

int step_spawner(Actor* a, int a0) {
  if (on_period(a0, a->interval))
    spawn_actor(a->look, a->param1, a->phase, &a->pos, &a->vel, &a->aux);
  return a->type;
}

int step_scatter_spawner(Actor* a, int a0) {
  if (!on_period(a0, a->interval))
    return a->type;
  Vec3 v = a->pos;
  v.x += random_spread(a->aux.x);
  scatter_depth_and_height(&v, &a->aux);
  spawn_actor(a->look, a->param1, a->phase, &v, &a->vel, &a->aux);
  return a->type;
}

// Places the new actor ahead of where the player is heading; with the road
// moving as fast as the actor there is no lead to take.
int step_aimed_spawner(Actor* a, int a0) {
  if (!on_period(a0, a->interval))
    return a->type;
  Vec3 v = a->pos;
  const double closing = world_speed - a->vel.z;
  const double lead = closing == 0.0 ? 0.0 : v.z / closing * player_pos.x * AimLead;
  v.x = random_spread(a->aux.x) + lead + 2.0 * (player_pos.x - camera_x);
  scatter_depth_and_height(&v, &a->aux);
  spawn_actor(a->look, a->param1, a->phase, &v, &a->vel, &a->aux);
  return a->type;
}

int step_ceiling_cue(Actor* a, int a0) {
  const long long closing_from = static_cast<long long>(a->lifetime) - CeilingTravel;
  if (a0 <= CeilingTravel)
    ceiling_level = a0;
  else if (a0 < closing_from)
    ceiling_level = CeilingTravel;
  else
    ceiling_level = static_cast<double>(static_cast<long long>(a->lifetime) - a0);
  return a->type;
}

int step_sound_cue(Actor* a, int) {
  if (a->look >= 0 && a->look < SoundIdCount)
    play_sound_or_cut(a->look, SoundCueChannel);
  return 0;
}

int step_stage_end_cue(Actor* a, int a0) {
  if (a0 > 0)
    set_fade(a0);
  if (a0 == 0) {
    player_contact = ContactStageEnd;
    play_sound(SndStageClear);
  }
  if (a0 == a->lifetime) {
    start_stage((stage + 1) & 7);
    return 0;
  }
  return a->type;
}

int step_contact_cue(Actor* a, int) {
  player_contact = a->look;
  return 0;
}

int step_music_cue(Actor* a, int) {
  if (a->look >= 0 && a->look < MusicTracks) {
    char path[sizeof ResourceFolder + MusicNameSize];
    snprintf(path, sizeof path, "%s%s", ResourceFolder, music_names[a->look]);
    load_music(path);
  }
  return 0;
}

int step_music_command_cue(Actor* a, int) {
  music_command(a->look);
  return 0;
}

void run_controller(int slot, int frozen) {
  if (frozen != 0)
    return;
  Actor* a = &actors[slot];
  const int a0 = a->age;
  a->age = wrapping_increment(a0);
  int next_type = a->type;
  const ControllerStep step = object_type_row(a->type)->step.controller;
  if (step != nullptr)
    next_type = step(a, a0);
  draw_shadow(a->pos.x, a->pos.y, a->pos.z, MarkerSize, MarkerSize);
  a->type = a->lifetime <= a0 ? 0 : next_type;
}
