// Game state shared across the rooms, one global each, for the whole run.
// Beside each: who writes it (w) and who reads it (r). The order of the play
// tick (driver/mode.cpp) decides which tick's value a reader sees.
#pragma once
#include "render/vec.h"

// w: start_game (the first stage's index: the last digit counts continues);
//    the play tick (10 every fourth advancing tick); the player (a continue);
//    objects: upkeep (a deflected shot), figures and sprite_destruction (kills).
// r: the HUD; the mode machine (into the ranking at game over); the player.
extern int score;
// difficulty + 1, whole. w: start_game (1); the play tick.
// r: objects (hit points, periods, volleys, kill scores); the HUD.
extern int level;
// w: start_game (3); the player (lost, extra, continue). r: the HUD, the player.
extern int lives;
// The saved coins. w: start-up (from the record); the player (collected
// outside the demonstration, spent on a continue); the attract sequence's
// coin award. r: the HUD; the player (the continue prompt); shutdown (into
// the record).
extern int coins;
// w: start_game (2 x the first stage); the play tick (+0.0001 a tick); the
//    player (+0.0005 a shot, -1 for a life lost below the cap, 9 at the
//    all-clear); objects: upkeep (a deflected shot), figures (kills).
// r: objects (hit points, shot speeds); the player; the play tick (level).
extern double difficulty;
// 0 to 7. w: start_stage (start_game; the stage-end controller moves on).
// r: scenery and captions (the stage's look and title), the timetable (its
//    rows), objects, the player.
extern int stage;
// Ticks of the current stage; -1 ends the game.
// w: start_stage (0); the play and demonstration ticks (update_player's result).
// r: the play tick (fade-in, score, pause), captions, every update by argument.
extern int stage_tick;
// w: start_game; the player. r: camera follow, shots (their fan), upkeep
//    (contacts, lock-on), objects that aim, captions (the prompt's answer).
extern Vec3 player_pos;
// PlayerPhase (player.h). w: start_stage (Entering); the player.
// r: the play tick (no pause while dashing, down or away).
extern int player_phase;
// The copy of player_phase the captions read. w: start_stage; the player.
extern int caption_phase;
// Ticks in the current player phase. w: start_game (0); the player.
extern int phase_ticks;

// What objects leave in player_contact for the next player update.
enum PlayerContact {
  NoContact = 0,
  ContactHarm = 1,        // falls, also out of a dash
  ContactProjectile = 2,  // falls, but not out of a dash
  ContactForcedDash = 3,
  ContactExtraLife = 4,
  ContactCoin = 5,
  ContactStageEnd = 7,
  ContactLastStage = 8
};
// A one-tick mailbox: the objects' upkeep and the controllers (the stage-end,
// contact and trail boss's cues) write it during a tick, after the player
// moved; the player reads and clears it at its next update.
extern int player_contact;

// The camera follow point. w: start_game; camera follow; the attract
// sequence sets camera_y for its pictures. r: the frame routine (the view);
// objects (aimed spawns, the trail boss's course) read camera_x.
extern double camera_x;
extern double camera_y;
// How far the world moves toward the camera and sideways this tick: 32 and
// the follow point's drift while the stage tick moves on, 0 while it stands
// still (a frozen pass). w: start_game; camera follow, after the player.
// r: objects, effects (this tick's); scenery (the last tick's, for it runs
//    first).
extern double world_speed;
extern double world_drift;
// Height of the ceiling strip, 0 for none. w: start_stage (0); the ceiling
// controller. r: scenery; shots (no rise or drop under a ceiling).
extern double ceiling_level;
// The black fade's alpha, 0 to 1 (more is black too). w: start_game (black);
// set_fade (the play tick's fade-in, the player's fade-out, the stage-end
// controller). r: draw_fade_overlay.
extern double fade_level;
// The panoramas' sideways scroll. w: start_stage; scenery. r: scenery.
extern int scenery_scroll;
