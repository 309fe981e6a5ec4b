/*
 * Writes minimal PNG files by hand: unfiltered rows in stored zlib blocks with an Adler-32
 * trailer, inside IHDR, IDAT and IEND chunks each closed by a CRC-32. position_picture fills
 * pixels that encode their own coordinates, which pixel_at finds again by the same row-major
 * offset.
 */
#include "png_fixture.h"

#include <algorithm>
#include <cstdio>

static uint32_t crc_table[256];

static void make_crc_table() {
  for (uint32_t n = 0; n < 256; n++) {
    uint32_t c = n;
    for (int k = 0; k < 8; k++)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    crc_table[n] = c;
  }
}

// Runs from from to the end; chunk starts it at the type field, leaving the length out.
static uint32_t crc(const std::vector<uint8_t>& bytes, size_t from) {
  if (crc_table[1] == 0)
    make_crc_table();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); i++)
    c = crc_table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

static void put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

static void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc(out, start));
}

Picture position_picture(int w, int h, int channels) {
  Picture p{w, h, channels, std::vector<uint8_t>(static_cast<size_t>(w) * h * channels)};
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      uint8_t* px = &p.pixels[(static_cast<size_t>(y) * w + x) * channels];
      // The low bytes of x and y go in the first two channels and their high bits share the third:
      // pixel (300, 5) gives 44, 5, 1, and (5, 300) gives 5, 44, 16.
      px[0] = static_cast<uint8_t>(x);
      px[1] = static_cast<uint8_t>(y);
      px[2] = static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4));
      // Alpha stays in 128..255: (1, 1) gives 245.
      if (channels == 4)
        px[3] = static_cast<uint8_t>(255 - ((x * 7 + y * 3) & 127));
    }
  }
  return p;
}

const uint8_t* pixel_at(const Picture& p, int x, int y) {
  return &p.pixels[(static_cast<size_t>(y) * p.w + x) * p.channels];
}

bool write_png(const std::string& path, const Picture& p) {
  std::vector<uint8_t> raw;
  const size_t row_bytes = static_cast<size_t>(p.w) * p.channels;
  for (int y = 0; y < p.h; y++) {
    raw.push_back(0);  // no row filter
    raw.insert(raw.end(), p.pixels.begin() + static_cast<long>(y * row_bytes),
               p.pixels.begin() + static_cast<long>((y + 1) * row_bytes));
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t at = 0;
  // Stored blocks hold up to 65535 bytes each, with a final flag and a little-endian length and
  // its complement; 200x200 RGBA gives 160200 raw bytes in blocks of 65535, 65535 and 29130, and a
  // picture with no rows gives one empty final block.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(p.w));
  put32(header, static_cast<uint32_t>(p.h));
  header.push_back(8);
  // Colour type 6 for RGBA and 2 for RGB, at 8 bits per channel.
  header.push_back(p.channels == 4 ? 6 : 2);
  header.push_back(0);
  header.push_back(0);
  header.push_back(0);
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr)
    return false;
  const bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
  return fclose(f) == 0 && ok;
}
