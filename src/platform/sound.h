// Sound effects on eight mixing channels and one music stream.
// Effect ids, music commands and the music table are named in sound_ids.h.
#pragma once
#include "platform/sound_ids.h"

const int SoundChannels = 8;
const int SoundSlots = 32;

extern int music_enabled;

int open_audio();
// Loads "resources/s<n>.aif" for n = first..last into the next effect ids.
void load_sounds(int first, int last);
int load_sound(const char* path);
// 1 played on the first idle channel, 0 all channels busy (dropped).
int play_sound(int id);
// Like play_sound, but with every channel busy it cuts the given channel.
void play_sound_or_cut(int id, int channel);
void load_music(const char* path);
// A MusicCommand: pause, play, resume, rewind, stop and release.
void music_command(int code);
void set_music_enabled(int flag);

// Whether a track is loaded (for the start-up and the tests).
int music_loaded();
