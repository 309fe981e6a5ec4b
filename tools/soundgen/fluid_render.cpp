/*
 * Renders a Song offline through FluidSynth, block by block, into float samples at kSampleRate.
 * renderer_open builds the settings and a synth with the SoundFont loaded, and renderer_close
 * frees both. channel_level and render_loop each reset the synth and walk song.events. For each
 * event they first run the synth up to that event's sample with run_to, then send the event with
 * dispatch. A Cursor carries the count of frames written so far from one run_to call to the next.
 */
#include "fluid_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "dsp.h"

namespace {

// FluidSynth's one-time setup and SoundFont loading are not meant to race.
std::mutex setup_lock;
const double kTailSeconds = 3.0;
// Frames per synth call, and the size of Cursor's buffers, so no call writes more than they hold.
const int kBlock = 64;

void quiet_log(int, const char*, void*) {}

struct Cursor {
  long long done;  // frames written
  float left[kBlock], right[kBlock];
};

// Runs the synthesizer up to frame `until`, writing into `out` if given.
void run_to(fluid_synth_t* synth, Cursor& c, long long until, std::vector<float>* out, double* energy) {
  while (c.done < until) {
    // The last block is cut short so that done ends exactly at until: done 100 and until 130 give
    // one block of 30. If until is not past done, nothing runs.
    int n = (int)std::min<long long>(kBlock, until - c.done);
    fluid_synth_write_float(synth, n, c.left, 0, 1, c.right, 0, 1);
    for (int i = 0; i < n; ++i) {
      if (out) {
        (*out)[(size_t)(c.done + i) * 2] = c.left[i];
        (*out)[(size_t)(c.done + i) * 2 + 1] = c.right[i];
      }
      // Sum of squares over both sides; channel_level divides it by 2 × frames.
      if (energy) *energy += (double)c.left[i] * c.left[i] + (double)c.right[i] * c.right[i];
    }
    c.done += n;
  }
}

void dispatch(fluid_synth_t* synth, const MidiEvent& e) {
  // The low nibble is the channel and the high nibble the message type; other types fall to the
  // default and are dropped.
  int ch = e.status & 0x0F;
  switch (e.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, ch, e.data1); break;
    case 0x90: fluid_synth_noteon(synth, ch, e.data1, e.data2); break;
    case 0xB0: fluid_synth_cc(synth, ch, e.data1, e.data2); break;
    case 0xC0: fluid_synth_program_change(synth, ch, e.data1); break;
    default: break;
  }
}

}  // namespace

int renderer_open(FluidRenderer& r, const char* soundfont) {
  std::lock_guard<std::mutex> hold(setup_lock);
  fluid_set_log_function(FLUID_WARN, quiet_log, nullptr);
  fluid_set_log_function(FLUID_INFO, quiet_log, nullptr);
  fluid_set_log_function(FLUID_DBG, quiet_log, nullptr);
  r.settings = new_fluid_settings();
  fluid_settings_setnum(r.settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(r.settings, "synth.gain", 0.5);
  fluid_settings_setint(r.settings, "synth.polyphony", 256);
  fluid_settings_setint(r.settings, "synth.cpu-cores", 1);
  r.synth = new_fluid_synth(r.settings);
  if (!r.synth || fluid_synth_sfload(r.synth, soundfont, 1) == FLUID_FAILED) {
    std::fprintf(stderr, "soundgen: cannot load SoundFont %s\n", soundfont);
    if (r.synth) delete_fluid_synth(r.synth);
    delete_fluid_settings(r.settings);
    r.synth = nullptr;
    r.settings = nullptr;
    return -1;
  }
  return 0;
}

void renderer_close(FluidRenderer& r) {
  if (r.synth) delete_fluid_synth(r.synth);
  if (r.settings) delete_fluid_settings(r.settings);
  r.synth = nullptr;
  r.settings = nullptr;
}

double channel_level(FluidRenderer& r, const Song& song, int channel, int from, int to) {
  fluid_synth_t* synth = r.synth;
  // Reset on entry and again on exit, so no note or controller carries over between measurements
  // or into a render.
  fluid_synth_system_reset(synth);
  Cursor c;
  c.done = 0;
  double energy = 0.0;
  // Events are shifted by the sample of `from`, so the window starts at frame 0.
  long long base = song_tick_to_sample(song, from, kSampleRate);
  for (const MidiEvent& e : song.events) {
    if ((e.status & 0x0F) != channel) continue;
    bool setup = (e.status & 0xF0) == 0xB0 || (e.status & 0xF0) == 0xC0;
    if (e.tick >= to) break;
    // Controller and program changes before the window still go through, so the channel has its
    // instrument; the max puts them at frame 0.
    if (e.tick < from && !setup) continue;
    long long at = std::max(0LL, song_tick_to_sample(song, e.tick, kSampleRate) - base);
    run_to(synth, c, at, nullptr, &energy);
    dispatch(synth, e);
    // Full volume and no effect sends. (Switching the effect units off and
    // on instead changes how loud the next full render comes out.)
    if ((e.status & 0xF0) == 0xB0) {
      // Volume (7) goes to 127 and sends 91 and 93 go to 0 after every controller event,
      // overriding whatever the event set.
      fluid_synth_cc(synth, channel, 7, 127);
      fluid_synth_cc(synth, channel, 91, 0);
      fluid_synth_cc(synth, channel, 93, 0);
    }
  }
  long long frames = song_tick_to_sample(song, to, kSampleRate) - base;
  run_to(synth, c, frames, nullptr, &energy);
  fluid_synth_system_reset(synth);
  // Mean square per sample in dB: energy 0.02 over 100 frames gives 10·log10(0.0001) = −40. A
  // silent channel gives −200.
  return energy > 0.0 ? 10.0 * std::log10(energy / (2.0 * (double)frames)) : -200.0;
}

void render_loop(FluidRenderer& r, const Song& song, std::vector<float>& out) {
  fluid_synth_t* synth = r.synth;
  fluid_synth_system_reset(synth);
  long long loop = song_tick_to_sample(song, song.length_ticks, kSampleRate);
  long long total = loop + (long long)(kTailSeconds * kSampleRate);
  std::vector<float> all((size_t)total * 2, 0.0f);
  Cursor c;
  c.done = 0;
  for (const MidiEvent& e : song.events) {
    run_to(synth, c, song_tick_to_sample(song, e.tick, kSampleRate), &all, nullptr);
    dispatch(synth, e);
  }
  // Whatever still sounds at the loop point is let go there.
  run_to(synth, c, loop, &all, nullptr);
  // −1 releases the notes on every channel.
  fluid_synth_all_notes_off(synth, -1);
  run_to(synth, c, total, &all, nullptr);

  out.assign(all.begin(), all.begin() + (size_t)loop * 2);
  // The i < loop*2 bound keeps a loop shorter than the tail from writing past the end of out.
  for (long long i = 0; i < (total - loop) * 2 && i < loop * 2; ++i) out[(size_t)i] += all[(size_t)(loop * 2 + i)];
}
