// Harmony, form and groove tables of the arranger. Patterns are one or two
// bars of sixteenths; the characters are explained in music_tables.h.
#include "music_tables.h"

// Semitone offsets above a chord's root, one row per quality in the order of the trailing
// comments, so the quality enum must list its values in that same order. Triads put -1 in the
// fourth slot, where seventh chords hold a tone, and Add9's 14 lies above the octave. Example: a
// Dom7 on root 7 gives 7, 11, 14 and 17 above the tonic. A quality added to the enum without a row
// here would get a row of zeros, because C++ zeroes the missing initialisers.
const int chord_intervals[QualityCount][4] = {
    {0, 4, 7, -1},   // Maj
    {0, 3, 7, -1},   // Min
    {0, 4, 7, 10},   // Dom7
    {0, 4, 7, 11},   // Maj7
    {0, 3, 7, 10},   // Min7
    {0, 5, 7, -1},   // Sus4
    {0, 3, 6, -1},   // Dim
    {0, 4, 7, 14},   // Add9
};

// Seven scale degrees in semitones above the tonic for each mode, rows in the order the comments
// name, which the mode values used in the track plans must share. Dorian differs from Minor only
// at its sixth degree (9 against 8), and Mixolydian from Major only at its seventh (10 against
// 11). Example: degree index 4 of any row is 7, so on a tonic of 57 it lands at 64.
const int mode_scales[4][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // Major
    {0, 2, 3, 5, 7, 8, 10},  // Minor
    {0, 2, 3, 5, 7, 9, 10},  // Dorian
    {0, 2, 4, 5, 7, 9, 10},  // Mixolydian
};

