// The chord timeline of a piece (which chord sounds at every sixteenth) and
// the pitch helpers that keep every part inside the harmony.
#pragma once
#include <vector>

#include "music_tables.h"

const int kStepsPerBar = 16;

struct ChordSpan {
  int start;     // first step
  int steps;
  int root;      // pitch class 0..11, absolute
  int quality;   // ChordQuality
};

struct SectionSpan {
  int start;     // first step
  int bars;
  int kind;      // SectionKind
  int level;
  int progression;  // index into progressions[]
};

struct Timeline {
  std::vector<ChordSpan> chords;
  std::vector<SectionSpan> sections;
  std::vector<int> chord_at;   // chord index for each step
  int total_steps;
};

// Lays out the form's sections and their chords. Returns -1 if the form or a
// progression is missing from the tables.
int build_timeline(const TrackPlan& plan, int form, Timeline& out);

const ChordSpan& chord_at_step(const Timeline& t, int step);

// Pitch-class masks: bit n set for pitch class n.
int chord_mask(const ChordSpan& c);
// The mode's scale on the song's key, with the chord's own tones standing in
// for the degrees they alter (a raised leading tone, a flat seventh).
int scale_mask(const TrackPlan& plan, const ChordSpan& c);

bool in_mask(int pitch, int mask);
// Nearest pitch of the mask to `pitch`; ties go down.
int nearest_in_mask(int pitch, int mask);
// Moves `steps` tones of the mask up (positive) or down from `pitch`.
int step_in_mask(int pitch, int steps, int mask);
// Signed count of mask tones from a to b.
int mask_distance(int a, int b, int mask);

// Chord tones in ascending order from the first one at or above `floor`;
// returns how many were written (3 or 4, up to `max`).
int chord_tones_from(const ChordSpan& c, int floor, int* out, int max);
// A voicing of the chord inside [low, high] that moves least from `previous`
// (count notes); writes it into out and returns its size.
int voice_chord(const ChordSpan& c, int low, int high, const int* previous, int previous_count, int* out);
