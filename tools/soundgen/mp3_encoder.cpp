/*
 * Encodes interleaved float samples to a constant-bitrate MP3 with LAME. Samples go in 8192-frame
 * calls, each call's output is appended to the file, and the encoder's held-back frames are
 * flushed at the end. Returns 0 only if every encode, write and the close succeed; otherwise -1,
 * leaving whatever was already written.
 */
#include <lame/lame.h>

#include <cstdio>
#include <vector>

#include "encoders.h"

int write_mp3(const std::string& path, const std::vector<float>& samples, int channels, int rate, int kbps) {
  lame_t lame = lame_init();
  if (!lame) return -1;
  lame_set_in_samplerate(lame, rate);
  lame_set_out_samplerate(lame, rate);
  lame_set_num_channels(lame, channels);
  lame_set_mode(lame, channels == 2 ? JOINT_STEREO : MONO);
  lame_set_brate(lame, kbps);
  lame_set_VBR(lame, vbr_off);
  lame_set_quality(lame, 5);
  // No VBR header frame and no ID3 tag are written, so the file holds audio frames only.
  lame_set_bWriteVbrTag(lame, 0);
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return -1;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    lame_close(lame);
    return -1;
  }
  const int chunk = 8192;
  // The buffer is 1.25 times the frames per call plus 7200 bytes, so the output of one encode call
  // fits in it.
  std::vector<unsigned char> buffer((size_t)(1.25 * chunk + 7200));
  const long frames = (long)samples.size() / channels;
  bool ok = true;
  for (long pos = 0; ok && pos < frames; pos += chunk) {
    int n = (int)(frames - pos < chunk ? frames - pos : chunk);
    int bytes = lame_encode_buffer_interleaved_ieee_float(lame, &samples[(size_t)pos * channels], n, buffer.data(),
                                                          (int)buffer.size());
    if (bytes < 0) ok = false;
    else if (bytes > 0 && std::fwrite(buffer.data(), 1, (size_t)bytes, f) != (size_t)bytes) ok = false;
  }
  if (ok) {
    int bytes = lame_encode_flush(lame, buffer.data(), (int)buffer.size());
    if (bytes < 0) ok = false;
    else if (bytes > 0 && std::fwrite(buffer.data(), 1, (size_t)bytes, f) != (size_t)bytes) ok = false;
  }
  lame_close(lame);
  if (std::fclose(f) != 0) ok = false;
  return ok ? 0 : -1;
}
