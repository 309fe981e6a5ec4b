// The game worlds the fixtures start from, all in one place: each function
// clears by hand the game globals its fixture's tests touch (a different set
// for each) and sets the values those tests take for granted.
#pragma once

// Objects tests (ObjectsTest): every actor slot, shot and lock entry empty,
// score, stage, tick, contact, camera, drift, ceiling and fade at 0, level 1,
// difficulty 0, the road moving at 32, the player at (0, 400, 240), the
// random numbers from their start.
void set_up_objects_world();
// Boss tests (BossWorld): actor slots, shots, effects, the trail boss's path
// and the lost spawns empty, no lock-on, level 1, difficulty 0, stage 0, a
// still road, the player at (0, 400, 240), the random numbers from their start.
void set_up_boss_world();
// What OpenGL receives from a boss (BossGlTest): actor slots, shots, effects
// and the trail boss's path empty, level 1, difficulty 0, a still road, the
// random numbers from their start.
void set_up_boss_drawing_world();
// What OpenGL receives from the objects (ObjectDrawingTest): an empty draw
// queue, actor slots and texture table, level 1, difficulty 0, a still road,
// the player at (0, 400, 240), round shapes at detail 4.
void set_up_object_drawing_world();
// Controllers in a running game (StageFlowTest): an empty draw queue, actor
// slots, shots and effects, no contact, the built-in timetable in force.
void set_up_stage_flow_world();
// Stage tests (reset_stage_state), before start_game: the built-in timetable,
// empty actor slots, shots and effects, no contact, no shot cooldown, the
// camera follow from its start, no coins.
void set_up_stage_world();
