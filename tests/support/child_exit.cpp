#include "child_exit.h"

#include <unistd.h>

// Defined only when the program is linked with coverage counts.
extern "C" void __gcov_dump(void) __attribute__((weak));

void child_exit(int code) {
  if (__gcov_dump)
    __gcov_dump();
  _exit(code);
}
