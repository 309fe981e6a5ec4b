// The stage backdrop (sky, panoramas, ground and ceiling strips), the black
// fade and the stage captions.
#pragma once

int update_scenery(int tick);
// 1 when the fade quad was drawn.
int draw_fade_overlay();
int draw_stage_captions();
