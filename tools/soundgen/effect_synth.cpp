/*
 * Renders one effect id into mono samples. render_effect finds the effect's length from its
 * layers, its jingle notes and its echo tail, then mixes every matching layer (add_layer) and note
 * (add_note) into one zeroed buffer. Echo, DC removal, edge fades and normalisation follow, in
 * that order. Seeds come from the id and the row index, so each render of an id gives the same
 * samples.
 */
#include "effect_synth.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

static double glide(double a, double b, double u, double curve) {
  // The glide is in the log domain when both ends are positive. A zero end, such as the unused
  // cutoffs of unfiltered layers, falls back to a straight line. Example: 1900 to 380 at u 0.5
  // with curve 0.6 gives about 657 Hz.
  if (a <= 0.0 || b <= 0.0) return a + (b - a) * u;
  double shaped = std::pow(u, curve > 0.0 ? curve : 1.0);
  return a * std::pow(b / a, shaped);
}

static double saturate(double v, double drive) {
  if (drive <= 0.0) return v;
  // Dividing by tanh(k) maps input 1 back to 1, so drive changes the shape but not the full-scale
  // level.
  double k = 1.0 + drive;
  return std::tanh(v * k) / std::tanh(k);
}

static void add_layer(std::vector<float>& out, const EffectLayer& l, unsigned seed) {
  // Fewer than one repeat still renders once. Each copy gets its own seed, so repeated noise
  // bursts differ.
  for (int copy = 0; copy < std::max(1, l.repeats); ++copy) {
    long first = (long)((l.start + copy * l.period) * kSampleRate);
    long count = (long)(l.length * kSampleRate);
    long attack = std::max(1L, (long)(l.attack * kSampleRate));
    Osc osc = osc_make(seed * 2654435761u + copy * 97u + 1u);
    osc.pulse_width = 0.25;
    Svf svf = {0.0, 0.0};
    double held = 0.0, vib_phase = 0.0;
    for (long i = 0; i < count; ++i) {
      // The envelope falls as (1 − u)^decay, reaching zero at the layer's end.
      double u = (double)i / count;
      // the rise multiplies the fall, so the envelope has no corner to click on
      double env = std::min(1.0, (double)i / attack) * std::pow(1.0 - u, l.decay);
      double f = glide(l.f0, l.f1, u, l.curve);
      if (l.vib_depth != 0.0f) {
        vib_phase += l.vib_rate / kSampleRate;
        f *= std::pow(2.0, l.vib_depth * std::sin(2.0 * kPi * vib_phase) / 12.0);
      }
      double v;
      if (l.wave == WaveNoise) {
        // Sample-and-hold noise: lower rates sound crunchier and darker.
        double before = osc.phase;
        double fresh = osc_step(osc, WaveNoise, f, 0.0, 0.0);
        // A new noise value is taken when the phase wraps, f times a second, or every sample once
        // f reaches 19845 Hz.
        if (osc.phase < before || f >= kSampleRate * 0.45) held = fresh;
        v = held;
      } else {
        // The FM index follows the envelope, so the sound's brightness fades along with its level.
        v = osc_step(osc, l.wave, f, l.fm_ratio, l.fm_index * env);
      }
      v = svf_step(svf, l.filter, v, glide(l.cut0, l.cut1, u, l.curve), l.q);
      v = saturate(v, l.drive) * env * l.level;
      long at = first + i;
      if (at >= 0 && at < (long)out.size()) out[at] += (float)v;
    }
  }
}

static double note_envelope(const JingleVoice& v, double t, double gate) {
  double level;
  // Attack rises linearly, decay falls linearly to the sustain level over `decay`, and then the
  // sustain holds.
  if (t < v.attack) level = t / v.attack;
  else if (t < v.attack + v.decay) level = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
  else level = v.sustain;
  if (t > gate) {
    // Computes the level reached at the gate with no release. The release then falls linearly from
    // there to zero over `release`, with a 1 ms minimum.
    double held = note_envelope(v, gate, gate + 1.0);
    double r = (t - gate) / std::max(v.release, 0.001f);
    level = r >= 1.0 ? 0.0 : held * (1.0 - r);
  }
  return level;
}

