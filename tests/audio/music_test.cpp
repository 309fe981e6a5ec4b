// The music files of the game's music table, read as bytes: each is in the
// format its name promises and runs for a full loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio_files.h"
#include "platform/sound.h"

namespace {

// Builds the path as the build directory's resources folder plus the table's name for that index.
// Every loop here starts at index 1, so entry 0 is never read.
std::string track_path(int index) { return std::string(BRAXEL_BUILD_DIR) + "/resources/" + music_names[index]; }

bool ends_with(const char* name, const char* ext) {
  // The n >= e check keeps name + n - e from pointing before the string. For example, "a.ogg" with
  // ".ogg" gives n = 5 and e = 4, so the comparison starts at offset 1.
  size_t n = std::strlen(name), e = std::strlen(ext);
  return n >= e && std::strcmp(name + n - e, ext) == 0;
}

TEST(MusicFiles, OggTracksAreStereoVorbisOfOneToTwoMinutes) {
  int count = 0;
  for (int i = 1; i < MusicTracks; ++i) {
    if (!ends_with(music_names[i], ".ogg")) continue;
    ++count;
    OggFile o = read_ogg(track_path(i));
    ASSERT_TRUE(o.ok) << music_names[i];
    EXPECT_EQ(o.channels, 2) << music_names[i];
    EXPECT_EQ(o.rate, 44100) << music_names[i];
    EXPECT_TRUE(o.ends_with_eos) << music_names[i];
    // The duration is the last granule position divided by the sample rate. For example, 2646000 /
    // 44100 = 60 seconds, which is exactly the lower bound.
    double seconds = (double)o.last_granule / o.rate;
    EXPECT_GE(seconds, 60.0) << music_names[i];
    EXPECT_LE(seconds, 120.0) << music_names[i];
  }
  // The count pins how many tracks of each format the table holds, so a track whose extension
  // changes fails here instead of being skipped without notice.
  EXPECT_EQ(count, 7);
}

TEST(MusicFiles, Mp3TracksAreMpegLayerThreeFramesThroughout) {
  int count = 0;
  for (int i = 1; i < MusicTracks; ++i) {
    if (!ends_with(music_names[i], ".mp3")) continue;
    ++count;
    Mp3File m = read_mp3(track_path(i));
    ASSERT_TRUE(m.ok) << music_names[i];
    EXPECT_EQ(m.layer, 3) << music_names[i];
    EXPECT_EQ(m.rate, 44100) << music_names[i];
    EXPECT_GE(m.seconds, 45.0) << music_names[i];
    EXPECT_LE(m.seconds, 120.0) << music_names[i];
  }
  EXPECT_EQ(count, 4);
}

TEST(MusicFiles, MidiTracksAreStandardMidiFilesWithDrumsAndInstruments) {
  int count = 0;
  for (int i = 1; i < MusicTracks; ++i) {
    if (!ends_with(music_names[i], ".mid")) continue;
    ++count;
    MidiFile m = read_midi(track_path(i));
    ASSERT_TRUE(m.ok) << music_names[i];
    EXPECT_TRUE(m.format == 0 || m.format == 1) << music_names[i];
    EXPECT_GE(m.seconds, 30.0) << music_names[i];
    EXPECT_LE(m.seconds, 120.0) << music_names[i];
    EXPECT_GT(m.drum_note_ons, 100) << music_names[i];
    // Pitched notes are all note-ons minus the drum ones, so both the drum part and the instrument
    // parts must each pass 100.
    EXPECT_GT(m.note_ons - m.drum_note_ons, 100) << music_names[i];
    EXPECT_GE(m.program_changes, 3) << music_names[i];
  }
  EXPECT_EQ(count, 4);
}

TEST(MusicFiles, TracksAreAllDifferent) {
  // The vector has MusicTracks entries so that an index matches the table; entry 0 stays empty.
  std::vector<std::vector<unsigned char>> tracks(MusicTracks);
  for (int i = 1; i < MusicTracks; ++i)
    tracks[i] = read_bytes(track_path(i));
  // Each unordered pair of tracks is compared once, because j starts just past i.
  for (int i = 1; i < MusicTracks; ++i)
    for (int j = i + 1; j < MusicTracks; ++j)
      EXPECT_NE(tracks[i], tracks[j]) << music_names[i] << " " << music_names[j];
}

}  // namespace
