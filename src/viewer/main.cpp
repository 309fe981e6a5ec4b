// braxel_replay FILE: watches a recorded game (see viewer/view.h).
#include <cstdio>

#include "viewer/view.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "usage: braxel_replay FILE\n");
    return 2;
  }
  return run_replay_viewer(argv[1]);
}