static void add_note(std::vector<float>& out, const JingleNote& n, double bpm, unsigned seed) {
  const JingleVoice& v = jingle_voices[n.voice];
  double beat_s = 60.0 / bpm;
  double gate = n.beats * beat_s;
  long first = (long)(n.beat * beat_s * kSampleRate);
  long count = (long)((gate + v.release) * kSampleRate);
  Osc a = osc_make(seed * 747796405u + 11u);
  Osc b = osc_make(seed * 2891336453u + 7u);
  a.pulse_width = b.pulse_width = v.pulse_width;
  Svf svf = {0.0, 0.0};
  double base = n.note;
  for (long i = 0; i < count; ++i) {
    double t = (double)i / kSampleRate;
    double pitch = base;
    // The bend starts `bend` semitones off the note and shrinks linearly to zero. Kick starts 24
    // semitones up and reaches its note after 50 ms.
    if (v.bend != 0.0f && t < v.bend_time) pitch += v.bend * (1.0 - t / v.bend_time);
    if (v.vib_depth != 0.0f && t > v.vib_delay) {
      // The vibrato depth grows to full over 0.15 s after vib_delay.
      double depth = v.vib_depth * std::min(1.0, (t - v.vib_delay) / 0.15);
      pitch += depth * std::sin(2.0 * kPi * v.vib_rate * (t - v.vib_delay));
    }
    double f = midi_to_hz(pitch);
    double env = note_envelope(v, t, gate);
    double s = osc_step(a, v.wave, f, v.fm_ratio, v.fm_index * env);
    if (v.mix2 > 0.0f) {
      // The second oscillator is detuned in cents; 1200 cents doubles the frequency.
      double f2 = f * std::pow(2.0, v.detune_cents / 1200.0);
      s = s * (1.0 - v.mix2) + osc_step(b, v.wave2, f2, v.fm_ratio, v.fm_index * env) * v.mix2;
    }
    // cutoff_env Hz are added at the note start and fade linearly over the decay time.
    double cut = v.cutoff + v.cutoff_env * std::max(0.0, 1.0 - t / std::max(v.decay, 0.01f));
    s = svf_step(svf, v.filter, s, cut, v.q);
    long at = first + i;
    if (at < (long)out.size()) out[at] += (float)(s * env * v.level * n.velocity);
  }
}

static void add_echo(std::vector<float>& s, double delay, double feedback, double mix) {
  if (delay <= 0.0 || mix <= 0.0) return;
  long d = (long)(delay * kSampleRate);
  std::vector<float> wet(s.size(), 0.0f);
  Svf tone = {0.0, 0.0};
  for (size_t i = 0; i < s.size(); ++i) {
    // Each repeat is fed back through a 4.5 kHz low-pass, so later echoes are darker. Example: a
    // 0.07 s delay gives d = 3087 samples.
    double back = (long)i >= d ? s[i - d] + feedback * wet[i - d] : 0.0;
    wet[i] = (float)svf_step(tone, FilterLow, back, 4500.0, 0.7);
  }
  // The wet signal is built from the dry one first, then added at `mix`, so echoes of echoes come
  // only from the feedback path.
  for (size_t i = 0; i < s.size(); ++i) s[i] += (float)(mix * wet[i]);
}

std::vector<float> render_effect(int id) {
  const EffectInfo& info = effect_info[id];
  double beat_s = 60.0 / info.bpm;
  double end = 0.0;
  for (int i = 0; i < effect_layer_count; ++i) {
    const EffectLayer& l = effect_layers[i];
    if (l.effect == id) end = std::max(end, (double)l.start + std::max(0, l.repeats - 1) * l.period + l.length);
  }
  for (int i = 0; i < jingle_note_count; ++i) {
    const JingleNote& n = jingle_notes[i];
    if (n.effect == id) end = std::max(end, (n.beat + n.beats) * beat_s + jingle_voices[n.voice].release);
  }
  if (info.echo_mix > 0.0f) {
    // room for the echoes to die away: until they are 30 dB down
    double repeats = std::log(0.03) / std::log(std::max(0.05f, info.echo_feedback));
    end += std::min(1.0, info.echo_delay * std::min(4.0, repeats));
  }
  // The extra sample covers the fraction lost when the length is truncated.
  std::vector<float> out((size_t)(end * kSampleRate) + 1, 0.0f);
  for (int i = 0; i < effect_layer_count; ++i)
    if (effect_layers[i].effect == id) add_layer(out, effect_layers[i], (unsigned)(id * 131 + i));
  for (int i = 0; i < jingle_note_count; ++i)
    if (jingle_notes[i].effect == id) add_note(out, jingle_notes[i], info.bpm, (unsigned)(id * 977 + i));
  add_echo(out, info.echo_delay, info.echo_feedback, info.echo_mix);
  remove_dc(out);
  fade_edges(out, 1, 1.5, 12.0);
  // Normalising comes last, so table levels only set the balance within an effect; the final level
  // comes from loudness_db and the ceiling.
  normalise(out, 1, info.loudness_db, kEffectCeilingDb);
  return out;
}
