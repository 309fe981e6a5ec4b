// Game state shared across subsystems, one global each, for the whole run.
#pragma once
#include "render/vec.h"

const int PositionHistorySize = 128;

extern int score;
extern int level;
extern int lives;
extern int coins;
extern double difficulty;
extern int stage;           // 0 to 7
extern int stage_tick;      // ticks of the current stage; -1 ends the game
extern Vec3 player_pos;
extern int player_phase;
extern int caption_phase;   // the copy of player_phase the captions read
extern int phase_ticks;     // ticks in the current player phase
extern int player_contact;  // written by objects, read and cleared by the player
extern double camera_x;     // camera follow point
extern double camera_y;
extern double world_speed;  // how far the world moves toward the camera this tick
extern double world_drift;  // and sideways
extern double ceiling_level;
extern double fade_level;
extern int scenery_scroll;
extern int last_rank;
// The path a sprite object records, one entry per tick.
extern Vec3 position_history[PositionHistorySize];
