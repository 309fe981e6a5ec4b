// The game worlds the fixtures start from, all in one place: each function
// puts the whole world back to its start (reset_world: empty slots, shots
// and effects, level 1, difficulty 0, the player at (0, 400, 240), a still
// road, the random numbers from their start) and sets what its fixture's
// tests take for granted beyond that.
#pragma once

// Objects tests (ObjectsTest): the sine tables, the road moving at 32.
void set_up_objects_world();
// Boss tests (BossWorld) and what OpenGL receives from a boss (BossGlTest):
// the sine tables.
void set_up_boss_world();
// What OpenGL receives from the objects (ObjectDrawingTest): the shape and
// sine tables, round shapes at detail 4, an empty texture table.
void set_up_object_drawing_world();
// Controllers in a running game (StageFlowTest): the shape and sine tables,
// the built-in timetable in force.
void set_up_stage_flow_world();
// Stage tests (reset_stage_state), before start_game: the sine tables, the
// built-in timetable in force.
void set_up_stage_world();
