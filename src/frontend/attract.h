// The attract sequence: title, demonstration, ranking page.
#pragma once

// step <= 0 sets the sequence's state to -step; step >= 1 runs one frame.
int run_attract(int step);
