#include "objects/figures.h"

void run_model_object(int, int, int) {}
