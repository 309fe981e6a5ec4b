#include "stage/scenery.h"

int update_scenery(int) { return 0; }

int draw_fade_overlay() { return 0; }

int draw_stage_captions() { return 0; }
