#include "objects/controllers.h"

void run_controller(int, int, int) {}
