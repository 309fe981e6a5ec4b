// Prints the fingerprint of the game's own sine, cosine and arc tangent,
// for the browser tests to compare with the web page's.
#include <cstdio>

#include "render/trig_sweep.h"

int main() {
  char hash[TrigHashSize];
  trig_sweep_hash(hash);
  printf("%s\n", hash);
  return 0;
}
