// Frame results: a GameMode in the low 8 bits, FrameSkipped above them.
#pragma once

enum GameMode {
  NewGame = 2,
  Play = 3,
  Paused = 4,
  GameOver = 5,
  AfterRanking = 6,
  AttractReset = 7,
  Attract = 8,
  Quit = 9,
};

const int FrameSkipped = 0x100;
const int ModeMask = 0xFF;
