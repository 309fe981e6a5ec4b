// The attract sequence: title picture, jingle and logo, the title screen,
// a self-playing demonstration, the ranking; and after a game the coin award.
#pragma once
#include "frontend/attract_pictures.h"

enum AttractState {
  AttractStopMusic = 0,
  AttractTitlePicture = 1,
  AttractJingle = 2,
  AttractLogoFlyIn = 3,
  AttractTitleScreen = 4,
  AttractDemoStart = 5,
  AttractDemo = 6,
  AttractDemoEnd = 7,
  AttractRankingPicture = 8,
  AttractRankingPage = 9,
  AttractNextPicture = 10,
  AttractAfterGame = 20,
  AttractCoinAward = 21,
};

// The coin award is shown only while the player has fewer coins than this.
const int CoinAwardLimit = 9;

extern int attract_state;
extern int attract_ticks;
extern int title_slot;
extern int logo_slot;
extern int demo_count;

// The demonstration's gameplay tick lives with the mode machine, which hands
// it over at start-up; until then the demonstration shows no play.
typedef int (*DemoTick)();
void set_demo_tick(DemoTick tick);

// step <= 0 sets the state to -step and returns Attract; step >= 1 runs one
// frame and returns Attract, or NewGame when START is pressed on the title
// screen.
int run_attract(int step);
