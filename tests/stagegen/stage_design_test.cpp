// Rules the shipped stages keep so that they play as designed: every type
// with a behaviour shows up, the title time is safe, the demonstration has
// something to show, one boss per fighting stage, the music of docs/audio.md
// with no MIDI track during play, the bonus ride and the all-clear timing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "objects/actors.h"
#include "objects/object_types.h"
#include "platform/sound_ids.h"
#include "stage/schedule.h"
#include "stage_names.h"

namespace {

const int TitleTicks = 300;
const int DemoFirst = 130;
const int DemoLast = 750;
const int FirstMidiTrack = 12;

int entry_count(int s) {
  int n = 0;
  while (n < ScheduleEntries && builtin_schedule[s][n].trigger_tick != 65000) n++;
  return n;  // without the terminator
}

// The type an entry brings onto the road: the spawned type for a spawner.
int arriving_type(const SpawnEntry& e) {
  return e.type >= Spawner && e.type <= AimedSpawner ? e.look : e.type;
}

// Whether a row brings a stage's boss: the boss itself, or the boss's own
// controller that makes it (the chain spawner, whose head is the boss).
int is_boss(int type) {
  const ObjectTypeRow* row = object_type_row(type);
  return (row->flags & StageBoss) != 0 || (row->role == RoleBoss && row->kind == KindController);
}

}  // namespace

TEST(StageDesign, EveryTypeWithABehaviourAppears) {
  std::set<int> seen;
  for (int s = 0; s < ScheduleStages; s++)
    for (int i = 0; i < entry_count(s); i++) {
      seen.insert(builtin_schedule[s][i].type);
      seen.insert(arriving_type(builtin_schedule[s][i]));
    }
  // What the game makes from these: parts of formations, fire, drops.
  struct Made {
    int maker, made;
  } const makes[] = {{Mothership, Satellite}, {Mothership, Wreck},  {Fortress, TetheredFigure}, {Fortress, BurstBomb},
                     {ArmBoss, ArmSegment},   {ArmBoss, LooseSegment}, {ChainSpawner, ChainHead}, {ChainSpawner, ChainSegment},
                     {Weaver, TrailBullet},   {ArmBoss, Bullet},    {Swooper, SpinBullet},     {ItemCarrier, ExtraLife}};
  for (const Made& m : makes)
    if (seen.count(m.maker)) seen.insert(m.made);
  for (int t = 1; t <= LastObjectType; t++) {
    const TypeInfo* info = type_info(t);
    if (info->role == RoleNone) continue;  // 36 and 39: nothing of their own
    EXPECT_TRUE(seen.count(t)) << info->name << " appears nowhere";
  }
}

TEST(StageDesign, RoadStagesKeepTheTitleSafeAndGiveTheDemonstrationAction) {
  for (int s = 0; s < 4; s++) {
    int shown = 0;
    for (int i = 0; i < entry_count(s); i++) {
      const SpawnEntry& e = builtin_schedule[s][i];
      const TypeInfo* info = type_info(arriving_type(e));
      if (!info) continue;
      const int harmful = info->role == RoleFigure || info->role == RoleRoad || info->role == RoleShot ||
                          info->role == RoleFlyer || info->role == RoleBoss;
      // Stage 0's fixed row of mantas at 290 flies away from the player.
      if (e.trigger_tick < TitleTicks && !(s == 0 && i == 3)) {
        EXPECT_FALSE(harmful) << "stage " << s << " entry " << i << " brings " << info->name << " during the title";
      }
      if (e.trigger_tick >= DemoFirst && e.trigger_tick <= DemoLast && info->kind != KindController) shown++;
    }
    EXPECT_GE(shown, 6) << "stage " << s << " shows little in the demonstration";
  }
}

TEST(StageDesign, EachFightingStageHasOneBossAfterItsTitle) {
  const int bosses_wanted[ScheduleStages] = {1, 1, 1, 1, 0, 1, 1, 0};
  for (int s = 0; s < ScheduleStages; s++) {
    int bosses = 0, trail = 0;
    for (int i = 0; i < entry_count(s); i++) {
      const SpawnEntry& e = builtin_schedule[s][i];
      if (is_boss(arriving_type(e))) {
        bosses++;
        EXPECT_GE(e.trigger_tick, TitleTicks);
      }
      trail += e.type == TrailBoss;
    }
    EXPECT_EQ(bosses_wanted[s], bosses) << "stage " << s;
    EXPECT_EQ(s == 4 ? 1 : 0, trail) << "stage " << s;
  }
}

TEST(StageDesign, MusicFollowsTheTrackListAndKeepsMidiOutOfPlay) {
  // docs/audio.md: the track written for each stage.
  const int tracks[ScheduleStages] = {TrackBreakingNow, TrackSurfAvenue, TrackTradingPlaces, TrackTVStarTonight,
                                      TrackPopNews60,   TrackNowWeDance, TrackBgm00,         TrackEndlessRoad20};
  for (int s = 0; s < ScheduleStages; s++) {
    int loaded = 0;
    for (int i = 0; i < entry_count(s); i++) {
      const SpawnEntry& e = builtin_schedule[s][i];
      if (e.type != MusicCue) continue;
      EXPECT_LT(e.look, FirstMidiTrack) << "stage " << s << " loads a MIDI track";
      if (!loaded) {
        EXPECT_EQ(tracks[s], e.look) << "stage " << s;
      }
      loaded++;
    }
    EXPECT_GE(loaded, 1) << "stage " << s;
  }
}

TEST(StageDesign, BonusRideBoardsAfterTheTitleAndEndsAfterTheRiderIsBack) {
  const int boards_at_age = 380, rider_back_after = 2751;
  int trail_tick = -1, end_tick = -1;
  for (int i = 0; i < entry_count(4); i++) {
    const SpawnEntry& e = builtin_schedule[4][i];
    if (e.type == TrailBoss) trail_tick = e.trigger_tick - e.start_age;
    if (e.type == StageEndCue) end_tick = e.trigger_tick;
    // Nothing may knock the player out of the active phase before boarding.
    const TypeInfo* info = type_info(arriving_type(e));
    if (trail_tick >= 0 && e.trigger_tick < trail_tick + boards_at_age && info->role != RoleCue) {
      EXPECT_NE(RoleRoad, info->role) << "entry " << i;
    }
  }
  ASSERT_GE(trail_tick, 0);
  EXPECT_GE(trail_tick + boards_at_age, TitleTicks);
  EXPECT_GT(end_tick, trail_tick + boards_at_age + rider_back_after);
}

TEST(StageDesign, LastStageReachesTheAllClearBeforeItsMessagesAndShowsThemAll) {
  int stage_end_contact = -1, last_stage_contact = -1;
  for (int i = 0; i < entry_count(7); i++) {
    const SpawnEntry& e = builtin_schedule[7][i];
    if (e.type == ContactCue && e.look == 7 && stage_end_contact < 0) stage_end_contact = e.trigger_tick;
    if (e.type == ContactCue && e.look == 8 && last_stage_contact < 0) last_stage_contact = e.trigger_tick;
    if (e.type == StageEndCue) {
      EXPECT_GE(e.trigger_tick + e.lifetime - e.start_age, 1760) << "messages cut short";
    }
    const TypeInfo* info = type_info(arriving_type(e));
    EXPECT_TRUE(info->role == RoleScenery || info->role == RoleCue) << "entry " << i << " could hurt or distract";
  }
  EXPECT_GE(stage_end_contact, TitleTicks);
  EXPECT_GT(last_stage_contact, stage_end_contact);
  EXPECT_LT(last_stage_contact, 360);
}
