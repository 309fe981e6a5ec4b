/*
 * Parses audio files into the summaries the tests check. Each reader loads the whole file with
 * read_bytes, walks its chunks, pages, frames or tracks with bounds checks, and fills a struct
 * whose ok flag is set only at the end of a successful walk. On malformed input a reader returns
 * early with ok false, keeping whatever fields it had filled. AIFF, MP3 and MIDI fields are
 * big-endian and read with be16 and be32; Ogg and Vorbis fields are little-endian and assembled
 * inline.
 */
#include "audio_files.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

std::vector<unsigned char> read_bytes(const std::string& path) {
  // Opened at the end so tellg gives the size; the vector is trimmed to gcount if fewer bytes
  // arrive, and an unopenable file yields an empty vector, which every reader rejects.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in)
    return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

static unsigned long be32(const unsigned char* p) {
  // Big-endian: bytes 00 00 01 02 give 258.
  return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}
static unsigned be16(const unsigned char* p) { return (unsigned)p[0] << 8 | p[1]; }

// 80-bit IEEE extended: sign, 15-bit exponent biased by 16383, 64-bit mantissa.
static double extended(const unsigned char* p) {
  // The mantissa has an explicit integer bit, so the value is mantissa * 2^(exponent - 16383 -
  // 63); 44100 is stored with exponent 16398 and mantissa 0xAC44 << 48.
  int exponent = (int)(((p[0] & 0x7F) << 8) | p[1]);
  unsigned long long mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa = mantissa << 8 | p[2 + i];
  if (exponent == 0 && mantissa == 0) return 0.0;
  double v = std::ldexp((double)mantissa, exponent - 16383 - 63);
  return (p[0] & 0x80) ? -v : v;
}

AiffFile read_aiff(const std::string& path) {
  AiffFile a = {false, 0, 0, 0, 0.0, {}};
  std::vector<unsigned char> b = read_bytes(path);
  if (b.size() < 12 || std::memcmp(&b[0], "FORM", 4) != 0 || std::memcmp(&b[8], "AIFF", 4) != 0) return a;
  // The FORM size counts everything after its 8-byte header.
  if (be32(&b[4]) + 8 != b.size()) return a;
  bool have_comm = false, have_ssnd = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    unsigned long size = be32(&b[pos + 4]);
    const unsigned char* body = &b[pos + 8];
    // A chunk running past the file ends the parse with ok false.
    if (pos + 8 + size > b.size()) return a;
    // COMM needs 18 bytes: channels 2, frame count 4, bits 2 and rate 10.
    if (std::memcmp(&b[pos], "COMM", 4) == 0 && size >= 18) {
      a.channels = (int)be16(body);
      a.frames = (long)be32(body + 2);
      a.bits = (int)be16(body + 6);
      a.rate = extended(body + 8);
      have_comm = true;
    } else if (std::memcmp(&b[pos], "SSND", 4) == 0 && have_comm && a.bits == 16) {
      unsigned long offset = be32(body);
      size_t count = (size_t)a.frames * a.channels;
      // SSND begins with an offset and a block size (8 bytes), and its samples start offset bytes
      // later; 100 stereo frames at offset 0 need a size of at least 408.
      if (size < 8 + offset + count * 2) return a;
      a.samples.resize(count);
      for (size_t i = 0; i < count; ++i) a.samples[i] = (short)be16(body + 8 + offset + i * 2);
      have_ssnd = true;
    }
    // Chunks are padded to an even length, and the pad byte is not counted in size.
    pos += 8 + size + (size & 1);
  }
  a.ok = have_comm && have_ssnd;
  return a;
}

OggFile read_ogg(const std::string& path) {
  OggFile o = {false, 0, 0, -1, false};
  std::vector<unsigned char> b = read_bytes(path);
  size_t pos = 0;
  bool first = true;
  while (pos < b.size()) {
    // A page header is 27 bytes plus one lacing byte per segment, and the body length is the sum
    // of the lacing values.
    if (pos + 27 > b.size() || std::memcmp(&b[pos], "OggS", 4) != 0) return o;
    int flags = b[pos + 5];
    long long granule = 0;
    // The granule position is 64-bit little-endian at offset 6, built from byte 13 down to byte 6.
    for (int i = 7; i >= 0; --i) granule = granule << 8 | b[pos + 6 + i];
    int segments = b[pos + 26];
    if (pos + 27 + segments > b.size()) return o;
    size_t body = 0;
    for (int i = 0; i < segments; ++i) body += b[pos + 27 + i];
    size_t data = pos + 27 + segments;
    if (data + body > b.size()) return o;
    if (first) {
      // Vorbis identification header: packet type 1, "vorbis", version, channels, rate
      if (body < 16 || b[data] != 1 || std::memcmp(&b[data + 1], "vorbis", 6) != 0) return o;
      o.channels = b[data + 11];
      o.rate = (long)(b[data + 12] | b[data + 13] << 8 | b[data + 14] << 16 | (unsigned long)b[data + 15] << 24);
      first = false;
    }
    // Granule -1 marks a page on which no packet ends, so it leaves the last known position alone.
    if (granule >= 0) o.last_granule = granule;
    // Overwritten on every page, so this holds only the last page's end-of-stream flag.
    o.ends_with_eos = (flags & 4) != 0;
    pos = data + body;
  }
  o.ok = !first;
  return o;
}

