// Sets the channel volumes of a composed piece from what each part actually
// sounds like in the SoundFont, so that the lead sits on top, drums and bass
// carry the groove and the accompaniment stays behind.
#pragma once
#include "fluid_render.h"
#include "midi_song.h"

// Sets the volumes and returns the level (RMS, dBFS, dry) that the measured
// stretch then has through this renderer.
double balance_song(FluidRenderer& r, Song& song);

// Turns every channel volume by `db` (down for negative values; volumes stop
// at the maximum going up).
void scale_song_volumes(Song& song, double db);
