// Lead melodies: a two-bar motif per section kind, repeated and fitted to
// the chords, a contrasting motif and a cadence, so every tune has a hook.
#pragma once
#include <vector>

#include "harmony.h"

struct MelodyNote {
  int step;      // from the start of the piece
  int length;    // steps
  int pitch;
  int velocity;
};

// Melodies for every verse, bridge and chorus of the timeline. A section
// kind always gets the same tune, so a chorus comes back recognisably.
void compose_melody(const TrackPlan& plan, const Timeline& t, std::vector<MelodyNote>& out);
