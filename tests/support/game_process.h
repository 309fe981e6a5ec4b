// The real game program (braxel_window) run in the test's own temporary
// folder on the test's X server: started, watched through the screen, driven
// by key presses, stopped by a signal or by its own way out, its exit code and
// what it printed collected. TearDown kills a game still running.
#pragma once
#include <SDL.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "temp_dir.h"

class GameProcessTest : public TempDirTest {
 protected:
  void TearDown() override;

  // Fills resources/ in the test's folder with links to the build's pictures,
  // sounds, music and timetable, leaving out the files named in except.
  void link_resources(const std::vector<std::string>& except = {});
  // Starts the game with its working folder game_dir (relative to the test's
  // folder); with remove_dir the folder is removed under the starting game.
  // Its standard output and error go to files in the test's folder.
  void start(const std::string& game_dir = ".", bool remove_dir = false);
  // The same for another program of the build (the replay viewer), with its
  // arguments, in the test's folder.
  void start_program(const std::string& program, const std::vector<std::string>& args);
  // Sends the running game a signal.
  void send_signal(int signal) const;
  // Waits for the game to end: its exit code (128 + the signal when a signal
  // ended it), or -1 if it did not end within seconds.
  int wait_for_exit(int seconds = 20);

  // What the game wrote to standard output.
  std::string output() const;
  // Standard output and standard error, for failure messages.
  std::string printed() const;

  // Presses a key for hold_ms, releases it and lets 150 ms pass.
  static void press(SDLKey key, int hold_ms = 150);
  // Whether the pixel at the centre of the screen passes the test now, and
  // waiting up to seconds for it to.
  static bool centre_is(bool (*test)(const unsigned char* rgb));
  static bool wait_for_centre(bool (*test)(const unsigned char* rgb), int seconds);

 private:
  void launch(const std::string& program, const std::vector<std::string>& args,
              const std::string& game_dir, bool remove_dir);

  pid_t pid_ = -1;
};

// The dark blue every frame is cleared to: the game's window is up, and
// nothing is drawn over that pixel.
bool frame_colour(const unsigned char* rgb);
