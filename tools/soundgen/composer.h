// Arranges a track of the music table into MIDI events: harmony timeline,
// drums, bass, chords, pad, arpeggios, stabs and the melody with its double.
#pragma once
#include "midi_song.h"
#include "music_tables.h"

// MIDI channels of the parts.
enum Channel { ChLead = 0, ChCounter = 1, ChComp = 2, ChPad = 3, ChBass = 4, ChStab = 5, ChHarmony = 6, ChDrums = 9 };

// Composes `plan` in the given form (the plan's own form when -1). Returns 0,
// or -1 if the tables do not describe the piece.
int compose_song(const TrackPlan& plan, int form, Song& out);

// Checks every table row the arranger reads; prints each problem on standard
// error and returns how many it found.
int check_music_tables();
