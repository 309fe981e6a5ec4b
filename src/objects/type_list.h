// The object types, one row each: everything about a type is in its row or
// named by it. The game builds its type table, and the stage tools their
// names, from this one list; each takes the columns it needs, so that the
// stage compiler, which cannot link the game, includes it all the same.
// Adding a type is one row here and its step in the family file it belongs
// to (docs/architecture.md, "Where to add").
#pragma once

enum ActorKind { KindModel = 0, KindSprite = 1, KindController = 2 };

// The volume the upkeep tests against the player and the player's shots
// (objects/upkeep.cpp has the sizes).
enum HitShape {
  HitNone = 0,            // skipped by the upkeep: no contact, no hits, no lock-on
  HitSphere = 1,          // radius 128
  HitSmallSphere = 2,     // radius 64
  HitTallCylinder = 6,    // radius 128, half height 512
  HitCylinder = 7,        // radius 128, half height 256
  HitSmallCylinder = 8,   // radius 64, half height 128
  HitShapeCount = 9       // 3 to 5 and 9 on touch nothing
};

// What touching the actor means, to the player and to a shot.
enum Reaction {
  ReactNone = 0,
  ReactTarget = 1,
  ReactArmoured = 2,
  ReactHardTarget = 3,
  ReactShield = 4,
  ReactProjectile = 5,
  ReactPickup = 6
};

// What spawn_actor does with its age argument.
enum AgeRule {
  AgeIsAge = 0,      // age = argument
  AgeAlsoPhase = 1,  // age = phase = argument
  AgeToPhase = 2     // phase = argument, age = 0
};

// What a type is, for the stage checks, the timeline pictures and the bots.
enum TypeRole {
  RoleNone = 0,  // no behaviour of its own
  RoleFigure,    // lit models on the road
  RoleRoad,      // obstacles riding with the road
  RoleShot,      // enemy projectiles
  RoleFlyer,     // flying enemies
  RoleBoss,      // bosses and their formations
  RolePickup,    // items and their carriers
  RoleScenery,   // untouchable pictures
  RoleSpawner,   // controllers that spawn other actors
  RoleCue,       // one-shot and timed script steps
  RoleCount
};

// What the look field names.
enum LookMeaning {
  LookNumber = 0,  // a parameter of the type's own
  LookSlot,        // a texture slot (docs/slot-map.md)
  LookModel,       // an object model code
  LookType,        // an object type: what a spawner spawns
  LookSound,       // a sound effect id
  LookTrack,       // an index into the music table
  LookCommand,     // a music command
  LookContact      // a player contact code
};

// Bits of the flags column.
enum TypeFlag {
  ActorsOnly = 1,  // only other actors make it: a timetable must not
  StageBoss = 2    // the boss itself: its fall ends the fight
};

