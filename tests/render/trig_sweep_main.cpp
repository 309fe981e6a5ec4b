// Prints the fingerprint of the game's own sine, cosine and arc tangent,
// for the browser tests to compare with the web page's.
#include <cstdio>

#include "render/trig_sweep.h"

int main() {
  printf("%s\n", trig_sweep_hash());
  return 0;
}
