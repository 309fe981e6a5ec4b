#include "stage_watch.h"

#include <cstring>

#include "hit_volume.h"
#include "stage/game_state.h"
#include "stage/player.h"

namespace {

// Where a StageEndCue came from.
enum CueOrigin { FromTimetable = 0, FromWreck = 1, FromBoss = 2 };

struct SlotView {
  int type;
  int age;
  int lifetime;
};

SlotView before[ActorSlots];
int cue_origin[ActorSlots];  // for live StageEndCue slots
int lost_at_start[LastObjectType + 1];
int lost_before[LastObjectType + 1];
int stage_before = 0;
int tick_before = 0;
int lives_before = 0;

FILE* events = nullptr;
int frame = 0;
int phase_before = 0;
// The actors as the previous tick left them: the upkeep of the next tick
// tests them, before they move, against the player after its move.
Actor previous[ActorSlots];
// What touched the player in the previous tick, for the fall it causes in
// this one.
Actor touching_actor[ActorSlots];
Vec3 touched_at;
int touching_count = 0;

void tell(const char* what, int type) {
  if (events != nullptr)
    fprintf(events, "# frame %d tick %d: %s %d\n", frame, stage_tick, what, type);
}

// What the upkeep of this tick found touching the player (as far as the
// actors of the previous tick show it); failing that, what touches it now.
void note_touching() {
  touching_count = 0;
  touched_at = player_pos;
  for (const Actor& a : previous)
    if (hurts_at(a, player_pos))
      touching_actor[touching_count++] = a;
  if (touching_count == 0)
    for (const Actor& a : actors)
      if (hurts_at(a, player_pos))
        touching_actor[touching_count++] = a;
  memcpy(previous, actors, sizeof previous);
}

void tell_touch(const Actor& a) {
  if (events != nullptr)
    fprintf(events,
            "# frame %d tick %d: player hit at (%.0f, %.0f, %.0f), touching type %d look %d "
            "age %d at (%.0f, %.0f, %.0f)\n",
            frame, stage_tick, touched_at.x, touched_at.y, touched_at.z, a.type, a.look, a.age,
            a.pos.x, a.pos.y, a.pos.z);
}

int slots_in_use() {
  int n = 0;
  for (const Actor& a : actors)
    n += a.type != 0;
  return n;
}

int boss_index(int type) {
  for (int i = 0; i < BossTypes; i++)
    if (boss_types[i] == type)
      return i;
  return -1;
}

// A boss that left its slot in this tick was destroyed when its hit points
// ran out; should the slot already hold a newcomer, the reward it leaves (a
// wreck, or a stage-end cue) tells.
int boss_destroyed(int slot, int type, int new_wrecks, int new_cues) {
  const Actor& a = actors[slot];
  if (a.type == 0)
    return a.hp < 1;
  if (type == Mothership || type == Fortress)
    return new_wrecks > 0 || lost_spawns[Wreck] > lost_before[Wreck];
  return new_cues > 0 || lost_spawns[StageEndCue] > lost_before[StageEndCue];
}

// The slot of the cue that ends the stage in this tick: it has reached its
// lifetime.
int ending_cue_slot() {
  for (int slot = 0; slot < ActorSlots; slot++)
    if (before[slot].type == StageEndCue && before[slot].age == before[slot].lifetime)
      return slot;
  return -1;
}

// Bosses that arrived or left in this tick, and where new stage-end cues
// came from.
void note_comings_and_goings(SimReport* r) {
  int wrecks_gone = 0;
  int new_wrecks = 0;
  int new_cues = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    const int was = before[slot].type;
    const int now = actors[slot].type;
    if (was == now)
      continue;
    wrecks_gone += was == Wreck;
    new_wrecks += now == Wreck;
    new_cues += now == StageEndCue;
  }
  int bosses_destroyed_now = 0;
  for (int slot = 0; slot < ActorSlots; slot++) {
    const int was = before[slot].type;
    const int now = actors[slot].type;
    if (was == now)
      continue;
    if (is_boss_type(now)) {
      r->bosses_seen += 1;
      tell("boss arrives, type", now);
    }
    if (!is_boss_type(was))
      continue;
    if (boss_destroyed(slot, was, new_wrecks, new_cues)) {
      r->bosses_destroyed += 1;
      tell("boss destroyed, type", was);
      bosses_destroyed_now += was == ArmBoss || was == ChainHead;
    } else {
      r->bosses_escaped += 1;
      tell("boss left without being destroyed, type", was);
      r->escaped_types[boss_index(was)] += 1;
    }
  }
  for (int slot = 0; slot < ActorSlots; slot++) {
    if (actors[slot].type != StageEndCue || before[slot].type == StageEndCue)
      continue;
    cue_origin[slot] = wrecks_gone > 0            ? FromWreck
                       : bosses_destroyed_now > 0 ? FromBoss
                                                  : FromTimetable;
  }
}

}  // namespace

void watch_events(FILE* out) { events = out; }

void watch_start(SimReport* r) {
  frame = 0;
  phase_before = player_phase;
  touching_count = 0;
  memcpy(previous, actors, sizeof previous);
  memcpy(lost_at_start, lost_spawns, sizeof lost_at_start);
  for (int& origin : cue_origin)
    origin = FromTimetable;
  r->next_stage = -1;
  r->ending = EndedByTimeout;
  lives_before = lives;
}

void watch_before_tick() {
  for (int slot = 0; slot < ActorSlots; slot++)
    before[slot] = {actors[slot].type, actors[slot].age, actors[slot].lifetime};
  memcpy(lost_before, lost_spawns, sizeof lost_before);
  stage_before = stage;
  tick_before = stage_tick;
}

int watch_after_tick(SimReport* r) {
  r->frames += 1;
  frame = r->frames;
  if (lives < lives_before)
    r->lives_lost += lives_before - lives;
  lives_before = lives;
  if (player_phase == Falling && phase_before != Falling) {
    if (touching_count == 0)
      tell("player hit, touching nothing seen; type", 0);
    for (int i = 0; i < touching_count; i++)
      tell_touch(touching_actor[i]);
  }
  phase_before = player_phase;
  note_touching();
  for (int t = 0; t <= LastObjectType; t++)
    if (lost_spawns[t] > lost_before[t])
      tell("spawn refused for want of a slot, type", t);
  if (player_phase == AllClear)
    r->all_clear = 1;
  r->score = score;

  if (stage != stage_before) {
    const int slot = ending_cue_slot();
    r->ending = slot < 0 ? EndedUnknown : EndedByTimetable + cue_origin[slot];
    tell(slot < 0 ? "stage changed by no cue seen; next stage" : "stage end; next stage", stage);
    r->end_tick = tick_before;
    r->next_stage = stage;
    r->handover_difficulty = difficulty;
    return 1;
  }
  r->end_tick = stage_tick;
  r->handover_difficulty = difficulty;
  if (stage_tick == -1) {
    r->ending = EndedByGameOver;
    tell("game over; lives", lives);
    return 1;
  }

  note_comings_and_goings(r);
  const int used = slots_in_use();
  if (used > r->most_slots)
    r->most_slots = used;
  return 0;
}

void watch_finish(SimReport* r) {
  for (int t = 0; t <= LastObjectType; t++)
    r->lost[t] = lost_spawns[t] - lost_at_start[t];
}
