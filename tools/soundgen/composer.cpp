/*
 * Turns one track plan into a Song of MIDI events. compose_song builds the harmony timeline, opens
 * the song, marks the busiest stretch for the mix balance and sets up the channels. It then walks
 * the sections, adding drums, pad and every pattern row that matches the plan's groove and the
 * section's level, and ends with the melody and its lower double. One Rng seeded from the plan
 * feeds all velocity jitter, so the output repeats only while parts draw from it in this order.
 * Comp, stab and pad voicings carry across sections, so each chord is voiced against the previous
 * one.
 */
#include "composer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "harmony.h"
#include "melody.h"
#include "rng.h"

namespace {

// Mixer settings per channel: starting volume (the balance pass sets the
// final one), pan, reverb send, chorus send.
struct ChannelMix {
  // volume, pan, reverb and chorus are sent as MIDI controllers 7, 10, 91 and 93 by
  // setup_channels.
  int channel, volume, pan, reverb, chorus;
};
const ChannelMix kMix[] = {
    {ChLead, 104, 64, 48, 10},  {ChCounter, 72, 40, 60, 20}, {ChComp, 80, 86, 40, 24},
    {ChPad, 64, 64, 80, 40},    {ChBass, 102, 64, 12, 0},    {ChStab, 86, 52, 44, 10},
    {ChHarmony, 70, 80, 56, 20}, {ChDrums, 110, 64, 32, 0},
};

const int kCrashCymbal = 49;  // General MIDI drum key

// Converts a step index to a MIDI tick. With swing 0.25, step 2 of each group of four is delayed
// by 0.25 × 2 = half a step.
int tick_of(const TrackPlan& plan, int step) {
  int tick = step * kTicksPerStep;
  // Shuffle: the off-beat eighth moves toward the last third of the beat.
  if (plan.swing > 0.0f && step % 4 == 2) tick += (int)(plan.swing * 2 * kTicksPerStep);
  return tick;
}

// Maps a drum row character to a velocity; '.' and any other character give 0, which add_drums
// treats as a rest.
int drum_velocity(char c) {
  switch (c) {
    case 'g': return 38;
    case 'o': return 66;
    case 'x': return 96;
    case 'X': return 118;
    default: return 0;
  }
}

// Steps a note lasts: itself plus the '-' steps that follow it in the row.
int held_steps(const char* steps, int length, int at, int limit) {
  // Counting stops at `limit` so a note never outlasts its section, and the index wraps so a hold
  // can continue past the row's end. Example: for "X---.", a note at 0 lasts 4 steps.
  int n = 1;
  while (n < limit && steps[(at + n) % length] == '-') ++n;
  return n;
}

void add_drums(const TrackPlan& plan, const SectionSpan& s, Rng& rng, Song& song) {
  for (int bar = 0; bar < s.bars; ++bar) {
    // A fill bar is the last bar of a section or every eighth bar (7, 15, ...). In such a bar the
    // groove plays its first half and the fill row its second half.
    bool fill = bar == s.bars - 1 || bar % 8 == 7;
    int bar_step = s.start + bar * kStepsPerBar;
    // A crash marks the first bar of any section above level 0 at velocity 110, and busy sections
    // (level 4 and up) get another every four bars at 92.
    if ((bar == 0 && s.level >= 1) || (s.level >= 4 && bar % 4 == 0))
      song_note(song, ChDrums, tick_of(plan, bar_step), kTicksPerBeat, kCrashCymbal, bar == 0 ? 110 : 92);
    for (int r = 0; r < pattern_row_count; ++r) {
      const PatternRow& row = pattern_rows[r];
      if (row.groove != plan.groove) continue;
      bool is_fill = row.part == PartFill;
      if (row.part != PartDrum && !is_fill) continue;
      if (is_fill && !fill) continue;
      if (!is_fill && row.level > s.level) continue;
      int len = (int)std::strlen(row.steps);
      for (int k = 0; k < kStepsPerBar; ++k) {
        // In a fill bar, drum rows keep only steps 0 to 7 and fill rows only steps 8 and later, so
        // the two never overlap.
        if (fill && (is_fill ? k < 8 : k >= 8)) continue;
        // Indexing by the bar's absolute step lets a row longer than one bar continue across bars
        // instead of restarting.
        char c = row.steps[(bar * kStepsPerBar + k) % len];
        int v = drum_velocity(c);
        if (!v) continue;
        // Every sounding hit gets a small random velocity offset drawn from the shared Rng.
        v += rng_below(rng, 9) - 4;
        song_note(song, ChDrums, tick_of(plan, bar_step + k), kTicksPerStep, row.note, v);
      }
    }
  }
}

int bass_pitch(const Timeline& t, const ChordSpan& c, char code, int step) {
  // Places the chord root in the 28..39 range: pitch class 4 lands on 28 and class 3 on 39.
  // Example: root 0 gives 28 + 8 = 36.
  int root = 28 + (c.root - 4 + 12) % 12;
  const int* iv = chord_intervals[c.quality];
  switch (code) {
    case 'R': case 'r': return root;
    case 'O': return root + 12;
    case '5': return root + 7;
    case '3': return root + iv[1];
    case '6': return root + 9;
    case '7': return root + (iv[3] >= 0 ? iv[3] : 10);
    // Scans forward to the first step whose chord differs. Past the end it wraps to the chord at
    // step 0.
    case 'A': {
      // a semitone under the root of the next chord
      int next = step + 1;
      while (next < t.total_steps && t.chord_at[next] == t.chord_at[step]) ++next;
      const ChordSpan& n = chord_at_step(t, next < t.total_steps ? next : 0);
      int target = 28 + (n.root - 4 + 12) % 12;
      // Keeps the approach note inside 28..39. Example: a next root of 28 gives 27, which is below
      // the range, so 39 is used instead.
      return target - 1 < 28 ? target + 11 : target - 1;
    }
    default: return -1;
  }
}

void add_pitched(const TrackPlan& plan, const Timeline& t, const SectionSpan& s, const PatternRow& row, int channel,
                 Rng& rng, Song& song, int* voicing, int& voicing_count) {
  int len = (int)std::strlen(row.steps);
  int end = s.start + s.bars * kStepsPerBar;
  for (int step = s.start; step < end; ++step) {
    int k = step - s.start;
    char code = row.steps[k % len];
    if (code == '-' || code == '.') continue;
    const ChordSpan& c = chord_at_step(t, step);
    // The hold is limited to the steps left in the section (end − step).
    int hold = held_steps(row.steps, len, k, end - step);
    int tick = tick_of(plan, step);
    // Notes end 20 ticks early, or 30 when held over several steps, which leaves a small gap
    // before the next attack.
    int length = hold * kTicksPerStep - (hold > 1 ? 30 : 20);
    // Jitter is drawn for every sounding code, even when the bass code yields no pitch, so later
    // parts get the same random values either way.
    int jitter = rng_below(rng, 7) - 3;
    if (row.part == PartBass) {
      int p = bass_pitch(t, c, code, step);
      int v = (code == 'R' ? 100 : code == 'r' ? 80 : code == 'A' ? 82 : 90) + jitter;
      if (p >= 0) song_note(song, channel, tick, length, p, v);
    } else if (row.part == PartArp) {
      int tones[5];
      int n = chord_tones_from(c, 55 + row.note, tones, 5);
      int idx = code - '0';
      if (idx >= 0 && idx < n) song_note(song, channel, tick, length, tones[idx], (k % 4 == 0 ? 84 : 70) + jitter);
    } else {
      bool stab = row.part == PartStab;
      int v = code == 'X' ? 100 : code == 'x' ? 84 : 64;
      if (stab) v += 8;
      int out[4];
      // Stabs are voiced in 60..80 and comp chords in 53..72. Each is led from the previous
      // voicing of the same part, and later notes of the chord get 2 less velocity each.
      int n = stab ? voice_chord(c, 60, 80, voicing, voicing_count, out)
                   : voice_chord(c, 53, 72, voicing, voicing_count, out);
      for (int i = 0; i < n; ++i) song_note(song, channel, tick, length, out[i], v + jitter - i * 2);
      // Storing the new voicing is what chains voice leading from chord to chord. Bass and arp
      // calls never reach this branch, so the nullptr they pass is never used.
      std::copy(out, out + n, voicing);
      voicing_count = n;
    }
  }
}

void add_pad(const TrackPlan& plan, const Timeline& t, const SectionSpan& s, Song& song, int* voicing, int& count) {
  int end = s.start + s.bars * kStepsPerBar;
  for (const ChordSpan& c : t.chords) {
    // Only chords that start inside the section are voiced here; a chord that starts earlier was
    // already played with the earlier section.
    if (c.start < s.start || c.start >= end) continue;
    int out[4];
    int n = voice_chord(c, 48, 67, voicing, count, out);
    int length = c.steps * kTicksPerStep - 40;
    // One pad chord per harmony change, held its whole span minus 40 ticks. Velocity rises with
    // section level: at level 3 it is 56 + 18 = 74.
    for (int i = 0; i < n; ++i) song_note(song, ChPad, tick_of(plan, c.start), length, out[i], 56 + 6 * s.level);
    std::copy(out, out + n, voicing);
    count = n;
  }
}

void setup_channels(const TrackPlan& plan, Song& song) {
  const int programs[] = {plan.lead, plan.counter, plan.comp, plan.pad, plan.bass, plan.stab, plan.harmony};
  for (const ChannelMix& m : kMix) {
    // `programs` is indexed by channel 0..6. A negative program means the plan leaves that part
    // out, while drums are always set up with the plan's kit.
    if (m.channel != ChDrums && programs[m.channel] < 0) continue;
    song_program(song, m.channel, 0, m.channel == ChDrums ? plan.kit : programs[m.channel]);
    song_control(song, m.channel, 0, 7, m.volume);
    song_control(song, m.channel, 0, 10, m.pan);
    song_control(song, m.channel, 0, 91, m.reverb);
    song_control(song, m.channel, 0, 93, m.chorus);
  }
}

}  // namespace