// Chords: root above the tonic, quality, beats. A section cycles its list.
const Progression progressions[] = {
    {0, {{0, Maj, 4}, {7, Maj, 4}, {9, Min, 4}, {5, Maj, 4}, {0, Maj, 4}, {7, Maj, 4}, {5, Maj, 4}, {7, Maj, 4}}},
    {1, {{9, Min, 4}, {4, Min, 4}, {5, Maj, 4}, {0, Maj, 4}, {2, Min7, 4}, {4, Min7, 4}, {5, Maj, 4}, {7, Dom7, 4}}},
    {2, {{5, Maj7, 4}, {7, Maj, 4}, {4, Min7, 4}, {9, Min, 4}, {5, Maj7, 4}, {7, Maj, 4}, {0, Maj, 4}, {0, Maj, 4}}},
    {3, {{5, Maj, 4}, {7, Dom7, 4}}},
    {4, {{0, Maj, 4}, {0, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {7, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {7, Maj, 4}}},
    {5, {{0, Maj, 4}, {10, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {9, Min, 4}, {5, Maj, 4}, {7, Maj, 4}, {7, Dom7, 4}}},
    {6, {{5, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {9, Min, 4}, {5, Maj, 4}, {7, Maj, 4}, {0, Maj, 4}, {7, Dom7, 4}}},
    {7, {{0, Min7, 4}, {5, Dom7, 4}}},
    {8, {{8, Maj7, 4}, {10, Dom7, 4}, {0, Min7, 4}, {0, Min7, 4}, {5, Min7, 4}, {7, Min7, 4}, {8, Maj7, 4}, {7, Dom7, 4}}},
    {9, {{3, Maj7, 4}, {5, Dom7, 4}, {0, Min7, 4}, {0, Min7, 4}, {3, Maj7, 4}, {5, Dom7, 4}, {7, Min7, 4}, {7, Dom7, 4}}},
    {10, {{8, Maj, 4}, {7, Dom7, 4}}},
    {11, {{0, Min7, 4}, {8, Maj7, 4}, {10, Dom7, 4}, {0, Min7, 4}}},
    {12, {{5, Min7, 4}, {10, Dom7, 4}, {3, Maj7, 4}, {8, Maj7, 4}, {5, Min7, 4}, {2, Dim, 4}, {7, Dom7, 4}, {7, Dom7, 4}}},
    {13, {{0, Min7, 4}, {5, Min7, 4}, {10, Dom7, 4}, {3, Maj7, 4}, {8, Maj7, 4}, {5, Min7, 4}, {7, Dom7, 4}, {7, Dom7, 4}}},
    {14, {{0, Min, 4}, {8, Maj, 4}, {3, Maj, 4}, {10, Maj, 4}}},
    {15, {{5, Min, 4}, {7, Min, 4}, {8, Maj, 4}, {10, Maj, 4}, {5, Min, 4}, {7, Min, 4}, {8, Maj, 4}, {7, Maj, 4}}},
    {16, {{0, Min, 4}, {8, Maj, 4}, {10, Maj, 4}, {0, Min, 4}, {8, Maj, 4}, {10, Maj, 4}, {7, Maj, 4}, {7, Dom7, 4}}},
    {17, {{0, Maj, 4}, {9, Min, 4}, {5, Maj, 4}, {7, Maj, 4}}},
    {18, {{5, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {0, Maj, 4}, {2, Min, 4}, {2, Min, 4}, {7, Maj, 4}, {7, Dom7, 4}}},
    {19, {{5, Maj, 4}, {7, Maj, 4}, {0, Maj, 4}, {9, Min, 4}, {5, Maj, 4}, {7, Maj, 4}, {0, Maj, 4}, {0, Maj, 4}}},
    {20, {{0, Maj, 4}, {7, Maj, 4}, {9, Min, 4}, {4, Min, 4}, {5, Maj, 4}, {0, Maj, 4}, {5, Maj, 4}, {7, Maj, 4}}},
    {21, {{9, Min, 4}, {5, Maj, 4}, {0, Maj, 4}, {7, Maj, 4}, {9, Min, 4}, {5, Maj, 4}, {7, Sus4, 4}, {7, Maj, 4}}},
    {22, {{5, Maj7, 4}, {7, Maj, 4}, {9, Min7, 4}, {0, Maj, 4}, {5, Maj7, 4}, {7, Maj, 4}, {0, Maj, 4}, {0, Add9, 4}}},
    {23, {{0, Min, 4}, {10, Maj, 4}, {8, Maj, 4}, {7, Maj, 4}}},
    {24, {{0, Min, 4}, {5, Min, 4}, {0, Min, 4}, {7, Maj, 4}, {8, Maj, 4}, {10, Maj, 4}, {7, Maj, 4}, {7, Maj, 4}}},
    {25, {{8, Maj, 4}, {10, Maj, 4}, {0, Min, 4}, {0, Min, 4}, {8, Maj, 4}, {10, Maj, 4}, {7, Maj, 4}, {7, Dom7, 4}}},
    {26, {{0, Maj7, 4}, {9, Min7, 4}, {2, Min7, 4}, {7, Dom7, 4}}},
    {27, {{4, Min7, 4}, {9, Min7, 4}, {2, Min7, 4}, {7, Dom7, 4}, {5, Maj7, 4}, {4, Min7, 4}, {9, Min7, 4}, {7, Dom7, 4}}},
    {28, {{5, Maj7, 4}, {7, Dom7, 4}, {4, Min7, 4}, {9, Min7, 4}, {2, Min7, 4}, {7, Dom7, 4}, {0, Maj7, 4}, {0, Maj7, 4}}},
    {29, {{0, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {7, Maj, 4}, {0, Maj, 4}, {5, Maj, 4}, {7, Maj, 4}, {7, Maj, 4}}},
    {30, {{0, Maj, 4}, {10, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {0, Maj, 4}, {10, Maj, 4}, {5, Maj, 4}, {7, Maj, 4}}},
    {31, {{0, Maj7, 8}, {2, Min7, 4}, {7, Dom7, 4}, {0, Maj7, 4}, {2, Dom7, 4}, {2, Min7, 4}, {7, Dom7, 4}}},
    {32, {{4, Min7, 4}, {9, Dom7, 4}, {2, Min7, 4}, {7, Dom7, 4}}},
    {33, {{0, Dom7, 4}, {5, Dom7, 4}, {0, Dom7, 4}, {0, Dom7, 4}, {5, Dom7, 4}, {5, Dom7, 4}, {0, Dom7, 4}, {7, Dom7, 4}}},
    {34, {{0, Maj, 4}, {0, Maj, 4}, {7, Maj, 4}, {7, Dom7, 4}, {7, Dom7, 4}, {7, Dom7, 4}, {0, Maj, 4}, {0, Maj, 4}}},
    {35, {{5, Maj, 4}, {5, Maj, 4}, {0, Maj, 4}, {0, Maj, 4}, {7, Dom7, 4}, {7, Dom7, 4}, {0, Maj, 4}, {0, Maj, 4}}},
    {36, {{0, Min7, 4}, {0, Min7, 4}, {8, Maj7, 4}, {10, Maj, 4}}},
    {37, {{3, Maj, 4}, {10, Maj, 4}, {5, Min, 4}, {7, Maj, 4}}},
    {38, {{5, Dom7, 4}, {5, Dom7, 4}, {0, Dom7, 4}, {9, Dom7, 4}, {2, Min7, 4}, {7, Dom7, 4}, {0, Dom7, 4}, {7, Dom7, 4}}},
};
// Counts the 39 progressions from the array's size, so appending a row needs no other edit here.
// Each row's leading number equals its position, 0 to 38; keep a new row's number equal to its
// place, since track plans name progressions by these numbers. Lists hold 2, 4 or 8 chords, and
// each chord lasts 4 beats except the opening 8-beat chord of progression 31. Progressions 3 and
// 10 both have two chords and end on a Dom7 at 7 above the tonic, and each track plan lists one of
// them last.
const int progression_count = sizeof(progressions) / sizeof(progressions[0]);

// Forms. Every form ends in an outro (or a section) whose last chord leads
// back to the intro, so the track loops.
const Section sections[] = {
    // form kind bars progression level
    {0, Intro, 4, 0, 0}, {0, Verse, 8, 0, 1}, {0, Bridge, 8, 1, 2}, {0, Chorus, 8, 2, 3},
    {0, Verse, 8, 0, 1}, {0, Chorus, 8, 2, 3}, {0, Chorus, 8, 2, 4}, {0, Outro, 4, 3, 2},

    {1, Intro, 4, 0, 0}, {1, Verse, 8, 0, 1}, {1, Bridge, 8, 1, 2}, {1, Chorus, 8, 2, 3},
    {1, Verse, 8, 0, 1}, {1, Bridge, 8, 1, 2}, {1, Chorus, 8, 2, 3}, {1, Chorus, 8, 2, 4}, {1, Outro, 4, 3, 2},

    {2, Intro, 4, 0, 0}, {2, Verse, 8, 0, 1}, {2, Bridge, 8, 1, 2}, {2, Chorus, 8, 2, 3},
    {2, Verse, 8, 0, 1}, {2, Chorus, 8, 2, 4}, {2, Outro, 4, 3, 2},

    {3, Intro, 4, 0, 0}, {3, Verse, 8, 0, 1}, {3, Chorus, 8, 2, 3}, {3, Bridge, 8, 1, 2},
    {3, Chorus, 8, 2, 4}, {3, Outro, 4, 3, 2},

    {4, Intro, 4, 0, 0}, {4, Verse, 8, 0, 1}, {4, Chorus, 8, 2, 3}, {4, Bridge, 4, 1, 2},
    {4, Chorus, 8, 2, 4}, {4, Outro, 4, 3, 2},

    {5, Intro, 4, 0, 0}, {5, Verse, 8, 0, 1}, {5, Bridge, 8, 1, 2}, {5, Chorus, 8, 2, 4}, {5, Outro, 4, 3, 2},

    {6, Intro, 2, 0, 0}, {6, Verse, 8, 0, 1}, {6, Bridge, 8, 1, 2}, {6, Chorus, 8, 2, 4}, {6, Outro, 2, 3, 2},

    {7, Intro, 4, 0, 0}, {7, Verse, 8, 0, 1}, {7, Chorus, 8, 2, 3}, {7, Outro, 4, 3, 2},

    // the short piece the reproducibility check renders
    {8, Chorus, 2, 2, 4}, {8, Outro, 2, 3, 2},
};
// Counts the 52 section rows. The rows of one form sit together in play order, and the forms run
// from 0 to 8. Bars are 2, 4 or 8; form 0, for one, adds up to 4 + 8 × 6 + 4 = 56 bars. The
// progression column takes only 0 to 3, as many values as a track plan lists progressions, and
// level runs from 0 to 4. With sixteen sixteenths to a bar, a 4-bar section spans 16 beats, so a
// list of two 4-beat chords cycles twice within it.
const int section_count = sizeof(sections) / sizeof(sections[0]);

// General MIDI drum keys
enum {
  // Key numbers from the General MIDI percussion map, each given explicitly, so the order of the
  // enumerators has no effect on their values. In that map 41 is the low floor tom, 44 the pedal
  // hi-hat, 45 the low tom and 47 the low-mid tom. Drum and fill rows carry one of these keys in
  // their third column, while the rows of other parts carry 0 or 12 there.
  Kick = 36, Stick = 37, Snare = 38, Clap = 39, Floor = 41, HatC = 42, HatP = 44, LowTom = 45, HatO = 46,
  // In the General MIDI map, Bell's 56 is the cowbell and Shaker's 70 the maracas. Crash, at 49,
  // is listed last although its key falls between the others.
  MidTom = 47, HiTom = 50, Ride = 51, Tamb = 54, Bell = 56, Shaker = 70, Crash = 49
};

// Each row gives a groove, a part, a key or offset, a number from 0 to 4 and a pattern, and the
// rows of one groove sit together. Patterns hold 16 characters, one for each sixteenth of a bar.
// Bossa's stick and comp rows instead join two adjacent string literals into 32 characters for two
// bars. Every fill row has 0 in the fourth column, while the main drum rows use 0 to 4, the same
// range as a section's level. Where a groove lists a key twice, as Heavy's kicks or Electro's
// closed hats do, the two rows strike on different sixteenths.
const PatternRow pattern_rows[] = {
    {Rock8, PartDrum, Kick, 0, "X.....x.X.x....."},
    {Rock8, PartDrum, Snare, 1, "....X.......X..."},
    {Rock8, PartDrum, HatC, 0, "x.o.x.o.x.o.x.o."},
    {Rock8, PartDrum, HatO, 3, "..............x."},
    {Rock8, PartDrum, Tamb, 3, "..x...x...x...x."},
    {Rock8, PartFill, Kick, 0, "........X......."},
    {Rock8, PartFill, Snare, 0, "........x.xx...."},
    {Rock8, PartFill, HiTom, 0, "............x..."},
    {Rock8, PartFill, MidTom, 0, ".............x.."},
    {Rock8, PartFill, Floor, 0, "..............xX"},
    {Rock8, PartBass, 0, 0, "R-r-R-r-R-r-O-A-"},
    {Rock8, PartComp, 0, 1, "X-.X-.X-.-X-.X-."},
    {Rock8, PartArp, 12, 2, "0.1.2.1.3.2.1.2."},
    {Rock8, PartStab, 0, 3, "X-....X-....x-.."},

    {Surf, PartDrum, Kick, 0, "X.....x.X......."},
    {Surf, PartDrum, Snare, 1, "....X.......X..."},
    {Surf, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {Surf, PartDrum, Shaker, 1, "oggoogggoggooggg"},
    {Surf, PartDrum, Tamb, 2, "..x...x...x...x."},
    {Surf, PartDrum, Ride, 3, "x.x.x.x.x.x.x.x."},
    {Surf, PartFill, Snare, 0, "........oooxxxXX"},
    {Surf, PartFill, Kick, 0, "........X......."},
    {Surf, PartBass, 0, 0, "R-3-5-6-O-6-5-3-"},
    {Surf, PartComp, 0, 1, "..x-..x-..x-..x-"},
    {Surf, PartArp, 0, 2, "0.2.1.3.0.2.1.3."},

    {Funk16, PartDrum, Kick, 0, "X..x......X..x.."},
    {Funk16, PartDrum, Snare, 1, "....X..g.g..X..g"},
    {Funk16, PartDrum, HatC, 0, "xoxoxoxoxoxoxoxo"},
    {Funk16, PartDrum, HatO, 3, "..........x....."},
    {Funk16, PartFill, Kick, 0, "........X......."},
    {Funk16, PartFill, Snare, 0, "........x.gxx.xX"},
    {Funk16, PartFill, HiTom, 0, "..........x....."},
    {Funk16, PartBass, 0, 0, "R-.RO.rR..R-5-7."},
    {Funk16, PartComp, 0, 1, ".oXo.oXo.oXo.oXo"},
    {Funk16, PartArp, 12, 2, "0..1..2..3..2..1"},
    {Funk16, PartStab, 0, 3, "X-....x-..X-...."},

    {ShowFunk, PartDrum, Kick, 0, "X.....x.X.....x."},
    {ShowFunk, PartDrum, Snare, 1, "....X.......X..."},
    {ShowFunk, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {ShowFunk, PartDrum, Clap, 3, "....x.......x..."},
    {ShowFunk, PartDrum, HatO, 2, "..............x."},
    {ShowFunk, PartFill, Kick, 0, "........X......."},
    {ShowFunk, PartFill, HiTom, 0, "........x.x....."},
    {ShowFunk, PartFill, MidTom, 0, "............x.x."},
    {ShowFunk, PartFill, Snare, 0, "..............XX"},
    {ShowFunk, PartBass, 0, 0, "R-.rR-.5R-.rO-5-"},
    {ShowFunk, PartComp, 0, 1, "..X-..x-..X-..x-"},
    {ShowFunk, PartArp, 12, 2, "0.1.2.3.4.3.2.1."},
    {ShowFunk, PartStab, 0, 3, "X-....X-..X-...."},

    {Motown, PartDrum, Kick, 0, "X.....x.X.x....."},
    {Motown, PartDrum, Snare, 1, "....X.......X..."},
    {Motown, PartDrum, Tamb, 1, "....X.......X..."},
    {Motown, PartDrum, Tamb, 3, "x.x.x.x.x.x.x.x."},
    {Motown, PartDrum, Clap, 3, "....x.......x..."},
    {Motown, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {Motown, PartFill, Kick, 0, "........X......."},
    {Motown, PartFill, Snare, 0, "........x.x.x.xx"},
    {Motown, PartBass, 0, 0, "R-.5R-.3R-.5O-.A"},
    {Motown, PartComp, 0, 1, "X-..x-..X-..x-.."},
    {Motown, PartArp, 12, 2, "0...1...2...3..."},
    {Motown, PartStab, 0, 3, "....X-......X-.."},

    {Disco, PartDrum, Kick, 0, "X...X...X...X..."},
    {Disco, PartDrum, Snare, 1, "....X.......X..."},
    {Disco, PartDrum, Clap, 1, "....x.......x..."},
    {Disco, PartDrum, HatC, 0, "x.o.x.o.x.o.x.o."},
    {Disco, PartDrum, HatO, 2, "..x...x...x...x."},
    {Disco, PartFill, Kick, 0, "X...X...X...X..."},
    {Disco, PartFill, Snare, 0, "........oooxxxXX"},
    {Disco, PartBass, 0, 0, "R.O.R.O.R.O.R.O."},
    {Disco, PartComp, 0, 1, "..x-..x-..x-..X-"},
    {Disco, PartArp, 12, 2, "0123012301230123"},
    {Disco, PartStab, 0, 3, "X-.X-.X-....X-.."},

    {Road, PartDrum, Kick, 0, "X......xX......."},
    {Road, PartDrum, Snare, 1, "....X.......X..."},
    {Road, PartDrum, HatC, 0, "o.o.o.o.o.o.o.o."},
    {Road, PartDrum, Shaker, 2, "ogogogogogogogog"},
    {Road, PartDrum, Ride, 3, "x...x...x...x..."},
    {Road, PartFill, Kick, 0, "........X......."},
    {Road, PartFill, HiTom, 0, "........o.o....."},
    {Road, PartFill, MidTom, 0, "............o.o."},
    {Road, PartFill, Floor, 0, "..............x."},
    {Road, PartBass, 0, 0, "R-----r-5---R-A-"},
    {Road, PartComp, 0, 1, "X--x--x-X--x--x-"},
    {Road, PartArp, 12, 2, "0.2.1.3.0.2.1.3."},

    {Heavy, PartDrum, Kick, 0, "X.X.X.X.X.X.X.X."},
    {Heavy, PartDrum, Kick, 3, ".x.x.x.x.x.x.x.x"},
    {Heavy, PartDrum, Snare, 1, "....X.......X..."},
    {Heavy, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {Heavy, PartDrum, Crash, 4, "........X......."},
    {Heavy, PartFill, HiTom, 0, "........xx......"},
    {Heavy, PartFill, MidTom, 0, "..........xx...."},
    {Heavy, PartFill, LowTom, 0, "............xx.."},
    {Heavy, PartFill, Floor, 0, "..............XX"},
    {Heavy, PartBass, 0, 0, "R.rrR.rrR.rrR.rA"},
    {Heavy, PartComp, 0, 1, "X-.xX-.xX-.xX-x-"},
    {Heavy, PartArp, 12, 2, "0.1.2.3.4.3.2.1."},
    {Heavy, PartStab, 0, 3, "X.........X....."},

    {Electro, PartDrum, Kick, 0, "X.....X...X....."},
    {Electro, PartDrum, Clap, 1, "....X.......X..."},
    {Electro, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {Electro, PartDrum, HatC, 1, ".o.o.o.o.o.o.o.o"},
    {Electro, PartDrum, Bell, 3, "..x...x..x....x."},
    {Electro, PartFill, Kick, 0, "........X......."},
    {Electro, PartFill, Clap, 0, "........x.x.xxxx"},
    {Electro, PartBass, 0, 0, "R--RR-O-R--RR-5-"},
    {Electro, PartComp, 0, 1, "..x-..x-..x-.x-."},
    {Electro, PartArp, 12, 2, "0124012401240124"},
    {Electro, PartStab, 0, 3, "X-.....X-......."},

    {Lounge, PartDrum, Kick, 0, "X.....x...x....."},
    {Lounge, PartDrum, Stick, 1, "....x.......x..."},
    {Lounge, PartDrum, Snare, 3, "....x.......x..."},
    {Lounge, PartDrum, HatC, 0, "ogogogogogogogog"},
    {Lounge, PartDrum, HatO, 3, "......o.......o."},
    {Lounge, PartFill, Kick, 0, "........x......."},
    {Lounge, PartFill, HiTom, 0, "........o.o....."},
    {Lounge, PartFill, MidTom, 0, "............o.o."},
    {Lounge, PartBass, 0, 0, "R-----.5R-.-..A-"},
    {Lounge, PartComp, 0, 1, "X--x--x---x--x--"},
    {Lounge, PartArp, 12, 2, "0.1.2.3...2.1.0."},

    {Triumph, PartDrum, Kick, 0, "X.......X.x....."},
    {Triumph, PartDrum, Snare, 1, "....X.......X..."},
    {Triumph, PartDrum, Snare, 3, "..g.......g...g."},
    {Triumph, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {Triumph, PartDrum, Tamb, 3, "x.x.x.x.x.x.x.x."},
    {Triumph, PartFill, Kick, 0, "........X......."},
    {Triumph, PartFill, Snare, 0, "........oooxxxXX"},
    {Triumph, PartBass, 0, 0, "R-.RR-.R5-.5O-A-"},
    {Triumph, PartComp, 0, 1, "X-------X-------"},
    {Triumph, PartArp, 12, 2, "0.1.2.3.4.3.2.1."},
    {Triumph, PartStab, 0, 1, "X..x..X.X......."},

    {Chip, PartDrum, Kick, 0, "X.....X.X......."},
    {Chip, PartDrum, Snare, 1, "....X.......X..."},
    {Chip, PartDrum, HatC, 0, "x.x.x.x.x.x.x.x."},
    {Chip, PartDrum, HatO, 3, "......x.......x."},
    {Chip, PartFill, Kick, 0, "........X......."},
    {Chip, PartFill, Snare, 0, "........x.x.xxxx"},
    {Chip, PartBass, 0, 0, "R.R.O.R.R.R.O.R."},
    {Chip, PartArp, 12, 1, "0.1.2.0.1.2.0.1."},

    {Shuffle, PartDrum, Kick, 0, "o.......o......."},
    {Shuffle, PartDrum, Snare, 1, "....x.......x..."},
    {Shuffle, PartDrum, Ride, 0, "x...x.x.x...x.x."},
    {Shuffle, PartDrum, HatP, 1, "....x.......x..."},
    {Shuffle, PartFill, Snare, 0, "........x..x.xX."},
    {Shuffle, PartFill, Kick, 0, "..............X."},
    {Shuffle, PartBass, 0, 0, "R---3---5---A---"},
    {Shuffle, PartComp, 0, 1, "x-....x-..x-...."},
    {Shuffle, PartArp, 12, 2, "0--.2--.1--.3--."},
    {Shuffle, PartStab, 0, 3, "X-.....X-......."},

    {Bossa, PartDrum, Kick, 0, "X..xX..xX..xX..x"},
    {Bossa, PartDrum, Stick, 1, "x..x..x...x..x.."
                                "..x..x...x..x..."},
    {Bossa, PartDrum, Shaker, 0, "xoooxoooxoooxooo"},
    {Bossa, PartDrum, HatC, 2, "..o...o...o...o."},
    {Bossa, PartFill, Stick, 0, "........x..x..x."},
    {Bossa, PartFill, Kick, 0, "........X..x...."},
    {Bossa, PartBass, 0, 0, "R-----5-R-----5-"},
    {Bossa, PartComp, 0, 1, "x..x..x...x..x.."
                            "..x..x..x..x...."},
    {Bossa, PartArp, 12, 2, "0---2---1---3---"},

    {March, PartDrum, Kick, 0, "X.......X......."},
    {March, PartDrum, Snare, 1, "X.xxX.x.X.xxX.xx"},
    {March, PartDrum, Crash, 4, "X..............."},
    {March, PartFill, Snare, 0, "........xxxxxxXX"},
    {March, PartFill, Kick, 0, "........X......."},
    {March, PartBass, 0, 0, "R---5---R---5---"},
    {March, PartComp, 0, 1, "..x-..x-..x-..x-"},
    {March, PartArp, 12, 2, "0.1.2.3.4.3.2.1."},
};
// Counts the rows from the array's size. Each of the fifteen grooves here is used by exactly one
// track plan. A groove lacks a stab row, or in Chip's case also a comp row, exactly where its plan
// gives -1 for that instrument: Surf, Road, Lounge, Chip, Bossa and March have no stab rows. A new
// groove can follow the same pairing, with rows for each part whose instrument in its plan is not
// -1.
const int pattern_row_count = sizeof(pattern_rows) / sizeof(pattern_rows[0]);
