// Kind Model: the figures drawn as lit models (types 1 to 5 and 29).
#pragma once

void run_model_object(int tick, int slot, int frozen);
