// What the page's GL (the legacy GL emulation over WebGL) lacks or gets
// wrong, done here instead.
#pragma once

// gluLookAt: the eye at (ex, ey, ez) looking at (cx, cy, cz), up toward
// (ux, uy, uz), multiplied onto the current matrix.
void page_look_at(double ex, double ey, double ez, double cx, double cy, double cz, double ux,
                  double uy, double uz);
