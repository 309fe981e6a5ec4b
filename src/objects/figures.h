// Kind Model: the figures drawn as lit models (types 1 to 5 and 29).
#pragma once

// Runs the figure in slot, also in a frozen pass (see update_actors).
void run_model_object(int slot);