// Columns: number, name, kind, hit shape, reaction, starting hit points
// hit_points(base, T(k), [L > 9], U) (objects/object_types.h), size, age rule,
// step (its kind's step function, or nullptr: none of its own), destruction
// steps (objects/sprite_destruction.h; nullptr for controllers, which are
// never destroyed), role, what look names, flags.
// clang-format off
#define BRAXEL_OBJECT_TYPES(T) \
  T(1,  TallFigure,         KindModel,      HitTallCylinder,  ReactHardTarget, hit_points(1, 0, 0, 0),     Tall,        AgeIsAge,     step_road_figure,       TallFigureFalls,         RoleFigure,  LookModel,   0) \
  T(2,  ArmouredTallFigure, KindModel,      HitTallCylinder,  ReactArmoured,   hit_points(10, 0, 0, 0),    Tall,        AgeIsAge,     step_road_figure,       ArmouredTallFigureFalls, RoleFigure,  LookModel,   0) \
  T(3,  Figure,             KindModel,      HitSphere,        ReactHardTarget, hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_road_figure,       FigureDown,              RoleFigure,  LookModel,   0) \
  T(4,  ArmouredFigure,     KindModel,      HitSphere,        ReactArmoured,   hit_points(8, 0, 0, 0),     Medium,      AgeIsAge,     step_road_figure,       ArmouredFigureDown,      RoleFigure,  LookModel,   0) \
  T(5,  SpinningFigure,     KindModel,      HitSphere,        ReactArmoured,   hit_points(8, 0, 0, 0),     Medium,      AgeIsAge,     step_spinning_figure,   ArmouredFigureDown,      RoleFigure,  LookModel,   0) \
  T(6,  Obstacle,           KindSprite,     HitSphere,        ReactHardTarget, hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_road_obstacle,     Smashed,                 RoleRoad,    LookSlot,    0) \
  T(7,  ShieldObstacle,     KindSprite,     HitSphere,        ReactShield,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_road_obstacle,     Blown,                   RoleRoad,    LookSlot,    0) \
  T(8,  BigObstacle,        KindSprite,     HitCylinder,      ReactHardTarget, hit_points(1, 0, 1, 0),     Large,       AgeIsAge,     step_road_obstacle,     Smashed,                 RoleRoad,    LookSlot,    0) \
  T(9,  ArmouredObstacle,   KindSprite,     HitCylinder,      ReactArmoured,   hit_points(1, 20, 0, 0),    Large,       AgeIsAge,     step_road_obstacle,     Blown,                   RoleRoad,    LookSlot,    0) \
  T(10, Bullet,             KindSprite,     HitSmallSphere,   ReactProjectile, hit_points(1, 0, 0, 0),     Small,       AgeIsAge,     step_projectile,        PlainDown,               RoleShot,    LookSlot,    0) \
  T(11, SpinBullet,         KindSprite,     HitSmallSphere,   ReactProjectile, hit_points(1, 0, 0, 0),     Small,       AgeIsAge,     step_spin_bullet,       PlainDown,               RoleShot,    LookSlot,    0) \
  T(12, TrailBullet,        KindSprite,     HitSmallSphere,   ReactProjectile, hit_points(1, 0, 0, 0),     Small,       AgeIsAge,     step_trail_bullet,      PlainDown,               RoleShot,    LookSlot,    0) \
  T(13, BurstBomb,          KindSprite,     HitSmallSphere,   ReactProjectile, hit_points(1, 0, 0, 0),     Small,       AgeIsAge,     step_burst_bomb,        PlainDown,               RoleShot,    LookSlot,    0) \
  T(14, ItemCarrier,        KindSprite,     HitCylinder,      ReactHardTarget, hit_points(1, 0, 0, 0),     CarrierSize, AgeIsAge,     step_item_carrier,      CarrierDown,             RolePickup,  LookSlot,    0) \
  T(15, Swooper,            KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_swooper,           FlyerDown,               RoleFlyer,   LookSlot,    0) \
  T(16, FlappingSwooper,    KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_swooper,           FlyerDown,               RoleFlyer,   LookSlot,    0) \
  T(17, WaveFlyer,          KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_wave_flyer,        FlyerDown,               RoleFlyer,   LookSlot,    0) \
  T(18, Gunship,            KindSprite,     HitSphere,        ReactShield,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_gunship,           BigFlyerDown,            RoleFlyer,   LookSlot,    0) \
  T(19, Diver,              KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_diver,             FlyerDown,               RoleFlyer,   LookSlot,    0) \
  T(20, StillSprite,        KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     nullptr,                StillSpriteDown,         RoleScenery, LookSlot,    0) \
  T(21, Drifter,            KindSprite,     HitCylinder,      ReactHardTarget, hit_points(1, 0, 1, 0),     Large,       AgeIsAge,     step_drifter,           Blown,                   RoleRoad,    LookSlot,    0) \
  T(22, Hoverer,            KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_hoverer,           HeavyFlyerDown,          RoleFlyer,   LookSlot,    0) \
  T(23, ArmouredCarrier,    KindSprite,     HitSphere,        ReactHardTarget, hit_points(20, 0, 0, 0),    Medium,      AgeIsAge,     step_armoured_carrier,  ArmouredCarrierDown,     RolePickup,  LookSlot,    0) \
  T(24, Mothership,         KindSprite,     HitCylinder,      ReactArmoured,   hit_points(1, 20, 0, 0),    Large,       AgeIsAge,     step_mothership,        MothershipDown,          RoleBoss,    LookSlot,    StageBoss) \
  T(25, Satellite,          KindSprite,     HitSphere,        ReactTarget,     hit_points(2, 0, 0, 0),     Medium,      AgeIsAge,     step_satellite,         BigFlyerDown,            RoleBoss,    LookSlot,    ActorsOnly) \
  T(26, Bobber,             KindSprite,     HitSmallCylinder, ReactTarget,     hit_points(1, 0, 0, 0),     Narrow,      AgeIsAge,     step_bobber,            FlyerDown,               RoleFlyer,   LookSlot,    0) \
  T(27, Sweeper,            KindSprite,     HitCylinder,      ReactTarget,     hit_points(1, 0, 0, 0),     Upright,     AgeIsAge,     step_sweeper,           HeavyFlyerDown,          RoleFlyer,   LookSlot,    0) \
  T(28, Weaver,             KindSprite,     HitCylinder,      ReactTarget,     hit_points(1, 0, 0, 0),     Large,       AgeIsAge,     step_weaver,            Blown,                   RoleFlyer,   LookSlot,    0) \
  T(29, TetheredFigure,     KindModel,      HitSphere,        ReactArmoured,   hit_points(8, 0, 0, 0),     Medium,      AgeIsAge,     step_tethered_figure,   FigureDown,              RoleBoss,    LookModel,   ActorsOnly) \
  T(30, Fortress,           KindSprite,     HitCylinder,      ReactArmoured,   hit_points(21, 20, 0, 0),   Large,       AgeIsAge,     step_fortress,          FortressDown,            RoleBoss,    LookSlot,    StageBoss) \
  T(31, Hopper,             KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_hopper,            BigFlyerDown,            RoleFlyer,   LookSlot,    0) \
  T(32, Lunger,             KindSprite,     HitSphere,        ReactTarget,     hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_lunger,            BigFlyerDown,            RoleFlyer,   LookSlot,    0) \
  T(33, GhostDrifter,       KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_drifter,           PlainDown,               RoleScenery, LookSlot,    0) \
  T(34, LooseSegment,       KindSprite,     HitCylinder,      ReactTarget,     hit_points(1, 0, 1, 0),     Upright,     AgeIsAge,     step_loose_segment,     SegmentDown,             RoleFlyer,   LookSlot,    0) \
  T(35, Floater,            KindSprite,     HitCylinder,      ReactTarget,     hit_points(1, 0, 0, 0),     Large,       AgeIsAge,     step_floater,           FloaterDown,             RoleFlyer,   LookSlot,    0) \
  T(36, PlainSprite36,      KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     nullptr,                PlainDown,               RoleNone,    LookSlot,    0) \
  T(37, ArmSegment,         KindSprite,     HitCylinder,      ReactTarget,     hit_points(1000, 15, 1, 0), Upright,     AgeIsAge,     step_arm_segment,       PlainDown,               RoleBoss,    LookSlot,    ActorsOnly) \
  T(38, ArmBoss,            KindSprite,     HitCylinder,      ReactTarget,     hit_points(1, 15, 1, 0),    Upright,     AgeIsAge,     step_arm_boss,          ArmBossDown,             RoleBoss,    LookSlot,    StageBoss) \
  T(39, PlainSprite39,      KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     nullptr,                PlainDown,               RoleNone,    LookSlot,    0) \
  T(40, ChainSpawner,       KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_chain_spawner,     nullptr,                 RoleBoss,    LookNumber,  0) \
  T(41, ChainSegment,       KindSprite,     HitCylinder,      ReactArmoured,   hit_points(8020, 20, 0, 0), Large,       AgeIsAge,     step_chain_member,      PlainDown,               RoleBoss,    LookSlot,    ActorsOnly) \
  T(42, ChainHead,          KindSprite,     HitCylinder,      ReactTarget,     hit_points(0, 0, 0, 1),     Large,       AgeIsAge,     step_chain_member,      ChainHeadDown,           RoleBoss,    LookSlot,    ActorsOnly | StageBoss) \
  T(43, TrailBoss,          KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_trail_boss,        PlainDown,               RoleBoss,    LookNumber,  0) \
  T(44, Mover,              KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_mover,             PlainDown,               RoleScenery, LookSlot,    0) \
  T(45, SmallMover,         KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Narrow,      AgeIsAge,     step_mover,             PlainDown,               RoleScenery, LookSlot,    0) \
  T(46, Wreck,              KindSprite,     HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeIsAge,     step_wreck,             PlainDown,               RoleBoss,    LookSlot,    ActorsOnly) \
  T(47, ExtraLife,          KindSprite,     HitSphere,        ReactPickup,     hit_points(1, 0, 0, 0),     Small,       AgeIsAge,     step_projectile,        PlainDown,               RolePickup,  LookSlot,    0) \
  T(48, Coin,               KindSprite,     HitSphere,        ReactPickup,     hit_points(1, 0, 0, 0),     Small,       AgeIsAge,     step_projectile,        PlainDown,               RolePickup,  LookSlot,    0) \
  T(49, Spawner,            KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeToPhase,   step_spawner,           nullptr,                 RoleSpawner, LookType,    0) \
  T(50, ScatterSpawner,     KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeToPhase,   step_scatter_spawner,   nullptr,                 RoleSpawner, LookType,    0) \
  T(51, ScatterSpawnerAlt,  KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeToPhase,   step_scatter_spawner,   nullptr,                 RoleSpawner, LookType,    0) \
  T(52, AimedSpawner,       KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeToPhase,   step_aimed_spawner,     nullptr,                 RoleSpawner, LookType,    0) \
  T(53, CeilingCue,         KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_ceiling_cue,       nullptr,                 RoleCue,     LookNumber,  0) \
  T(54, SoundCue,           KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_sound_cue,         nullptr,                 RoleCue,     LookSound,   0) \
  T(55, StageEndCue,        KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_stage_end_cue,     nullptr,                 RoleCue,     LookNumber,  0) \
  T(56, ContactCue,         KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_contact_cue,       nullptr,                 RoleCue,     LookContact, 0) \
  T(57, MusicCue,           KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_music_cue,         nullptr,                 RoleCue,     LookTrack,   0) \
  T(58, MusicCommandCue,    KindController, HitNone,          ReactNone,       hit_points(1, 0, 0, 0),     Medium,      AgeAlsoPhase, step_music_command_cue, nullptr,                 RoleCue,     LookCommand, 0)
// clang-format on

#define BRAXEL_TYPE_NAME(number, name, ...) name = number,
enum ObjectType { NoObject = 0, BRAXEL_OBJECT_TYPES(BRAXEL_TYPE_NAME) };
#undef BRAXEL_TYPE_NAME

#define BRAXEL_TYPE_ONE(...) +1
// The largest object type with a row of its own: the rows are numbered
// from 1 without a gap (objects/object_types.cpp checks it).
const int LastObjectType = 0 BRAXEL_OBJECT_TYPES(BRAXEL_TYPE_ONE);
#undef BRAXEL_TYPE_ONE
