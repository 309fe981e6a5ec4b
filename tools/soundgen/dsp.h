// Small signal toolkit shared by the effect synth and the music mastering:
// band-limited oscillators, a state-variable filter, and the level tools that
// keep every file below the peak ceiling.
#pragma once
#include <vector>

const int kSampleRate = 44100;
const double kPi = 3.14159265358979323846;

enum Wave { WaveSine, WaveSquare, WavePulse, WaveSaw, WaveTriangle, WaveNoise, WaveFm, WaveCount };

// One running oscillator. Phase is in cycles (0..1).
struct Osc {
  double phase;
  double pulse_width;   // WavePulse duty cycle
  double fm_phase;      // WaveFm modulator phase
  unsigned noise;       // WaveNoise generator state
};

Osc osc_make(unsigned noise_seed);
// One sample of the wave at freq Hz; fm_ratio and fm_index only matter for WaveFm.
double osc_step(Osc& o, int wave, double freq, double fm_ratio, double fm_index);

enum FilterMode { FilterNone, FilterLow, FilterBand, FilterHigh };

// Chamberlin state-variable filter, oversampled twice so that it stays stable
// up to about a third of the sample rate.
struct Svf {
  double low, band;
};
double svf_step(Svf& f, int mode, double in, double cutoff_hz, double q);

double midi_to_hz(double note);
double db_to_gain(double db);
double gain_to_db(double gain);

struct Levels {
  double peak;      // largest absolute sample, full scale 1.0
  double rms;       // over the whole signal
  double rms_loud;  // over the loudest 50 ms window: how loud it sounds
};
Levels measure(const float* s, long count, int channels);

// Removes a constant offset, then fades the first and last few milliseconds so
// that the sound starts and stops without a click.
void remove_dc(std::vector<float>& s);
void fade_edges(std::vector<float>& s, int channels, double in_ms, double out_ms);

// Scales to the target loudness (loudest-window RMS, dBFS) but never above the
// peak ceiling (dBFS).
void normalise(std::vector<float>& s, int channels, double target_db, double ceiling_db);

// Look-ahead peak limiter for interleaved audio: gain follows the peaks so
// that nothing passes the ceiling (dBFS).
void limit_peaks(std::vector<float>& s, int channels, double ceiling_db);

// Music mastering: overall RMS to `rms_db`, then the limiter at the ceiling.
void master_music(std::vector<float>& s, int channels, double rms_db, double ceiling_db);

// Float to 16-bit with rounding; values are expected within the ceiling.
short to_s16(float v);
