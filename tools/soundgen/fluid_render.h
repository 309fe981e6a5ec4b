// Offline rendering of composed pieces through FluidSynth and a General MIDI
// SoundFont: no audio driver, every event placed at its sample.
#pragma once
#include <vector>

#include "midi_song.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

// One synthesizer with the SoundFont loaded; one per piece, so that nothing
// of an earlier piece can ring into the next.
struct FluidRenderer {
  fluid_settings_t* settings;
  fluid_synth_t* synth;
};

// Returns 0, or -1 if the SoundFont cannot be loaded.
int renderer_open(FluidRenderer& r, const char* soundfont);
void renderer_close(FluidRenderer& r);

// Renders `song` as interleaved stereo at 44.1 kHz, exactly one loop long:
// the reverb and release that ring past the loop point are folded back onto
// the start, so the track repeats without a seam.
void render_loop(FluidRenderer& r, const Song& song, std::vector<float>& out);

// RMS level (dBFS) of one channel alone over the ticks [from, to), dry and at
// full channel volume: what the mixer measures before it sets the volumes.
double channel_level(FluidRenderer& r, const Song& song, int channel, int from, int to);
