// What the timetable source calls things: object types, texture slots, model
// codes, sounds, music tracks and commands, contact codes; and what each
// object type reads from the fields of a timetable entry.
#pragma once
#include "objects/type_list.h"

// How a field's whole number is named in the source; what a type's look
// names is one of them.
enum ValueDomain {
  DomainNumber = LookNumber,
  DomainSlot = LookSlot,        // a texture slot (docs/slot-map.md)
  DomainModel = LookModel,      // an object model code
  DomainType = LookType,        // an object type
  DomainSound = LookSound,      // a sound effect id
  DomainTrack = LookTrack,      // an index into the music table
  DomainCommand = LookCommand,  // a music command
  DomainContact = LookContact,  // a player contact code
  DomainCount
};

struct TypeInfo {
  int type;
  const char* name;
  int kind;          // ActorKind
  int role;          // TypeRole
  int look_domain;   // what look means for this type
  int made_by_game;  // 1: only other actors make it (a timetable must not)
};

// The row of a type 1..LastObjectType, or 0 for any other number.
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
