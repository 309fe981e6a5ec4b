#include "answer.h"

#include <cstdio>

namespace {

// Reads one line and gives its first byte; -1 at the end of input. The line
// is read byte by byte to its line feed, so that any byte it holds (a NUL
// too) belongs to this line and never to the next answer.
int first_char_of_line() {
  const int first = getchar();
  if (first == EOF)
    return -1;
  for (int c = first; c != '\n' && c != EOF;)
    c = getchar();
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
