// Runs a piece of test code in a child process as the player would run the
// game: when the tests run as root, the folder is handed to an ordinary user
// and the child becomes that user, so that file permissions hold for it.
#pragma once
#include <functional>
#include <string>

struct ChildRun {
  std::string printed;  // standard output
  std::string errors;   // standard error
  int result;           // what body returned (or passed to _exit); -1 when it did not exit
};

ChildRun run_as_player(const std::string& dir, const std::function<int()>& body);
