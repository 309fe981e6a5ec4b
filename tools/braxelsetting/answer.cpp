#include "answer.h"

#include <cstdio>
#include <cstring>

namespace {

// Reads one line and gives its first character; -1 at the end of input.
// A line longer than the buffer is read to its end all the same.
int first_char_of_line() {
  char line[256];
  if (fgets(line, sizeof line, stdin) == nullptr)
    return -1;
  const int first = static_cast<unsigned char>(line[0]);
  while (strchr(line, '\n') == nullptr) {
    if (fgets(line, sizeof line, stdin) == nullptr)
      break;
  }
  return first;
}

}  // namespace

int read_answer(int max) {
  // Whoever reads our output through a pipe sees the question before we wait.
  fflush(stdout);
  for (;;) {
    const int c = first_char_of_line();
    if (c < 0)
      return -1;
    const int value = c - '0';
    if (value >= 0 && value <= max)
      return value;
  }
}
