// soundgen: makes every sound effect and music track of the game.
//
//   soundgen --out DIR --soundfont FILE [--quick | --page] [--jobs N]
//
// Writes s1000.aif .. s1030.aif and the 15 tracks of the music table into
// DIR. --quick writes the effects and one short piece in each music format
// (quick.ogg, quick.mp3, quick.mid) instead of the tracks, for checking that
// two runs give the same bytes. --page writes what the web page plays in
// place of the formats browsers cannot: the effects as s1000.wav ..
// s1030.wav, and the MIDI tracks rendered and encoded as Ogg Vorbis
// (bgm04.ogg ..), as the table's own Ogg tracks are.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "aiff_writer.h"
#include "composer.h"
#include "dsp.h"
#include "effect_synth.h"
#include "encoders.h"
#include "fluid_render.h"
#include "midi_writer.h"
#include "mix_balance.h"

namespace {

const double kMusicRmsDb = -16.0;
const double kMusicCeilingDb = -2.5;  // room for the codecs' overshoot
const float kOggQuality = 0.4f;       // about 128 kbit/s
const int kMp3Kbps = 160;
const int kQuickForm = 8;
const double kMidiBusiestDb = -16.0;  // RMS of a MIDI track's busiest stretch in the game
const double kMidiGainDb = 4.08;      // 20 log10(0.8 / 0.5)

struct Job {
  int kind;        // 0 effects, 1 track, 2 effects as WAV
  const TrackPlan* plan;
  std::string file;
  int form;        // -1: the track's own
  int serial;
};

struct Context {
  std::string out_dir;
  std::string soundfont;
  std::vector<Job> jobs;
  std::atomic<int> next{0};
  std::atomic<int> failures{0};
  std::mutex print_lock;
};

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void report(Context& ctx, const char* fmt, const char* name, double a, double b) {
  std::lock_guard<std::mutex> hold(ctx.print_lock);
  std::printf(fmt, name, a, b);
  std::fflush(stdout);
}

void fail(Context& ctx, const std::string& what) {
  std::lock_guard<std::mutex> hold(ctx.print_lock);
  std::fprintf(stderr, "soundgen: %s\n", what.c_str());
  ++ctx.failures;
}

void make_effects(Context& ctx, bool wav) {
  for (int id = 0; id < kEffectCount; ++id) {
    std::vector<float> s = render_effect(id);
    char name[32];
    std::snprintf(name, sizeof name, wav ? "s%d.wav" : "s%d.aif", 1000 + id);
    const std::string path = ctx.out_dir + "/" + name;
    const int rc = wav ? write_wav(path, s, 1, kSampleRate) : write_aiff(path, s, 1, kSampleRate);
    if (rc != 0) fail(ctx, std::string("cannot write ") + name);
  }
}

void make_track(Context& ctx, const Job& job) {
  auto t0 = std::chrono::steady_clock::now();
  Song song;
  if (compose_song(*job.plan, job.form, song) != 0) return fail(ctx, "cannot compose " + job.file);
  FluidRenderer synth;
  if (renderer_open(synth, ctx.soundfont.c_str()) != 0) return fail(ctx, "cannot render " + job.file);
  double level = balance_song(synth, song);
  std::string path = ctx.out_dir + "/" + job.file;
  const char* ext = std::strrchr(job.file.c_str(), '.');
  int rc;
  if (ext && std::strcmp(ext, ".mid") == 0) {
    // The game's mixer plays MIDI through FluidSynth at a gain of 0.8 where
    // ours renders at 0.5: set the level the busiest part will have there.
    scale_song_volumes(song, kMidiBusiestDb - kMidiGainDb - level);
    rc = write_midi_file(path, song);
  } else {
    std::vector<float> pcm;
    render_loop(synth, song, pcm);
    master_music(pcm, 2, kMusicRmsDb, kMusicCeilingDb);
    // The folded-back tail means the first sample is not silent: a few
    // milliseconds of fade at both ends keep the first start and every
    // repeat free of a click, and hide under the downbeat's kick.
    fade_edges(pcm, 2, 3.0, 3.0);
    rc = (ext && std::strcmp(ext, ".mp3") == 0)
             ? write_mp3(path, pcm, 2, kSampleRate, kMp3Kbps)
             : write_ogg_vorbis(path, pcm, 2, kSampleRate, kOggQuality, job.serial, job.plan->title);
  }
  renderer_close(synth);
  if (rc != 0) return fail(ctx, "cannot write " + job.file);
  report(ctx, "soundgen: %-18s %6.1f s, made in %.1f s\n", job.file.c_str(), song_seconds(song), seconds_since(t0));
}

void worker(Context& ctx) {
  for (;;) {
    int i = ctx.next++;
    if (i >= (int)ctx.jobs.size()) return;
    const Job& job = ctx.jobs[i];
    if (job.kind == 1) make_track(ctx, job);
    else make_effects(ctx, job.kind == 2);
  }
}

int usage() {
  std::fprintf(stderr, "usage: soundgen --out DIR --soundfont FILE [--quick | --page] [--jobs N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Context ctx;
  bool quick = false;
  bool page = false;
  int threads = 2;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) ctx.out_dir = argv[++i];
    else if (a == "--soundfont" && i + 1 < argc) ctx.soundfont = argv[++i];
    else if (a == "--quick") quick = true;
    else if (a == "--page") page = true;
    else if (a == "--jobs" && i + 1 < argc) threads = std::atoi(argv[++i]);
    else return usage();
  }
  if (ctx.out_dir.empty() || ctx.soundfont.empty() || threads < 1 || (quick && page)) return usage();
  if (check_music_tables() != 0) return 1;

  auto t0 = std::chrono::steady_clock::now();
  // Longest jobs first, so the two workers finish close together.
  if (page) {
    for (int i = 0; i < kTrackCount; ++i) {
      if (track_plans[i].format != FormatMidi) continue;
      // The page's name for a MIDI track: the same name, ending in .ogg.
      std::string name = track_plans[i].file;
      name.replace(name.rfind('.'), std::string::npos, ".ogg");
      ctx.jobs.push_back({1, &track_plans[i], name, -1, 0x62780000 + i + 1});
    }
    ctx.jobs.push_back({2, nullptr, "effects", -1, 0});
  } else if (quick) {
    const char* names[] = {"quick.ogg", "quick.mp3", "quick.mid"};
    for (int i = 0; i < 3; ++i) ctx.jobs.push_back({1, &track_plans[0], names[i], kQuickForm, 0x62780000 + i});
  } else {
    for (int i = 0; i < kTrackCount; ++i)
      if (track_plans[i].format != FormatMidi)
        ctx.jobs.push_back({1, &track_plans[i], track_plans[i].file, -1, 0x62780000 + i + 1});
  }
  if (!page) ctx.jobs.push_back({0, nullptr, "effects", -1, 0});
  if (!quick && !page)
    for (int i = 0; i < kTrackCount; ++i)
      if (track_plans[i].format == FormatMidi) ctx.jobs.push_back({1, &track_plans[i], track_plans[i].file, -1, 0});

  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(worker, std::ref(ctx));
  worker(ctx);
  for (std::thread& t : pool) t.join();
  if (ctx.failures) return 1;
  std::printf("soundgen: all audio written to %s in %.1f s\n", ctx.out_dir.c_str(), seconds_since(t0));
  return 0;
}