int compose_song(const TrackPlan& plan, int form, Song& out) {
  Timeline t;
  if (build_timeline(plan, form < 0 ? plan.form : form, t) != 0) return -1;
  out = song_make(plan.title, plan.bpm, t.total_steps / kStepsPerBar);
  // The balance pass listens to the busiest stretch: four bars from the
  // start of the first section at the highest level.
  const SectionSpan* loudest = &t.sections[0];
  // The strict comparison keeps the earliest section when several share the highest level.
  for (const SectionSpan& s : t.sections)
    if (s.level > loudest->level) loudest = &s;
  out.mix_from = loudest->start * kTicksPerStep;
  // The window spans at most four bars, fewer if the loudest section is shorter.
  out.mix_to = out.mix_from + std::min(loudest->bars, 4) * kTicksPerBar;
  setup_channels(plan, out);
  Rng rng = rng_seeded(plan.seed);
  int comp_voicing[4], stab_voicing[4], pad_voicing[4];
  // no_voicing is a placeholder reference for parts that do not keep a voicing.
  int comp_count = 0, stab_count = 0, pad_count = 0, no_voicing = 0;
  for (const SectionSpan& s : t.sections) {
    add_drums(plan, s, rng, out);
    if (plan.pad >= 0) add_pad(plan, t, s, out, pad_voicing, pad_count);
    for (int r = 0; r < pattern_row_count; ++r) {
      const PatternRow& row = pattern_rows[r];
      // A row plays in a section only when its groove matches the plan and its level is at or
      // below the section's level, so higher levels add rows on top.
      if (row.groove != plan.groove || row.level > s.level) continue;
      if (row.part == PartBass) add_pitched(plan, t, s, row, ChBass, rng, out, nullptr, no_voicing);
      if (row.part == PartComp && plan.comp >= 0) add_pitched(plan, t, s, row, ChComp, rng, out, comp_voicing, comp_count);
      if (row.part == PartArp && plan.counter >= 0) add_pitched(plan, t, s, row, ChCounter, rng, out, nullptr, no_voicing);
      if (row.part == PartStab && plan.stab >= 0) add_pitched(plan, t, s, row, ChStab, rng, out, stab_voicing, stab_count);
    }
  }
  std::vector<MelodyNote> melody;
  compose_melody(plan, t, melody);
  for (const MelodyNote& n : melody) {
    int tick = tick_of(plan, n.step);
    int length = n.length * kTicksPerStep - 24;
    song_note(out, ChLead, tick, length, n.pitch, n.velocity);
    // The section level in force at the note's step: the last section whose start is at or before
    // it.
    int level = 0;
    for (const SectionSpan& s : t.sections)
      if (n.step >= s.start) level = s.level;
    // The harmony channel doubles the melody an octave down, 12 velocity softer, only in sections
    // of level 3 and up.
    if (plan.harmony >= 0 && level >= 3) song_note(out, ChHarmony, tick, length, n.pitch - 12, n.velocity - 12);
  }
  song_finish(out);
  return 0;
}

