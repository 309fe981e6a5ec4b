// Sound effects on eight mixing channels and one music stream.
#pragma once

const int SoundChannels = 8;
const int SoundSlots = 32;
const int MusicTracks = 16;
const int MusicNameSize = 64;

// "resources/" + name is a track's path; entry 0 is empty.
extern const char music_names[MusicTracks][MusicNameSize];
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
// 1 pause, 2 play, 3 resume, 4 rewind, 5 stop and release.
void music_command(int code);
void set_music_enabled(int flag);

// Whether a track is loaded (for the start-up and the tests).
int music_loaded();
