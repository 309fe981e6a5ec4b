// The stage backdrop (sky, panoramas, ground and ceiling strips) and the
// black fade.
#pragma once

// Draws the backdrop of the current stage at once and scrolls it sideways by
// this tick's world drift; returns the new scenery_scroll.
int update_scenery(int tick);
// 1 when the fade quad was drawn; a fade level of 0 draws nothing.
int draw_fade_overlay();
// Fade level from a percentage: 100 or more is fully black.
void set_fade(int percent);
