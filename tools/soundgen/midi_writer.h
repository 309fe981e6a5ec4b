// Standard MIDI File writer (format 1: a tempo track, then one track per
// channel that the song uses).
#pragma once
#include <string>

#include "midi_song.h"

// Returns 0 on success, -1 if the file cannot be written.
int write_midi_file(const std::string& path, const Song& song);
