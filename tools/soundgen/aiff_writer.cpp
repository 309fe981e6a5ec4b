/*
 * Writes interleaved float samples as 16-bit PCM, either as AIFF (big-endian) or as WAV
 * (little-endian). Each writer builds the whole file in a byte vector with the byte-order helpers
 * and then writes it with a single write_bytes call. to_s16 turns each float into a 16-bit sample.
 */
#include "aiff_writer.h"

#include <cmath>
#include <cstdio>

#include "dsp.h"

static void put_be32(std::vector<unsigned char>& b, unsigned long v) {
  b.push_back((unsigned char)(v >> 24));
  b.push_back((unsigned char)(v >> 16));
  b.push_back((unsigned char)(v >> 8));
  b.push_back((unsigned char)v);
}

static void put_be16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back((unsigned char)(v >> 8));
  b.push_back((unsigned char)v);
}

// The sample rate is stored as an 80-bit IEEE extended float: sign and 15-bit
// exponent, then a 64-bit mantissa with an explicit leading one.
static void put_extended(std::vector<unsigned char>& b, unsigned rate) {
  // Starts as if the top bit of rate were bit 31, then shifts it up to bit 31, lowering the
  // exponent once per shift. For example, 44100 has its top bit at 15, so it is shifted 16 times
  // and the exponent becomes 16383+15 = 16398. The final shift by 32 moves that bit to bit 63.
  int exponent = 16383 + 31;
  unsigned long long mantissa = rate;
  // For a rate of 0 the loop never runs, so all ten bytes are zero.
  if (rate == 0) exponent = 0;
  while (mantissa && !(mantissa & 0x80000000ull)) {
    mantissa <<= 1;
    --exponent;
  }
  mantissa <<= 32;
  put_be16(b, (unsigned)exponent);
  for (int i = 7; i >= 0; --i) b.push_back((unsigned char)(mantissa >> (i * 8)));
}

static void put_le32(std::vector<unsigned char>& b, unsigned long v) {
  for (int i = 0; i < 4; ++i) b.push_back((unsigned char)(v >> (i * 8)));
}

static void put_le16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back((unsigned char)v);
  b.push_back((unsigned char)(v >> 8));
}

static int write_bytes(const std::string& path, const std::vector<unsigned char>& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return -1;
  size_t wrote = std::fwrite(b.data(), 1, b.size(), f);
  int closed = std::fclose(f);
  // Success needs both a full write and a clean fclose, since buffered data can still fail when
  // the file is closed.
  return (wrote == b.size() && closed == 0) ? 0 : -1;
}

int write_aiff(const std::string& path, const std::vector<float>& samples, int channels, int rate) {
  // Integer division drops a trailing partial frame. For example, 5 stereo samples give 2 frames
  // and 8 data bytes.
  unsigned long frames = (unsigned long)samples.size() / channels;
  unsigned long data_bytes = frames * channels * 2;
  std::vector<unsigned char> b;
  // 54 bytes: a 12-byte FORM header, a 26-byte COMM chunk and 16 bytes of SSND header, offset and
  // block size.
  b.reserve(54 + data_bytes);
  b.insert(b.end(), {'F', 'O', 'R', 'M'});
  // Counts everything after this size field: the 4-byte AIFF tag, COMM's 8-byte header and 18-byte
  // body, and SSND's header, its 8 bytes of offset and block size, and the data.
  put_be32(b, 4 + (8 + 18) + (8 + 8 + data_bytes));
  b.insert(b.end(), {'A', 'I', 'F', 'F'});
  b.insert(b.end(), {'C', 'O', 'M', 'M'});
  put_be32(b, 18);
  put_be16(b, (unsigned)channels);
  put_be32(b, frames);
  put_be16(b, 16);
  put_extended(b, (unsigned)rate);
  b.insert(b.end(), {'S', 'S', 'N', 'D'});
  put_be32(b, 8 + data_bytes);
  put_be32(b, 0);  // offset
  put_be32(b, 0);  // block size
  // The cast to unsigned short keeps the two's-complement bits of negative samples.
  for (unsigned long i = 0; i < frames * channels; ++i) put_be16(b, (unsigned short)to_s16(samples[i]));
  return write_bytes(path, b);
}

int write_wav(const std::string& path, const std::vector<float>& samples, int channels, int rate) {
  unsigned long frames = (unsigned long)samples.size() / channels;
  unsigned long data_bytes = frames * channels * 2;
  std::vector<unsigned char> b;
  // 44 bytes: a 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte data header.
  b.reserve(44 + data_bytes);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // Counts the 4-byte WAVE tag, the fmt chunk of 8+16 bytes and the data chunk of 8 bytes plus the
  // samples.
  put_le32(b, 4 + (8 + 16) + (8 + data_bytes));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put_le32(b, 16);
  put_le16(b, 1);  // integer PCM
  put_le16(b, (unsigned)channels);
  put_le32(b, (unsigned long)rate);
  put_le32(b, (unsigned long)rate * channels * 2);  // bytes a second
  put_le16(b, (unsigned)channels * 2);              // bytes a frame
  put_le16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put_le32(b, data_bytes);
  for (unsigned long i = 0; i < frames * channels; ++i) put_le16(b, (unsigned short)to_s16(samples[i]));
  return write_bytes(path, b);
}
