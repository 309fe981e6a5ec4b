/*
 * Turns a finished Song into a format-1 Standard MIDI File in memory, then writes the file in one
 * go. The header goes first, then a tempo track of meta events, then one track for each channel
 * that has events. channel_track encodes each of those from the shared event list, using delta
 * times and running status.
 */
#include "midi_writer.h"

#include <cstdio>
#include <cstring>
#include <vector>

typedef std::vector<unsigned char> Bytes;

static void put_be32(Bytes& b, unsigned long v) {
  for (int i = 3; i >= 0; --i) b.push_back((unsigned char)(v >> (i * 8)));
}

static void put_be16(Bytes& b, unsigned v) {
  b.push_back((unsigned char)(v >> 8));
  b.push_back((unsigned char)v);
}

// Variable-length quantity: seven bits a byte, high bit set on all but the last.
static void put_vlq(Bytes& b, unsigned long v) {
  // Seven-bit groups are collected low first and pushed in reverse, so 200 becomes 0x81 0x48.
  unsigned char tmp[5];
  int n = 0;
  tmp[n++] = (unsigned char)(v & 0x7F);
  while (v >>= 7) tmp[n++] = (unsigned char)((v & 0x7F) | 0x80);
  while (n) b.push_back(tmp[--n]);
}

static void put_meta(Bytes& b, unsigned long delta, int type, const unsigned char* data, int len) {
  put_vlq(b, delta);
  b.push_back(0xFF);
  b.push_back((unsigned char)type);
  put_vlq(b, (unsigned long)len);
  b.insert(b.end(), data, data + len);
}

static void put_chunk(Bytes& file, const char* id, const Bytes& body) {
  file.insert(file.end(), id, id + 4);
  put_be32(file, (unsigned long)body.size());
  file.insert(file.end(), body.begin(), body.end());
}

static Bytes tempo_track(const Song& song) {
  Bytes t;
  int len = (int)std::strlen(song.title);
  put_meta(t, 0, 0x03, (const unsigned char*)song.title, len);
  // This is 4/4 time: numerator 4, denominator as the power of two 2, 24 MIDI clocks per click and
  // 8 thirty-second notes per quarter.
  const unsigned char time_sig[4] = {4, 2, 24, 8};
  put_meta(t, 0, 0x58, time_sig, 4);
  // The microseconds per beat go in as three big-endian bytes.
  const unsigned char tempo[3] = {(unsigned char)(song.tempo_us >> 16), (unsigned char)(song.tempo_us >> 8),
                                  (unsigned char)song.tempo_us};
  put_meta(t, 0, 0x51, tempo, 3);
  // The other events sit at delta 0, so this end-of-track lands exactly on the loop length.
  put_meta(t, (unsigned long)song.length_ticks, 0x2F, nullptr, 0);
  return t;
}

static Bytes channel_track(const Song& song, int channel) {
  Bytes t;
  int last = 0, running = -1;
  // The events must already be sorted by tick, as song_finish leaves them, because each delta is
  // this tick minus the previous event's tick on this channel.
  for (const MidiEvent& e : song.events) {
    if ((e.status & 0x0F) != channel) continue;
    put_vlq(t, (unsigned long)(e.tick - last));
    last = e.tick;
    // Running status writes the status byte only when it differs from the previous event's in this
    // track.
    if (e.status != running) t.push_back(e.status);
    running = e.status;
    t.push_back(e.data1);
    int kind = e.status & 0xF0;
    // Program change and channel pressure carry one data byte; every other channel message carries
    // two.
    if (kind != 0xC0 && kind != 0xD0) t.push_back(e.data2);
  }
  // Every track ends at the loop point, so players see the full length.
  put_meta(t, (unsigned long)(song.length_ticks - last), 0x2F, nullptr, 0);
  return t;
}

int write_midi_file(const std::string& path, const Song& song) {
  bool used[16] = {false};
  int tracks = 1;
  // There is one track per channel with any event, plus the tempo track.
  for (const MidiEvent& e : song.events) used[e.status & 0x0F] = true;
  for (int c = 0; c < 16; ++c) tracks += used[c] ? 1 : 0;
  Bytes file, header;
  put_be16(header, 1);
  put_be16(header, (unsigned)tracks);
  put_be16(header, kTicksPerBeat);
  put_chunk(file, "MThd", header);
  put_chunk(file, "MTrk", tempo_track(song));
  for (int c = 0; c < 16; ++c)
    if (used[c]) put_chunk(file, "MTrk", channel_track(song, c));
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return -1;
  size_t wrote = std::fwrite(file.data(), 1, file.size(), f);
  int closed = std::fclose(f);
  return (wrote == file.size() && closed == 0) ? 0 : -1;
}
