#include "objects/object_types.h"

#include "objects/flyers.h"
#include "objects/formations.h"
#include "objects/gunships.h"
#include "objects/road.h"
#include "objects/trail_boss.h"
#include "render/numeric.h"
#include "stage/game_state.h"

namespace {

const Vec3 Small = {64, 64, 64};
const Vec3 Medium = {128, 128, 128};
const Vec3 Large = {256, 256, 256};
const Vec3 Tall = {128, 400, 128};
const Vec3 Upright = {128, 256, 128};

// clang-format off
const ObjectTypeRow object_type_table[LastObjectType + 1] = {
//   kind            shape react  hp {base, T(k), [L>9], U}  size              age rule      step
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     0},                      //  0
  {KindModel,      6, 3, {1, 0, 0, 0},     Tall,           AgeIsAge,     0},                      //  1 TallFigure
  {KindModel,      6, 2, {10, 0, 0, 0},    Tall,           AgeIsAge,     0},                      //  2 ArmouredTallFigure
  {KindModel,      1, 3, {1, 0, 0, 0},     Medium,         AgeIsAge,     0},                      //  3 Figure
  {KindModel,      1, 2, {8, 0, 0, 0},     Medium,         AgeIsAge,     0},                      //  4 ArmouredFigure
  {KindModel,      1, 2, {8, 0, 0, 0},     Medium,         AgeIsAge,     0},                      //  5 SpinningFigure
  {KindSprite,     1, 3, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_road_obstacle},     //  6 Obstacle
  {KindSprite,     1, 4, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_road_obstacle},     //  7 ShieldObstacle
  {KindSprite,     7, 3, {1, 0, 1, 0},     Large,          AgeIsAge,     step_road_obstacle},     //  8 BigObstacle
  {KindSprite,     7, 2, {1, 20, 0, 0},    Large,          AgeIsAge,     step_road_obstacle},     //  9 ArmouredObstacle
  {KindSprite,     2, 5, {1, 0, 0, 0},     Small,          AgeIsAge,     step_projectile},        // 10 Bullet
  {KindSprite,     2, 5, {1, 0, 0, 0},     Small,          AgeIsAge,     step_spin_bullet},       // 11 SpinBullet
  {KindSprite,     2, 5, {1, 0, 0, 0},     Small,          AgeIsAge,     step_trail_bullet},      // 12 TrailBullet
  {KindSprite,     2, 5, {1, 0, 0, 0},     Small,          AgeIsAge,     step_burst_bomb},        // 13 BurstBomb
  {KindSprite,     7, 3, {1, 0, 0, 0},     {128, 256, 256}, AgeIsAge,    step_item_carrier},      // 14 ItemCarrier
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_swooper},           // 15 Swooper
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_swooper},           // 16 FlappingSwooper
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_wave_flyer},        // 17 WaveFlyer
  {KindSprite,     1, 4, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_gunship},           // 18 Gunship
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_diver},             // 19 Diver
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     0},                      // 20 StillSprite
  {KindSprite,     7, 3, {1, 0, 1, 0},     Large,          AgeIsAge,     step_drifter},           // 21 Drifter
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_hoverer},           // 22 Hoverer
  {KindSprite,     1, 3, {20, 0, 0, 0},    Medium,         AgeIsAge,     step_armoured_carrier},  // 23 ArmouredCarrier
  {KindSprite,     7, 2, {1, 20, 0, 0},    Large,          AgeIsAge,     step_mothership},        // 24 Mothership
  {KindSprite,     1, 1, {2, 0, 0, 0},     Medium,         AgeIsAge,     step_satellite},         // 25 Satellite
  {KindSprite,     8, 1, {1, 0, 0, 0},     {64, 128, 128}, AgeIsAge,     step_bobber},            // 26 Bobber
  {KindSprite,     7, 1, {1, 0, 0, 0},     Upright,        AgeIsAge,     step_sweeper},           // 27 Sweeper
  {KindSprite,     7, 1, {1, 0, 0, 0},     Large,          AgeIsAge,     step_weaver},            // 28 Weaver
  {KindModel,      1, 2, {8, 0, 0, 0},     Medium,         AgeIsAge,     0},                      // 29 TetheredFigure
  {KindSprite,     7, 2, {21, 20, 0, 0},   Large,          AgeIsAge,     step_fortress},          // 30 Fortress
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_hopper},            // 31 Hopper
  {KindSprite,     1, 1, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_lunger},            // 32 Lunger
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_drifter},           // 33 GhostDrifter
  {KindSprite,     7, 1, {1, 0, 1, 0},     Upright,        AgeIsAge,     step_loose_segment},     // 34 LooseSegment
  {KindSprite,     7, 1, {1, 0, 0, 0},     Large,          AgeIsAge,     step_floater},           // 35 Floater
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     0},                      // 36
  {KindSprite,     7, 1, {1000, 15, 1, 0}, Upright,        AgeIsAge,     step_arm_segment},       // 37 ArmSegment
  {KindSprite,     7, 1, {1, 15, 1, 0},    Upright,        AgeIsAge,     step_arm_boss},          // 38 ArmBoss
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     0},                      // 39
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 40 ChainSpawner
  {KindSprite,     7, 2, {8020, 20, 0, 0}, Large,          AgeIsAge,     step_chain_member},      // 41 ChainSegment
  {KindSprite,     7, 1, {0, 0, 0, 1},     Large,          AgeIsAge,     step_chain_member},      // 42 ChainHead
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_trail_boss},        // 43 TrailBoss
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_mover},             // 44 Mover
  {KindSprite,     0, 0, {1, 0, 0, 0},     {64, 128, 128}, AgeIsAge,     step_mover},             // 45 SmallMover
  {KindSprite,     0, 0, {1, 0, 0, 0},     Medium,         AgeIsAge,     step_wreck},             // 46 Wreck
  {KindSprite,     1, 6, {1, 0, 0, 0},     Small,          AgeIsAge,     step_projectile},        // 47 ExtraLife
  {KindSprite,     1, 6, {1, 0, 0, 0},     Small,          AgeIsAge,     step_projectile},        // 48 Coin
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeToPhase,   0},                      // 49 Spawner
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeToPhase,   0},                      // 50 ScatterSpawner
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeToPhase,   0},                      // 51 ScatterSpawner
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeToPhase,   0},                      // 52 AimedSpawner
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 53 CeilingCue
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 54 SoundCue
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 55 StageEndCue
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 56 ContactCue
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 57 MusicCue
  {KindController, 0, 0, {1, 0, 0, 0},     Medium,         AgeAlsoPhase, 0},                      // 58 MusicCommandCue
};
// clang-format on

}  // namespace

const ObjectTypeRow* object_type_row(int type) {
  if (type < 1 || type > LastObjectType)
    return &object_type_table[0];
  return &object_type_table[type];
}

int starting_hit_points(const HitPoints* hp) {
  // Summed wide, so that a runaway difficulty clamps instead of overflowing.
  long long points = hp->base;
  if (hp->scaled != 0)
    points += whole_part((0.2 * difficulty + 1.0) * hp->scaled);
  if (hp->level_bonus != 0 && level > 9)
    points += 1;
  if (hp->u != 0)
    points += whole_part((0.1 * difficulty + 1.0) * 9);
  return points > 2147483647LL ? 2147483647 : static_cast<int>(points);
}
