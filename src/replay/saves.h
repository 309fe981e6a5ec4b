// The game program's replays: every game the player starts (not the
// demonstration) is recorded from its first tick to its end, a game over or
// Esc back to the title, and then written beside braxel.pref: always to
// last.replay, and to best.replay when its final score beats the one there.
// Paused frames run no tick and so are no part of it.
#pragma once

const char* const LastReplayFile = "last.replay";
const char* const BestReplayFile = "best.replay";

// The game program turns recording on; the mode machine run by tests and
// tools records nothing.
void record_player_games();
// The mode machine: a new game has been set up...
void note_new_game();
// ...and a frame ended in mode; GameOver or AttractReset ends a game under
// way and writes its replays.
void note_game_mode(int mode);
// Shutdown: a game still under way is written as it stands.
void save_game_under_way();
