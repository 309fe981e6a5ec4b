// What the timetable source calls things: object types, texture slots, model
// codes, sounds, music tracks and commands, contact codes; and what each
// object type reads from the fields of a timetable entry.
#pragma once

// How a field's whole number is named in the source.
enum ValueDomain {
  DomainNumber = 0,
  DomainSlot,     // a texture slot (docs/slot-map.md)
  DomainModel,    // an object model code
  DomainType,     // an object type
  DomainSound,    // a sound effect id
  DomainTrack,    // an index into the music table
  DomainCommand,  // a music command
  DomainContact,  // a player contact code
  DomainCount
};

// What an object type is, for the checks and the timeline pictures.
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

enum ActorKindCode { KindCodeModel = 0, KindCodeSprite = 1, KindCodeController = 2 };

struct TypeInfo {
  int type;
  const char* name;
  int kind;          // ActorKindCode
  int role;          // TypeRole
  int look_domain;   // what look means for this type
  int made_by_game;  // 1: only other actors make it (a timetable must not)
};

// The row of a type 1..58, or 0 for any other number.
const TypeInfo* type_info(int type);

// Name to value within a domain; 1 when found.
int value_of_name(int domain, const char* name, int* value);
// Value to name within a domain, or 0 when it has none.
const char* name_of_value(int domain, int value);
// The known name of the domain closest to name (at most two letters off), or 0.
const char* nearest_name(int domain, const char* name);
// The domain of param1 for a spawner whose look is spawned_type.
int spawned_look_domain(int spawned_type);

// 1 when the slot holds a picture (docs/slot-map.md).
int slot_is_drawn(int slot);
// 1 for a model code with a model (or the flat disc).
int model_code_exists(int code);

// Stage titles and subtitles as the game shows them, trimmed.
const char* stage_title(int stage);
const char* stage_subtitle(int stage);
