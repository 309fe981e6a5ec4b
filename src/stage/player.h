// The player's character.
#pragma once
#include "stage/player_box.h"

enum PlayerPhase {
  Active = 0,          // normal control; reacts to contacts
  Recovering = 1,      // normal control, blinking, contacts ignored
  Entering = 2,        // stage start: frozen, blinking, contacts ignored
  WarpingOut = 3,      // stage cleared: flies away, then hidden
  Dashing = 4,         // a dash into the depth along the ground
  Falling = 5,         // hit: spins and drops to the ground
  Defeated = 6,        // last life lost, no coins
  ContinuePrompt = 7,  // last life lost, coins left
  FadingOut = 8,       // fade to black, then the game ends
  AllClear = 9         // after the last stage: hidden, final messages
};

extern int shot_cooldown;     // ticks until the held shot button fires again

// Returns the new stage tick: one more in phases 0 to 4 and 9, unchanged while
// the player is down, -1 once the game-over fade has run. demo 1 lets the
// character move by itself; it then neither spends nor collects coins.
// Ticks between shots while the shot is held.
const int ShotCooldown = 14;
int update_player(int tick, int demo);
