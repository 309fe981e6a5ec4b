// Names of the sound effects, music commands and music tracks, and the
// music table. The sound generator and docs/audio.md follow this list.
#pragma once

enum SoundId {
  SndShot = 0,          // the player fires (also when the shot list is full)
  SndDash = 1,          // the player starts a dash
  SndLaunch = 2,        // a satellite or tethered figure is launched, a wreck puffs
  SndSmallBurst = 3,    // a small object is destroyed
  SndExplosion = 4,     // a figure is destroyed, a falling shell lands
  SndBigExplosion = 5,  // a tall figure or large object is destroyed, a bomb lands
  SndRicochet = 6,      // a shot bounces off armour
  SndFlyerDown = 7,     // a flying enemy is shot down
  SndLockOn = 8,        // the aim locks onto a target
  SndSiren = 9,         // timetable cue
  SndTink = 10,         // an object with hit points left takes a shot
  SndItem = 11,         // a coin or extra life is picked up; the bonus life
  SndWarning = 12,      // timetable cue
  SndEnemyFire = 13,    // an enemy fires; a tethered figure swings round
  SndToss = 14,         // an item is tossed out; the coin after a game
  SndFanfare = 15,      // timetable cue
  SndPlayerHit = 16,    // the player is hit
  SndLifeLost = 17,     // a life is lost
  SndStageClear = 18,   // the stage-end event
  SndContinue = 19,     // a continue is taken
  SndGameOver = 20,     // the game is over
  SndTitleJingleA = 21, // the title page with the first picture
  SndNewGame = 22,      // a new game starts
  SndPowerUp = 23,      // timetable cue
  SndRumble = 24,       // timetable cue: quake, boss approach
  SndArmBossDown = 25,  // the arm boss is destroyed
  SndArmBossRoar = 26,  // the arm boss's periodic roar
  SndCarrierDown = 27,  // an item carrier is destroyed
  SndClang = 28,        // the armoured carrier takes a hit
  SndSegmentDown = 29,  // a loose segment or floater is destroyed
  SndTitleJingleB = 30, // the title page with the second picture
  SoundIdCount = 31
};

enum MusicCommand {
  MusicPause = 1,
  MusicPlay = 2,
  MusicResume = 3,
  MusicRewind = 4,
  MusicStop = 5  // stop and release the track
};

// Indexes into music_names.
enum MusicTrack {
  TrackBreakingNow = 1,
  TrackSurfAvenue = 2,
  TrackTradingPlaces = 3,
  TrackTVStarTonight = 4,
  TrackPopNews60 = 5,
  TrackNowWeDance = 6,
  TrackEndlessRoad20 = 7,
  TrackBgm00 = 8,
  TrackBgm01 = 9,
  TrackBgm02 = 10,
  TrackBgm03 = 11,
  TrackBgm04 = 12,
  TrackBgm05 = 13,
  TrackBgm06 = 14,
  TrackBgm07 = 15
};

const int MusicTracks = 16;
const int MusicNameSize = 64;

// The music table: "resources/" + name is a track's path; entry 0 is empty.
const char music_names[MusicTracks][MusicNameSize] = {
    "",
    "BreakingNow.ogg",
    "SurfAvenue.ogg",
    "TradingPlaces.ogg",
    "TVStarTonight.ogg",
    "PopNews60.ogg",
    "NowWeDance.ogg",
    "EndlessRoad20.ogg",
    "bgm00.mp3",
    "bgm01.mp3",
    "bgm02.mp3",
    "bgm03.mp3",
    "bgm04.mid",
    "bgm05.mid",
    "bgm06.mid",
    "bgm07.mid",
};
