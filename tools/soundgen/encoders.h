// Compressed music files: Ogg Vorbis through libvorbisenc and MP3 through
// LAME. Both take interleaved float samples in -1..1 and give the same bytes
// for the same samples.
#pragma once
#include <string>
#include <vector>

// VBR quality 0..1; `serial` is the Ogg stream serial number, fixed so that
// runs repeat byte for byte. Returns 0, or -1 on an encoder or file error.
int write_ogg_vorbis(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                     float quality, int serial, const char* title);

// Constant bit rate, no tags. Returns 0, or -1 on an encoder or file error.
int write_mp3(const std::string& path, const std::vector<float>& samples, int channels, int rate, int kbps);
