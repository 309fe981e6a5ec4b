// The page's music: the tracks are not in the data loaded before the title;
// the page fetches each one when a stage first asks for it, and the track
// starts once it has arrived.
#pragma once

// The page's file for a track of the music table (a MIDI track is played
// from the Ogg Vorbis file of the same name). Returns 1 with the file's path
// in `out` when the file is in the page's memory; otherwise asks the page for
// it and returns 0, and the track is loaded once it arrives.
int page_music_file(const char* path, char* out, int size);
// Each music command the game gives, so that a track that arrives late
// starts only if the game still wants it played.
void page_music_command(int code);
// The page calls page_music_arrived() (exported) when a fetched track is in
// its files: the awaited track is loaded then, and started if still wanted.