// Comp and stab rows fall through to the last set, "Xxo-.".
static bool valid_chars(int part, const char* steps) {
  const char* allowed = part == PartDrum || part == PartFill ? ".goxX"
                        : part == PartBass                   ? "RrO5367A-."
                        : part == PartArp                    ? "01234-."
                                                             : "Xxo-.";
  for (const char* p = steps; *p; ++p)
    if (!std::strchr(allowed, *p)) return false;
  return true;
}

int check_music_tables() {
  int problems = 0;
  for (int r = 0; r < pattern_row_count; ++r) {
    const PatternRow& row = pattern_rows[r];
    size_t len = std::strlen(row.steps);
    // Rows must be 16 or 32 characters, and every character must be one the arranger reads for
    // that part.
    if ((len != 16 && len != 32) || !valid_chars(row.part, row.steps)) {
      std::fprintf(stderr, "soundgen: pattern row %d (groove %d) is malformed: \"%s\"\n", r, row.groove, row.steps);
      ++problems;
    }
  }
  for (int i = 0; i < kTrackCount; ++i) {
    Timeline t;
    // Building each track's timeline checks that its form and progression exist. The loop goes on
    // after a failure so every problem is printed.
    if (build_timeline(track_plans[i], track_plans[i].form, t) != 0) {
      std::fprintf(stderr, "soundgen: track %s names a missing form or progression\n", track_plans[i].file);
      ++problems;
    }
  }
  return problems;
}
