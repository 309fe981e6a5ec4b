/*
 * Holds the signal pieces the sound generator shares. Osc and Svf keep state between calls and
 * produce one sample per call, so a caller keeps one of each per voice and calls them in sample
 * order. measure supplies the peak and loudness figures used by normalise for effects and by
 * master_music for music. master_music scales to an average level and then hands over to
 * limit_peaks. to_s16 is the last step before writing 16-bit files.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

Osc osc_make(unsigned noise_seed) {
  Osc o;
  o.phase = 0.0;
  o.pulse_width = 0.25;
  o.fm_phase = 0.0;
  // A zero seed is replaced because a xorshift state of 0 stays 0 forever.
  o.noise = noise_seed ? noise_seed : 0x1234567u;
  return o;
}

// Polynomial band-limited step: softens the jumps of square and saw waves so
// that high notes and sweeps do not alias into whistles.
static double poly_blep(double t, double dt) {
  // t is the phase in cycles and dt the phase step per sample. The correction is nonzero only
  // within one sample of the jump. Example: dt 0.01, t 0.005 gives 0.5 + 0.5 − 0.25 − 1 = −0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

static double pulse_wave(double phase, double dt, double width) {
  // Two edges are smoothed: the rising one at phase 0 and the falling one at `width`, found by
  // shifting the phase back by the width.
  double v = phase < width ? 1.0 : -1.0;
  v += poly_blep(phase, dt);
  double shifted = phase - width;
  if (shifted < 0.0) shifted += 1.0;
  v -= poly_blep(shifted, dt);
  return v;
}

double osc_step(Osc& o, int wave, double freq, double fm_ratio, double fm_index) {
  // dt is the phase step per sample. The clamp keeps it under the Nyquist limit of 0.5; 440 Hz
  // gives about 0.00998.
  double dt = freq / kSampleRate;
  if (dt < 0.0) dt = 0.0;
  if (dt > 0.45) dt = 0.45;
  double v = 0.0;
  switch (wave) {
    case WaveSine: v = std::sin(2.0 * kPi * o.phase); break;
    case WaveSquare: v = pulse_wave(o.phase, dt, 0.5); break;
    case WavePulse: v = pulse_wave(o.phase, dt, o.pulse_width); break;
    case WaveSaw: v = 2.0 * o.phase - 1.0 - poly_blep(o.phase, dt); break;
    case WaveTriangle: v = o.phase < 0.5 ? 4.0 * o.phase - 1.0 : 3.0 - 4.0 * o.phase; break;
    case WaveNoise:
      o.noise ^= o.noise << 13;
      o.noise ^= o.noise >> 17;
      o.noise ^= o.noise << 5;
      // The low 24 bits divided by 2^23 give values from −1 up to just under 1. The phase still
      // advances, which effect_synth uses to time its sample-and-hold.
      v = (double)(o.noise & 0xFFFFFF) / 8388608.0 - 1.0;
      break;
    case WaveFm: {
      // Carson's rule: keep the sidebands that matter below Nyquist, so bright
      // bells do not fold back as whistles.
      double mod = freq * fm_ratio;
      // Caps the index so that freq + (index + 1) × mod stays within 0.45 of the sample rate.
      // Example: freq 1000, ratio 2 gives (19845 − 1000) / 2000 − 1 ≈ 8.4.
      if (mod > 0.0) fm_index = std::min(fm_index, std::max(0.0, (0.45 * kSampleRate - freq) / mod - 1.0));
      double m = std::sin(2.0 * kPi * o.fm_phase);
      v = std::sin(2.0 * kPi * o.phase + fm_index * m);
      o.fm_phase += dt * fm_ratio;
      o.fm_phase -= std::floor(o.fm_phase);
      break;
    }
    default: break;
  }
  o.phase += dt;
  o.phase -= std::floor(o.phase);
  return v;
}

double svf_step(Svf& f, int mode, double in, double cutoff_hz, double q) {
  if (mode == FilterNone) return in;
  double fc = std::min(cutoff_hz, kSampleRate * 0.3);
  if (fc < 10.0) fc = 10.0;
  // The coefficient uses twice the sample rate because the loop runs two passes per sample. The
  // cutoff lies between 10 Hz and 13230 Hz, and q below 0.5 counts as 0.5.
  double k = 2.0 * std::sin(kPi * fc / (2.0 * kSampleRate));
  double damp = 1.0 / std::max(q, 0.5);
  double high = 0.0;
  for (int pass = 0; pass < 2; ++pass) {
    f.low += k * f.band;
    high = in - f.low - damp * f.band;
    f.band += k * high;
  }
  if (mode == FilterLow) return f.low;
  if (mode == FilterBand) return f.band;
  return high;
}

double midi_to_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
double gain_to_db(double gain) { return gain > 1e-12 ? 20.0 * std::log10(gain) : -240.0; }

Levels measure(const float* s, long count, int channels) {
  Levels lv = {0.0, 0.0, 0.0};
  if (count <= 0) return lv;
  double sum = 0.0;
  for (long i = 0; i < count; ++i) {
    double a = std::fabs(s[i]);
    if (a > lv.peak) lv.peak = a;
    sum += (double)s[i] * s[i];
  }
  lv.rms = std::sqrt(sum / count);
  // The window is 2205 frames times the channel count. For shorter signals it covers everything,
  // so rms_loud then equals rms.
  long window = (long)(0.05 * kSampleRate) * channels;
  if (window > count) window = count;
  double run = 0.0, best = 0.0;
  for (long i = 0; i < count; ++i) {
    run += (double)s[i] * s[i];
    if (i >= window) run -= (double)s[i - window] * s[i - window];
    if (run > best) best = run;
  }
  // best holds the largest sum of squares seen over any window position.
  lv.rms_loud = std::sqrt(best / window);
  return lv;
}

void remove_dc(std::vector<float>& s) {
  if (s.empty()) return;
  double sum = 0.0;
  for (float v : s) sum += v;
  float mean = (float)(sum / s.size());
  for (float& v : s) v -= mean;
}

void fade_edges(std::vector<float>& s, int channels, double in_ms, double out_ms) {
  long frames = (long)s.size() / channels;
  long fin = std::min(frames, (long)(in_ms * 0.001 * kSampleRate));
  long fout = std::min(frames, (long)(out_ms * 0.001 * kSampleRate));
  for (long i = 0; i < fin; ++i) {
    // A raised cosine from 0 at the edge up toward 1. Fades of 1.5 ms span 66 frames; on very
    // short sounds the two fades can overlap and both apply.
    double g = 0.5 - 0.5 * std::cos(kPi * i / fin);
    for (int c = 0; c < channels; ++c) s[i * channels + c] *= (float)g;
  }
  for (long i = 0; i < fout; ++i) {
    double g = 0.5 - 0.5 * std::cos(kPi * i / fout);
    long f = frames - 1 - i;
    for (int c = 0; c < channels; ++c) s[f * channels + c] *= (float)g;
  }
}

void normalise(std::vector<float>& s, int channels, double target_db, double ceiling_db) {
  Levels lv = measure(s.data(), (long)s.size(), channels);
  if (lv.peak <= 0.0) return;
  // Example: rms_loud 0.1 with a −14 dB target wants gain 1.995, but a 0.6 peak under a −1.5 dB
  // (0.841) ceiling caps it at 1.40.
  double gain = db_to_gain(target_db) / std::max(lv.rms_loud, 1e-9);
  gain = std::min(gain, db_to_gain(ceiling_db) / lv.peak);
  for (float& v : s) v = (float)(v * gain);
}

void limit_peaks(std::vector<float>& s, int channels, double ceiling_db) {
  const double ceiling = db_to_gain(ceiling_db);
  // look is 176 frames. The release time constant is 0.12 s, that is, 5292 frames.
  const long look = (long)(0.004 * kSampleRate);
  const double release = std::exp(-1.0 / (0.12 * kSampleRate));
  long frames = (long)s.size() / channels;
  if (frames == 0) return;
  std::vector<float> need(frames, 1.0f);
  for (long i = 0; i < frames; ++i) {
    double peak = 0.0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, (double)std::fabs(s[i * channels + c]));
    if (peak > ceiling) need[i] = (float)(ceiling / peak);
  }
  // Minimum of the coming look-ahead window, then its moving average over the
  // same length: the gain glides down and is at or below what each peak needs
  // when that peak arrives.
  std::vector<float> lowest(frames, 1.0f);
  std::vector<long> queue(frames);
  long head = 0, tail = 0;
  for (long i = frames - 1; i >= 0; --i) {
    while (tail > head && need[queue[tail - 1]] >= need[i]) --tail;
    queue[tail++] = i;
    while (queue[head] > i + look - 1) ++head;
    lowest[i] = need[queue[head]];
  }
  double sum = 0.0, gain = 1.0;
  for (long i = 0; i < frames; ++i) {
    sum += lowest[i];
    if (i >= look) sum -= lowest[i - look];
    // Before `look` frames have passed, the missing earlier frames count as 1.0, so the average
    // starts at full gain.
    double target = sum / (double)look + (i < look ? (double)(look - 1 - i) / look : 0.0);
    // Gain drops at once to the target and recovers toward it exponentially. The clamp below
    // catches anything the smoothing still lets through.
    if (target < gain) gain = target;
    else gain = target + (gain - target) * release;
    for (int c = 0; c < channels; ++c) {
      float v = (float)(s[i * channels + c] * gain);
      if (v > ceiling) v = (float)ceiling;
      if (v < -ceiling) v = (float)-ceiling;
      s[i * channels + c] = v;
    }
  }
}

void master_music(std::vector<float>& s, int channels, double rms_db, double ceiling_db) {
  Levels lv = measure(s.data(), (long)s.size(), channels);
  if (lv.rms <= 0.0) return;
  // Whole-signal RMS is matched first. This may push peaks past the ceiling, which the limiter
  // then brings down.
  double gain = db_to_gain(rms_db) / lv.rms;
  for (float& v : s) v = (float)(v * gain);
  limit_peaks(s, channels, ceiling_db);
}

short to_s16(float v) {
  // Rounds half up and clamps. 1.0 becomes 32767 and −1.0 becomes −32767; only values below −1
  // reach −32768.
  double x = std::floor(v * 32767.0 + 0.5);
  if (x > 32767.0) x = 32767.0;
  if (x < -32768.0) x = -32768.0;
  return (short)x;
}
