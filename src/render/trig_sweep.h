// A fingerprint of the game's own sine, cosine and arc tangent over the
// kinds of argument the game gives them: the desktop and the web page must
// print the same one.
#pragma once

const int TrigHashSize = 17;

// Writes 16 hexadecimal digits of a 64-bit FNV-1a hash of the results' bits.
void trig_sweep_hash(char text[TrigHashSize]);
