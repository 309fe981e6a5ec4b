/*
 * Definitions of the shared globals with their values at program start; player_pos and camera_y
 * match what start_game sets.
 */
#include "stage/game_state.h"

int score = 0;
int level = 1;
int lives = 3;
int coins = 0;
double difficulty = 0.0;
int stage = 0;
int stage_tick = 0;
Vec3 player_pos = {0.0, 400.0, 240.0};
int player_phase = 0;
int caption_phase = 0;
int phase_ticks = 0;
int player_contact = 0;
double camera_x = 0.0;
double camera_y = 400.0;
double world_speed = 0.0;
double world_drift = 0.0;
double ceiling_level = 0.0;
double fade_level = 0.0;
int scenery_scroll = 0;
