// The tables the arranger works from: chord progressions, song forms,
// groove patterns (drums, bass, comping, arpeggios) and the list of tracks.
#pragma once

enum ChordQuality { Maj, Min, Dom7, Maj7, Min7, Sus4, Dim, Add9, QualityCount };
enum Mode { Major, Minor, Dorian, Mixolydian };
enum FileFormat { FormatOgg, FormatMp3, FormatMidi };

// Parts of a groove; each pattern row feeds one of them.
enum Part { PartDrum, PartFill, PartBass, PartComp, PartArp, PartStab };

enum Groove {
  Rock8, Surf, Funk16, ShowFunk, Motown, Disco, Road, Heavy, Electro, Lounge, Triumph, Chip, Shuffle, Bossa, March
};

// Section kinds; the melody of a kind is the same wherever it comes back.
enum SectionKind { Intro, Verse, Bridge, Chorus, Outro };

const int kMaxChords = 8;

struct Chord {
  int root;      // semitones above the key's tonic
  int quality;   // ChordQuality
  int beats;     // 0 ends the list
};

struct Progression {
  int id;
  Chord chords[kMaxChords];
};

struct Section {
  int form;
  int kind;        // SectionKind
  int bars;
  int progression; // index 0..3 into the song's four progressions
  int level;       // 0 intro, 1 verse, 2 bridge and outro, 3 chorus, 4 last chorus
};

// One instrument line of a groove over one or two bars of sixteenths.
// Drums: '.' none, 'g' ghost, 'o' soft, 'x' normal, 'X' accent.
// Bass: 'R'/'r' root loud/soft, 'O' octave, '5' fifth, '3' third, '7' seventh,
//       'A' approach (a semitone under the next chord's root), '-' hold, '.' rest.
// Comp and stabs: 'X'/'x'/'o' chord at three strengths, '-' hold, '.' rest.
// Arpeggio: '0'..'4' chord tone counted upward, '-' hold, '.' rest.
struct PatternRow {
  int groove;
  int part;      // Part
  int note;      // drum key for drum and fill rows, else an octave shift in semitones
  int level;     // plays in sections of this level or above
  const char* steps;
};

struct TrackPlan {
  const char* file;
  const char* title;
  int format;          // FileFormat
  int bpm;
  int key;             // MIDI note of the tonic around middle C
  int mode;            // Mode
  int form;
  int progressions[4]; // for progression indexes 0..3 of the sections
  int groove;
  float swing;         // 0 straight, 0.33 for a shuffle
  int kit;             // General MIDI drum kit (program on channel 10)
  int lead, counter, comp, pad, bass, stab, harmony;  // General MIDI programs, -1 for none
  int lead_octave;     // shift of the melody in octaves from the tonic above middle C
  unsigned seed;
};

extern const Progression progressions[];
extern const int progression_count;
extern const Section sections[];
extern const int section_count;
extern const PatternRow pattern_rows[];
extern const int pattern_row_count;
extern const int chord_intervals[QualityCount][4];  // -1 pads triads
extern const int mode_scales[4][7];

const int kTrackCount = 15;  // entries 1..15 of the game's music table
extern const TrackPlan track_plans[kTrackCount];
