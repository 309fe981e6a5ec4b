// The music table of the game, indexes 1..15 in order, with the mood of each
// piece set by its key, mode, tempo, groove and instruments (General MIDI
// program numbers).
#include "music_tables.h"
#include "platform/sound_ids.h"

// Compilation stops if the number of plans and the music table's count drift apart. The minus one
// leaves index 0 out, because the table numbers its pieces from 1.
static_assert(kTrackCount == MusicTracks - 1, "one plan per track of the music table");

// Every plan has a different seed, so each song draws its own random stream. Swing is non-zero
// only for Shuffle, at 0.33. The last progression is 3 for the Major and Mixolydian plans and 10
// for the Minor and Dorian plans, so each piece closes on a Dom7 at 7 above its tonic. Forms run
// from 0 to 7, because form 8 is the short piece for the reproducibility check. Each groove
// appears exactly once, and -1 in the comp or stab column matches a groove that has no rows for
// that part.
const TrackPlan track_plans[kTrackCount] = {
    // file              title                 format      bpm key mode        form progressions  groove    swing kit lead ctr comp pad bass stab harm oct seed
    {music_names[TrackBreakingNow], "Breaking Now", FormatOgg, 150, 64, Major, 0, {0, 1, 2, 3}, Rock8, 0.0f, 16, 81, 5, 29, 50, 34, 61, 62, 1, 101},
    {music_names[TrackSurfAvenue], "Surf Avenue", FormatOgg, 168, 57, Mixolydian, 1, {4, 5, 6, 3}, Surf, 0.0f, 0, 27, 26, 16, -1, 34, -1, 27, 1, 202},
    {music_names[TrackTradingPlaces], "Trading Places", FormatOgg, 112, 62, Dorian, 2, {7, 8, 9, 10}, Funk16, 0.0f, 0, 62, 11, 28, 89, 36, 63, -1, 1, 303},
    {music_names[TrackTVStarTonight], "TV Star Tonight", FormatOgg, 124, 60, Minor, 2, {11, 12, 13, 10}, ShowFunk, 0.0f, 0, 56, 9, 4, 48, 33, 61, 57, 1, 404},
    {music_names[TrackPopNews60], "Pop News 60", FormatOgg, 136, 65, Major, 0, {17, 18, 19, 3}, Motown, 0.0f, 0, 65, 9, 0, -1, 33, 17, 66, 0, 505},
    {music_names[TrackNowWeDance], "Now We Dance", FormatOgg, 128, 57, Minor, 2, {14, 15, 16, 10}, Disco, 0.0f, 24, 81, 80, 90, 50, 38, 55, 81, 1, 606},
    {music_names[TrackEndlessRoad20], "Endless Road 20", FormatOgg, 100, 67, Major, 3, {20, 21, 22, 3}, Road, 0.0f, 0, 73, 25, 0, 48, 33, -1, -1, 1, 707},
    {music_names[TrackBgm00], "Second Boss", FormatMp3, 152, 59, Minor, 3, {23, 24, 25, 10}, Heavy, 0.0f, 16, 29, 81, 30, 48, 38, 55, 61, 1, 808},
    {music_names[TrackBgm01], "Advanced Mission", FormatMp3, 144, 55, Minor, 4, {36, 15, 37, 10}, Electro, 0.0f, 25, 80, 98, 90, 89, 39, 62, 81, 1, 909},
    {music_names[TrackBgm02], "After Hours", FormatMp3, 96, 63, Major, 7, {26, 27, 28, 3}, Lounge, 0.0f, 0, 11, 46, 5, 89, 35, -1, -1, 1, 1010},
    {music_names[TrackBgm03], "Victory Lap", FormatMp3, 132, 62, Major, 4, {29, 30, 19, 3}, Triumph, 0.0f, 0, 56, 46, 48, -1, 34, 61, 60, 1, 1111},
    {music_names[TrackBgm04], "Pixel Parade", FormatMidi, 150, 60, Major, 5, {0, 17, 19, 3}, Chip, 0.0f, 24, 80, 80, -1, -1, 38, -1, 81, 1, 1212},
    {music_names[TrackBgm05], "Backstreet Shuffle", FormatMidi, 120, 65, Mixolydian, 6, {33, 38, 33, 3}, Shuffle, 0.33f, 32, 66, 11, 0, -1, 32, 61, -1, 0, 1313},
    {music_names[TrackBgm06], "Beach Bossa", FormatMidi, 132, 67, Major, 5, {31, 32, 31, 3}, Bossa, 0.0f, 0, 73, -1, 24, 89, 32, -1, -1, 0, 1414},
    {music_names[TrackBgm07], "Brass Parade", FormatMidi, 116, 58, Major, 6, {34, 35, 34, 3}, March, 0.0f, 0, 56, 72, 61, -1, 58, -1, 57, 1, 1515},
};
