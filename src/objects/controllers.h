// Kind Controller: spawners and the timetable's cues (types 40, 49 to 58).
#pragma once

// Runs the controller in slot; a frozen pass leaves it as it was.
void run_controller(int slot, int frozen);
