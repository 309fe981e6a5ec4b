// Readers for the audio files the game loads, reading only what the tests
// check: AIFF (header and samples), Ogg Vorbis pages, MP3 frame headers and
// Standard MIDI File tracks.
#pragma once
#include <string>
#include <vector>

struct AiffFile {
  bool ok;
  int channels;
  long frames;
  int bits;
  double rate;
  std::vector<short> samples;  // interleaved
};
AiffFile read_aiff(const std::string& path);

struct OggFile {
  bool ok;            // every page starts with "OggS" and the first packet is a Vorbis identification header
  int channels;
  long rate;
  long long last_granule;  // samples per channel at the end of the stream
  bool ends_with_eos;
};
OggFile read_ogg(const std::string& path);

struct Mp3File {
  bool ok;            // starts with a frame and frames follow each other to the end
  int frames;
  int rate;
  int layer;          // 3 for MPEG audio layer III
  double seconds;
};
Mp3File read_mp3(const std::string& path);

struct MidiFile {
  bool ok;
  int format;
  int tracks;
  double seconds;     // to the last end-of-track, with the file's tempo
  int note_ons;
  int drum_note_ons;  // on channel 10
  int program_changes;
};
MidiFile read_midi(const std::string& path);

std::vector<unsigned char> read_bytes(const std::string& path);
