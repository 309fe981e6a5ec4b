#include "melody.h"

#include <algorithm>
#include <cstring>

#include "rng.h"

namespace {

// One beat of rhythm: 'x' a new note, '-' the note goes on, '.' silence.
const char* const kCells[] = {"x---", "x-x-", "x-xx", "xx-x", "--x-", "x--x", "xxxx", "----", "....", "..x-", "x-.."};
const int kCellCount = 11;
// Weights of the cells by section kind: verses talk, bridges sing long notes,
// choruses push with syncopation.
const int kCellWeights[3][kCellCount] = {
    {20, 30, 6, 6, 10, 10, 1, 8, 4, 5, 6},    // verse
    {30, 20, 3, 3, 6, 10, 0, 18, 4, 4, 6},    // bridge
    {15, 30, 8, 8, 14, 10, 2, 5, 2, 6, 4},    // chorus
};
// Melodic moves in scale steps and their weights.
const int kMoves[] = {0, 1, 2, 3, 4};
const int kMoveWeights[] = {10, 48, 24, 11, 7};

const int kMotifSteps = 32;

struct Motif {
  int count;
  int step[kMotifSteps];
  int length[kMotifSteps];
  int pitch[kMotifSteps];
};

struct Range {
  int low, high, centre;
};

int kind_row(int kind) { return kind == Chorus ? 2 : (kind == Bridge ? 1 : 0); }

int pure_scale(const TrackPlan& plan) {
  int mask = 0;
  for (int i = 0; i < 7; ++i) mask |= 1 << ((plan.key + mode_scales[plan.mode][i]) % 12);
  return mask;
}

void make_rhythm(Rng& rng, int kind, int bpm, char* out) {
  int weights[kCellCount];
  std::memcpy(weights, kCellWeights[kind_row(kind)], sizeof weights);
  if (bpm > 140) {  // sixteenth runs are a blur at speed
    weights[6] = 0;
    weights[2] /= 2;
    weights[3] /= 2;
  }
  for (int beat = 0; beat < 8; ++beat) {
    const char* cell;
    if (beat == 0) {
      static const int first[] = {0, 1, 5, 10};
      cell = kCells[first[rng_below(rng, 4)]];
    } else if (beat == 7) {
      static const int last[] = {7, 8, 0, 10};  // breathe before the next phrase
      cell = kCells[last[rng_below(rng, 4)]];
    } else {
      cell = kCells[rng_weighted(rng, weights, kCellCount)];
    }
    std::memcpy(out + beat * 4, cell, 4);
  }
}

void parse_rhythm(const char* r, Motif& m) {
  m.count = 0;
  for (int i = 0; i < kMotifSteps; ++i) {
    if (r[i] != 'x') continue;
    int end = i + 1;
    while (end < kMotifSteps && r[end] == '-') ++end;
    m.step[m.count] = i;
    m.length[m.count] = end - i;
    ++m.count;
  }
}

bool strong(int step, int length) { return step % 8 == 0 || length >= 6; }

int clamp_to_range(int p, int mask, const Range& r) {
  while (p < r.low) p = step_in_mask(p, 2, mask);
  while (p > r.high) p = step_in_mask(p, -2, mask);
  return p;
}

// A fresh motif over the chords that start at `base`.
Motif new_motif(Rng& rng, const TrackPlan& plan, const Timeline& t, int base, int kind, const Range& range) {
  char rhythm[kMotifSteps];
  make_rhythm(rng, kind, plan.bpm, rhythm);
  Motif m;
  parse_rhythm(rhythm, m);
  int dir = rng_below(rng, 2) ? 1 : -1;
  int p = range.centre + rng_below(rng, 6) - 2;
  for (int i = 0; i < m.count; ++i) {
    const ChordSpan& c = chord_at_step(t, base + m.step[i]);
    int scale = scale_mask(plan, c);
    if (i > 0) {
      int move = kMoves[rng_weighted(rng, kMoveWeights, 5)];
      if (rng_below(rng, 10) < 3) dir = -dir;
      p = step_in_mask(p, dir * move, scale);
      if (move >= 3) dir = -dir;  // fill the gap after a leap
      if (p < range.low + 2) dir = 1;
      if (p > range.high - 2) dir = -1;
    }
    if (i == 0 || strong(m.step[i], m.length[i])) p = nearest_in_mask(p, chord_mask(c));
    p = clamp_to_range(p, scale, range);
    if (!in_mask(p, scale)) p = nearest_in_mask(p, scale);
    m.pitch[i] = p;
  }
  return m;
}

// The same rhythm and contour on the chords at `base`: the first note takes
// the nearest chord tone, the rest keep their distances along the scale.
Motif fit_motif(const Motif& src, const TrackPlan& plan, const Timeline& t, int base, const Range& range) {
  Motif m = src;
  int scale0 = pure_scale(plan);
  for (int i = 0; i < m.count; ++i) {
    const ChordSpan& c = chord_at_step(t, base + m.step[i]);
    int p;
    if (i == 0) {
      p = nearest_in_mask(src.pitch[0], chord_mask(c));
    } else {
      int d = mask_distance(src.pitch[i - 1], src.pitch[i], scale0);
      p = step_in_mask(m.pitch[i - 1], d, scale_mask(plan, c));
      if (strong(m.step[i], m.length[i])) p = nearest_in_mask(p, chord_mask(c));
    }
    m.pitch[i] = clamp_to_range(p, scale_mask(plan, c), range);
  }
  return m;
}

// Ends a repeat differently: the last note moves to another chord tone.
void vary_ending(Motif& m, Rng& rng, const Timeline& t, int base, const Range& range) {
  if (m.count < 2) return;
  int i = m.count - 1;
  const ChordSpan& c = chord_at_step(t, base + m.step[i]);
  int dir = rng_below(rng, 2) ? 1 : -1;
  int p = step_in_mask(m.pitch[i], dir, chord_mask(c));
  if (p < range.low || p > range.high) p = step_in_mask(m.pitch[i], -dir, chord_mask(c));
  m.pitch[i] = p;
}

void emit(const Motif& m, int base, int steps_limit, int kind, Rng& rng, std::vector<MelodyNote>& out) {
  for (int i = 0; i < m.count; ++i) {
    if (m.step[i] >= steps_limit) break;
    MelodyNote n;
    n.step = base + m.step[i];
    n.length = std::min(m.length[i], steps_limit - m.step[i]);
    n.pitch = m.pitch[i];
    int accent = m.step[i] % 4 == 0 ? 8 : (m.step[i] % 2 ? -8 : 0);
    n.velocity = (kind == Chorus ? 100 : 90) + accent + rng_below(rng, 7) - 3;
    out.push_back(n);
  }
}

// Last bar of a phrase: one long chord tone (root or third) near where the
// tune stands.
void cadence_bar(int base, int last_pitch, const TrackPlan& plan, const Timeline& t, const Range& range, Rng& rng,
                 std::vector<MelodyNote>& out) {
  const ChordSpan& c = chord_at_step(t, base);
  int target_mask = (1 << c.root) | (1 << ((c.root + chord_intervals[c.quality][1]) % 12));
  MelodyNote n;
  n.step = base;
  n.pitch = clamp_to_range(nearest_in_mask(last_pitch, target_mask), scale_mask(plan, c), range);
  n.length = 10 + 2 * rng_below(rng, 2);
  n.velocity = 96;
  out.push_back(n);
}

void section_melody(const TrackPlan& plan, const Timeline& t, const SectionSpan& s, std::vector<MelodyNote>& out) {
  Rng rng = rng_seeded(plan.seed * 31u + (unsigned)s.kind * 7u + 1u);
  int tonic = plan.key + 12 * plan.lead_octave;
  Range range = {tonic - 5, tonic + 12, tonic + 4};
  if (s.kind == Chorus) {
    range.low += 2;
    range.high += 2;
    range.centre += 3;
  }
  if (s.kind == Bridge) range.centre -= 2;
  int bars_left = s.bars;
  int base = s.start;
  while (bars_left >= 4) {
    bool eight = bars_left >= 8;
    Motif a = new_motif(rng, plan, t, base, s.kind, range);
    Motif b = new_motif(rng, plan, t, base + 4 * kStepsPerBar, s.kind, range);
    emit(a, base, kMotifSteps, s.kind, rng, out);
    int cadence_start = base + 2 * kStepsPerBar;
    if (eight) {
      Motif again = fit_motif(a, plan, t, base + 2 * kStepsPerBar, range);
      vary_ending(again, rng, t, base + 2 * kStepsPerBar, range);
      emit(again, base + 2 * kStepsPerBar, kMotifSteps, s.kind, rng, out);
      // a chorus states its hook a third time; other sections bring a new idea
      Motif third = s.kind == Chorus ? fit_motif(a, plan, t, base + 4 * kStepsPerBar, range) : b;
      emit(third, base + 4 * kStepsPerBar, kMotifSteps, s.kind, rng, out);
      cadence_start = base + 6 * kStepsPerBar;
    }
    Motif lead_in = fit_motif(a, plan, t, cadence_start, range);
    emit(lead_in, cadence_start, kStepsPerBar, s.kind, rng, out);
    int last = out.empty() ? range.centre : out.back().pitch;
    cadence_bar(cadence_start + kStepsPerBar, last, plan, t, range, rng, out);
    int used = eight ? 8 : 4;
    bars_left -= used;
    base += used * kStepsPerBar;
  }
}

}  // namespace

void compose_melody(const TrackPlan& plan, const Timeline& t, std::vector<MelodyNote>& out) {
  out.clear();
  for (const SectionSpan& s : t.sections)
    if (s.kind == Verse || s.kind == Bridge || s.kind == Chorus) section_melody(plan, t, s, out);
}
