// Kind Controller: spawners and the timetable's cues (types 40, 49 to 58).
#pragma once

void run_controller(int tick, int slot, int frozen);
