// The 31 sound effects: each is described by rows of tables (sweeping layers
// for noises and blips, notes on simple voices for jingles) and rendered here
// into mono 44.1 kHz samples.
#pragma once
#include <vector>

const int kEffectCount = 31;

// A sweeping sound layer. Frequencies and cutoffs glide from their first to
// their second value in the log domain; `curve` bends the glide (below 1 fast
// at first, above 1 slow at first). The envelope rises over `attack` and falls
// as (1 - u)^`decay` to exactly zero at the end of the layer.
struct EffectLayer {
  int effect;
  int wave;            // Wave from dsp.h; for WaveNoise the frequency is the resample rate
  float start, length; // seconds
  float f0, f1, curve;
  float attack, decay;
  float level;
  int filter;          // FilterMode
  float cut0, cut1, q;
  float fm_ratio, fm_index;  // WaveFm; the index fades with the envelope
  float vib_rate, vib_depth; // Hz, semitones
  float drive;               // 0 clean, above 0 soft saturation
  int repeats;               // copies of the layer, `period` seconds apart
  float period;
};

// A tone colour for jingle notes.
struct JingleVoice {
  int wave, wave2;
  float pulse_width;
  float detune_cents, mix2;
  float attack, decay, sustain, release;  // seconds, sustain level 0..1
  int filter;
  float cutoff, cutoff_env, q;            // cutoff_env Hz added at the note start, fading over `decay`
  float fm_ratio, fm_index;
  float vib_rate, vib_depth, vib_delay;
  float bend, bend_time;                  // semitones above the note at the start, gliding to 0
  float level;
};

struct JingleNote {
  int effect;
  int voice;
  float beat, beats;   // start and length in beats of the effect's tempo
  int note;            // MIDI note number
  float velocity;      // 0..1
};

// Per effect: what it is for, how loud it should sound, its tempo for notes
// and its echo.
struct EffectInfo {
  int id;
  const char* name;
  float loudness_db;   // loudest-window RMS target, dBFS
  float bpm;
  float echo_delay, echo_feedback, echo_mix;
};

extern const EffectLayer effect_layers[];
extern const int effect_layer_count;
extern const JingleVoice jingle_voices[];
extern const JingleNote jingle_notes[];
extern const int jingle_note_count;
extern const EffectInfo effect_info[kEffectCount];

// Peak ceiling of every effect file, dBFS.
const double kEffectCeilingDb = -1.5;

// Renders effect `id` (0..30) as mono samples in -1..1, edges faded, levelled.
std::vector<float> render_effect(int id);
