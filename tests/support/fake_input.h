// Real key presses for tests: XTest events sent to the X server, which SDL
// then reads like a player's keyboard. Needs the test window open.
#pragma once
#include <SDL.h>

#include <thread>

// Presses (down true) or releases a key now, and pumps SDL until its key
// state shows it (at most about two seconds). Returns false if it never did.
bool fake_key(SDLKey key, bool down);

// Sends a key event to the X server without waiting for anyone to see it
// (for keys meant for another process, such as the game under test).
bool send_fake_key(SDLKey key, bool down);

// Releases every key that fake_key or a DelayedKey pressed.
void release_all_keys();

// Presses or releases a key from another thread after a delay, for code that
// waits in a loop for a key to change. The destructor waits for the thread.
class DelayedKey {
 public:
  DelayedKey(SDLKey key, bool down, int delay_ms);
  ~DelayedKey();

 private:
  std::thread thread_;
};
