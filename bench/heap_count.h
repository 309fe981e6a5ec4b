// Heap allocations counted while a flag is up: every malloc, calloc,
// realloc, aligned allocation and operator new of the process (the game, the
// C++ runtime, SDL and the GL driver alike) passes through the counting
// versions. Those called from this program's own code (the game is linked
// into it) are counted apart from those of the libraries.
#pragma once

struct HeapCount {
  long all;
  long from_program;
};

void start_heap_count();
// Stops counting; the allocations since start_heap_count.
HeapCount stop_heap_count();
