#include "child_exit.h"

#include <fcntl.h>
#include <unistd.h>

// Defined only when the program is linked with coverage counts.
extern "C" void __gcov_dump(void) __attribute__((weak));

void child_exit(int code) {
  if (__gcov_dump) {
    // What the counting code has to say (a count file another user made
    // cannot be opened) never reaches the output the test reads.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0)
      dup2(quiet, STDERR_FILENO);
    __gcov_dump();
  }
  _exit(code);
}
