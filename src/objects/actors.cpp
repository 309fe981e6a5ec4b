#include "objects/actors.h"

int update_actors(int) { return 64; }
