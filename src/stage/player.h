// The player's character.
#pragma once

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

// The box the player moves in, in front of the camera, and its moves; the
// simulator's bots plan with these.
const double PlayerLeft = -256.0;
const double PlayerRight = 256.0;
const double PlayerTop = 64.0;
const double PlayerGround = 400.0;  // the ground line
const double PlayerDepth = 240.0;
const double DashLine = 390.0;      // a dash starts only below it
const double PlayerMove = 4.0;      // a tick's move along each axis of a diagonal
const double StraightFactor = 1.41421356;  // a straight move is as long as a diagonal
const int BlinkTicks = 128;         // phases 1 and 2 end, and ignore contacts, this long
const int DashTicks = 60;
const int DashForwardTicks = 40;    // out into the depth, then back
const double DashForwardStep = 5.0;
const double DashBackStep = 10.0;
// Where a shot leaves the player: below it and in front of it.
const double MuzzleDrop = 20.0;
const double MuzzleDepth = 32.0;

extern int shot_cooldown;     // ticks until the held shot button fires again

// Returns the new stage tick: one more in phases 0 to 4 and 9, unchanged while
// the player is down, -1 once the game-over fade has run. demo 1 lets the
// character move by itself; it then neither spends nor collects coins.
int update_player(int tick, int demo);
