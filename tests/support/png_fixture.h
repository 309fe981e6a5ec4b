// Tiny PNG pictures made by the tests themselves (stored, uncompressed
// deflate), as fixtures for the texture loader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A picture whose every pixel tells its own position, so that a texel read
// back from a texture shows where in the picture it came from.
struct Picture {
  int w;
  int h;
  int channels;  // 3 RGB, 4 RGBA
  std::vector<uint8_t> pixels;
};

Picture position_picture(int w, int h, int channels);
// The bytes of pixel (x, y), channels long.
const uint8_t* pixel_at(const Picture& p, int x, int y);
bool write_png(const std::string& path, const Picture& p);
