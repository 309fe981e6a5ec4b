// Writes 16-bit PCM files: AIFF (FORM/AIFF with COMM and SSND chunks), the
// format the game loads its sound effects from, and WAV (RIFF/WAVE with fmt
// and data chunks), the same samples for the web page, whose browsers do not
// decode AIFF.
#pragma once
#include <string>
#include <vector>

// Interleaved samples in -1..1; returns 0 on success, -1 if the file cannot be written.
int write_aiff(const std::string& path, const std::vector<float>& samples, int channels, int rate);
int write_wav(const std::string& path, const std::vector<float>& samples, int channels, int rate);
