// braxelsetting: console editor of the game's options and keys in
// "braxel.pref". Arguments are ignored; the exit code is always 0.
#include <cstdio>

#include "console.h"
#include "dialogue.h"

int main() {
  console_open();
  run_dialogue();
  console_close();
  fflush(stdout);
  return 0;
}
