// The ranking page of the attract sequence: the eight best scores with their
// dates and the latest unplaced game, the row last entered in red.
#pragma once

// n counts the page's frames: it slides up for 240 frames, then stands.
void draw_ranking_page(int n);
