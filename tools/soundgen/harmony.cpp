#include "harmony.h"

#include <algorithm>
#include <cstdlib>

int build_timeline(const TrackPlan& plan, int form, Timeline& out) {
  out.chords.clear();
  out.sections.clear();
  int step = 0;
  for (int i = 0; i < section_count; ++i) {
    const Section& s = sections[i];
    if (s.form != form) continue;
    int prog_id = plan.progressions[s.progression];
    const Progression* prog = nullptr;
    for (int p = 0; p < progression_count; ++p)
      if (progressions[p].id == prog_id) prog = &progressions[p];
    if (!prog || prog->chords[0].beats <= 0) return -1;
    SectionSpan span = {step, s.bars, s.kind, s.level, prog_id};
    out.sections.push_back(span);
    int end = step + s.bars * kStepsPerBar;
    int c = 0;
    while (step < end) {
      const Chord& ch = prog->chords[c];
      ChordSpan cs;
      cs.start = step;
      cs.steps = std::min(ch.beats * 4, end - step);
      cs.root = (plan.key + ch.root) % 12;
      cs.quality = ch.quality;
      out.chords.push_back(cs);
      step += cs.steps;
      ++c;
      if (c >= kMaxChords || prog->chords[c].beats <= 0) c = 0;
    }
  }
  if (out.sections.empty()) return -1;
  out.total_steps = step;
  out.chord_at.assign(step, 0);
  for (size_t i = 0; i < out.chords.size(); ++i)
    for (int k = 0; k < out.chords[i].steps; ++k) out.chord_at[out.chords[i].start + k] = (int)i;
  return 0;
}

const ChordSpan& chord_at_step(const Timeline& t, int step) {
  if (step < 0) step = 0;
  if (step >= t.total_steps) step = t.total_steps - 1;
  return t.chords[t.chord_at[step]];
}

int chord_mask(const ChordSpan& c) {
  int mask = 0;
  for (int i = 0; i < 4; ++i)
    if (chord_intervals[c.quality][i] >= 0) mask |= 1 << ((c.root + chord_intervals[c.quality][i]) % 12);
  return mask;
}

// Scale steps from the chord root to each chord interval (semitones 0..11):
// a third lies two steps up, a fifth four, a seventh six.
static const int kDegreeOfInterval[12] = {0, 1, 1, 2, 2, 3, 4, 4, 4, 5, 6, 6};

int scale_mask(const TrackPlan& plan, const ChordSpan& c) {
  int pcs[7];
  for (int i = 0; i < 7; ++i) pcs[i] = (plan.key + mode_scales[plan.mode][i]) % 12;
  // The root takes its own degree; a root outside the scale is a lowered
  // degree (bVII, bVI) if the tone above it is in the scale, else a raised one.
  int root_degree = -1;
  for (int d = 0; d < 7 && root_degree < 0; ++d)
    if (pcs[d] == c.root) root_degree = d;
  for (int d = 0; d < 7 && root_degree < 0; ++d)
    if (pcs[d] == (c.root + 1) % 12) root_degree = d;
  for (int d = 0; d < 7 && root_degree < 0; ++d)
    if (pcs[d] == (c.root + 11) % 12) root_degree = d;
  if (root_degree < 0) root_degree = 0;
  pcs[root_degree] = c.root;
  // Each chord tone replaces the scale degree it stands on, so an A7 in G
  // major turns C into C sharp but leaves D alone.
  for (int i = 1; i < 4; ++i) {
    int iv = chord_intervals[c.quality][i];
    if (iv < 0) continue;
    pcs[(root_degree + kDegreeOfInterval[iv % 12]) % 7] = (c.root + iv) % 12;
  }
  int mask = 0;
  for (int i = 0; i < 7; ++i) mask |= 1 << pcs[i];
  return mask;
}

bool in_mask(int pitch, int mask) { return (mask >> (((pitch % 12) + 12) % 12)) & 1; }

int nearest_in_mask(int pitch, int mask) {
  if (!mask) return pitch;
  for (int d = 0; d < 12; ++d) {
    if (in_mask(pitch - d, mask)) return pitch - d;
    if (in_mask(pitch + d, mask)) return pitch + d;
  }
  return pitch;
}

int step_in_mask(int pitch, int steps, int mask) {
  if (!mask) return pitch + steps;
  int p = nearest_in_mask(pitch, mask);
  int dir = steps > 0 ? 1 : -1;
  for (int n = 0; n < std::abs(steps); ++n) {
    do {
      p += dir;
    } while (!in_mask(p, mask));
  }
  return p;
}

int mask_distance(int a, int b, int mask) {
  if (!mask) return b - a;
  int lo = std::min(a, b), hi = std::max(a, b), count = 0;
  for (int p = lo + 1; p <= hi; ++p)
    if (in_mask(p, mask)) ++count;
  return b >= a ? count : -count;
}

int chord_tones_from(const ChordSpan& c, int floor, int* out, int max) {
  int mask = chord_mask(c);
  int n = 0;
  for (int p = floor; n < max && p < floor + 36; ++p)
    if (in_mask(p, mask)) out[n++] = p;
  return n;
}

int voice_chord(const ChordSpan& c, int low, int high, const int* previous, int previous_count, int* out) {
  int tones = 0;
  for (int i = 0; i < 4; ++i)
    if (chord_intervals[c.quality][i] >= 0) ++tones;
  int best[4] = {0, 0, 0, 0}, best_cost = 1 << 30;
  // Try each chord tone as the lowest voice at each octave in range, stacking
  // the others closely above it.
  for (int bottom = low; bottom <= high - 7; ++bottom) {
    if (!in_mask(bottom, chord_mask(c))) continue;
    int v[4], n = 0;
    chord_tones_from(c, bottom, v, tones);
    n = tones;
    if (v[n - 1] > high) continue;
    int cost = 0;
    if (previous_count == n) {
      for (int i = 0; i < n; ++i) cost += std::abs(v[i] - previous[i]);
    } else {
      // no earlier chord: sit close to the middle of the range
      cost = std::abs((v[0] + v[n - 1]) / 2 - (low + high) / 2);
    }
    if (cost < best_cost) {
      best_cost = cost;
      std::copy(v, v + n, best);
    }
  }
  if (best_cost == (1 << 30)) {
    int n = chord_tones_from(c, low, out, tones);
    return n;
  }
  std::copy(best, best + tones, out);
  return tones;
}
