// Writes 16-bit PCM AIFF files (FORM/AIFF with COMM and SSND chunks), the
// format the game loads its sound effects from.
#pragma once
#include <string>
#include <vector>

// Interleaved samples in -1..1; returns 0 on success, -1 if the file cannot be written.
int write_aiff(const std::string& path, const std::vector<float>& samples, int channels, int rate);