Mp3File read_mp3(const std::string& path) {
  Mp3File m = {false, 0, 0, 0, 0.0};
  static const int kbps_v1_l3[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int rates_v1[4] = {44100, 48000, 32000, 0};
  std::vector<unsigned char> b = read_bytes(path);
  size_t pos = 0;
  while (pos + 4 <= b.size()) {
    const unsigned char* h = &b[pos];
    // Each frame must begin exactly where the previous one ended; a tag, a gap or trailing bytes
    // that don't start with a sync pattern give ok false.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return m;
    int version = (h[1] >> 3) & 3;  // 3: MPEG-1
    int layer = 4 - ((h[1] >> 1) & 3);
    int bitrate = kbps_v1_l3[h[2] >> 4];
    int rate = rates_v1[(h[2] >> 2) & 3];
    int padding = (h[2] >> 1) & 1;
    if (version != 3 || layer != 3 || bitrate == 0 || rate == 0) return m;
    // 128 kbps at 44100 Hz gives 417 bytes, or 418 with padding.
    size_t size = (size_t)(144000L * bitrate / rate + padding);
    if (pos + size > b.size()) return m;
    m.layer = layer;
    m.rate = rate;
    ++m.frames;
    pos += size;
  }
  m.ok = m.frames > 0 && pos == b.size();
  // A Layer III frame holds 1152 samples per channel, so 1000 frames at 44100 Hz last about 26.1
  // s.
  m.seconds = m.rate ? m.frames * 1152.0 / m.rate : 0.0;
  return m;
}

// Seven bits per byte with the high bit set on every byte but the last, so 0x81 0x00 gives 128;
// reading stops at end even if the final byte still has its high bit set.
static unsigned long vlq(const std::vector<unsigned char>& b, size_t& pos, size_t end) {
  unsigned long v = 0;
  while (pos < end) {
    unsigned char c = b[pos++];
    v = v << 7 | (c & 0x7F);
    if (!(c & 0x80)) break;
  }
  return v;
}

MidiFile read_midi(const std::string& path) {
  MidiFile f = {false, 0, 0, 0.0, 0, 0, 0};
  std::vector<unsigned char> b = read_bytes(path);
  if (b.size() < 14 || std::memcmp(&b[0], "MThd", 4) != 0 || be32(&b[4]) != 6) return f;
  f.format = (int)be16(&b[8]);
  f.tracks = (int)be16(&b[10]);
  int division = (int)be16(&b[12]);
  if (division & 0x8000) return f;  // only metrical time is used here
  // The MIDI default of 500000 µs per quarter note holds until a tempo event; only the last tempo
  // read is used for the whole length.
  double tempo_us = 500000.0;
  unsigned long last_tick = 0;
  size_t pos = 14;
  for (int t = 0; t < f.tracks; ++t) {
    if (pos + 8 > b.size() || std::memcmp(&b[pos], "MTrk", 4) != 0) return f;
    size_t end = pos + 8 + be32(&b[pos + 4]);
    if (end > b.size()) return f;
    pos += 8;
    unsigned long tick = 0;
    int running = 0;
    bool ended = false;
    while (pos < end && !ended) {
      tick += vlq(b, pos, end);
      int status = b[pos];
      if (status & 0x80) ++pos;
      else status = running;
      if (status == 0xFF) {
        int type = b[pos++];
        unsigned long len = vlq(b, pos, end);
        if (type == 0x51 && len == 3) tempo_us = (double)(b[pos] << 16 | b[pos + 1] << 8 | b[pos + 2]);
        if (type == 0x2F) ended = true;
        pos += len;
      } else if (status == 0xF0 || status == 0xF7) {
        pos += vlq(b, pos, end);
      } else {
        running = status;
        int kind = status & 0xF0;
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : 1;
        // A note-on with velocity 0 acts as a note-off and isn't counted; channel nibble 9 is
        // channel 10.
        if (kind == 0x90 && pos + 1 < end && b[pos + 1] > 0) {
          ++f.note_ons;
          if ((status & 0x0F) == 9) ++f.drum_note_ons;
        }
        if (kind == 0xC0) ++f.program_changes;
        pos += 1 + d2;
      }
    }
    // Each track must end with an end-of-track event exactly at its declared length; the longest
    // track's tick total sets the length.
    if (!ended || pos != end) return f;
    if (tick > last_tick) last_tick = tick;
  }
  // 1920 ticks at division 480 and tempo 500000 give 2 s.
  f.seconds = last_tick * tempo_us / division / 1e6;
  // Bytes left after the last track keep ok false.
  f.ok = pos == b.size();
  return f;
}
