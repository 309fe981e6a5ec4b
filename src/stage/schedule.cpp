#include "stage/schedule.h"

bool load_stage_schedule() { return false; }

int run_schedule(int) { return 0; }
