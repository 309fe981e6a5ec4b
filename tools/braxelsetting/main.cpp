// braxelsetting: console editor of the game's options and keys in
// "braxel.pref". Arguments are ignored; the exit code is always 0.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "dialogue.h"

int main() {
  console_open();
  run_dialogue();
  console_close();
  // The dialogue's exit code is 0 in every case; a lost dialogue (a full
  // disk, a closed pipe) is said on standard error.
  errno = 0;
  if (fflush(stdout) != 0 || ferror(stdout)) {
    const int err = errno;
    fprintf(stderr, "braxelsetting: cannot write standard output%s%s\n", err ? ": " : "", err ? strerror(err) : "");
  }
  return 0;
}
