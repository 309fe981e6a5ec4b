#include "midi_song.h"

#include <algorithm>

static int clamp7(int v) { return v < 0 ? 0 : (v > 127 ? 127 : v); }

static void push(Song& s, int tick, int rank, int status, int d1, int d2) {
  MidiEvent e;
  e.tick = tick < 0 ? 0 : tick;
  e.order = rank * 0x1000000 + (int)s.events.size();
  e.status = (unsigned char)status;
  e.data1 = (unsigned char)clamp7(d1);
  e.data2 = (unsigned char)clamp7(d2);
  s.events.push_back(e);
}

Song song_make(const char* title, int bpm, int bars) {
  Song s;
  s.title = title;
  s.tempo_us = 60000000 / bpm;
  s.length_ticks = bars * kTicksPerBar;
  s.mix_from = 0;
  s.mix_to = s.length_ticks;
  for (int& i : s.last_off) i = -1;
  return s;
}

void song_note(Song& s, int channel, int tick, int length, int note, int velocity) {
  if (length <= 0 || note < 0 || note > 127) return;
  int v = clamp7(velocity);
  if (v == 0) return;
  // The same key on the same channel never overlaps itself: an earlier note
  // still sounding is ended where the new one starts.
  int& previous = s.last_off[channel * 128 + note];
  if (previous >= 1 && s.events[previous].tick > tick && s.events[previous - 1].tick < tick)
    s.events[previous].tick = tick;
  push(s, tick, 2, 0x90 | channel, note, v);
  push(s, tick + length, 0, 0x80 | channel, note, 0);
  previous = (int)s.events.size() - 1;
}

void song_program(Song& s, int channel, int tick, int program) { push(s, tick, 1, 0xC0 | channel, program, 0); }

void song_control(Song& s, int channel, int tick, int control, int value) {
  push(s, tick, 1, 0xB0 | channel, control, value);
}

void song_finish(Song& s) {
  // A note that ends after the loop point is cut there, so the piece can
  // start again on its first beat.
  for (MidiEvent& e : s.events)
    if (e.tick > s.length_ticks) e.tick = s.length_ticks;
  std::sort(s.events.begin(), s.events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    return a.order < b.order;
  });
}

double song_seconds(const Song& s) { return (double)s.length_ticks * s.tempo_us / kTicksPerBeat / 1e6; }

long long song_tick_to_sample(const Song& s, long long tick, int rate) {
  return tick * s.tempo_us * rate / ((long long)kTicksPerBeat * 1000000);
}
