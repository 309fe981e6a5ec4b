// A composed piece as MIDI events on a tick grid, with one fixed tempo: the
// common form that the SMF writer saves and the FluidSynth renderer plays.
#pragma once
#include <vector>

const int kTicksPerBeat = 480;
const int kTicksPerStep = kTicksPerBeat / 4;  // sixteenth note
const int kTicksPerBar = kTicksPerBeat * 4;

struct MidiEvent {
  int tick;
  int order;                  // tie-break: offs before controls before ons, then insertion
  unsigned char status, data1, data2;
};

struct Song {
  const char* title;
  int tempo_us;               // microseconds per beat
  int length_ticks;           // loop length: the end of the last bar
  int mix_from, mix_to;       // ticks the mixer measures the parts over
  std::vector<MidiEvent> events;
  int last_off[16 * 128];     // index of each channel and key's latest note-off, or -1
};

Song song_make(const char* title, int bpm, int bars);

void song_note(Song& s, int channel, int tick, int length, int note, int velocity);
void song_program(Song& s, int channel, int tick, int program);
void song_control(Song& s, int channel, int tick, int control, int value);
// Sorts the events into playing order; call once the piece is complete.
void song_finish(Song& s);

double song_seconds(const Song& s);
// Sample index of a tick at the given rate, rounded down.
long long song_tick_to_sample(const Song& s, long long tick, int rate);
