// Heap allocations counted while a flag is up: every malloc, calloc,
// realloc and aligned allocation of the process (the game, the C++ runtime,
// SDL and the GL driver alike) passes through the counting versions.
#pragma once

void start_heap_count();
// Stops counting; the number of allocations since start_heap_count.
long stop_heap_count();
