/*
 * Encodes interleaved float samples to an Ogg Vorbis file at a VBR quality, tagged with the given
 * title and a fixed album name. The three Vorbis headers are written first. Samples then pass in
 * 4096-frame chunks through analysis, bitrate management and Ogg paging, and each finished page is
 * written at once. Returns 0 only if every page write and the final close succeed.
 */
#include <vorbis/vorbisenc.h>

#include <cstdio>

#include "encoders.h"

static bool write_page(FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, (size_t)page.header_len, f) == (size_t)page.header_len &&
         std::fwrite(page.body, 1, (size_t)page.body_len, f) == (size_t)page.body_len;
}

int write_ogg_vorbis(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                     float quality, int serial, const char* title) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return -1;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    vorbis_info_clear(&vi);
    return -1;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title);
  vorbis_comment_add_tag(&vc, "ALBUM", "braxel");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // serial identifies this logical stream inside the Ogg container.
  ogg_stream_init(&os, serial);

  bool ok = true;
  ogg_packet header, header_comm, header_code;
  vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &header_comm);
  ogg_stream_packetin(&os, &header_code);
  ogg_page page;
  // The headers get pages of their own, so audio starts on a fresh page.
  while (ok && ogg_stream_flush(&os, &page)) ok = write_page(f, page);

  const long frames = (long)samples.size() / channels;
  const long chunk = 4096;
  long pos = 0;
  bool end_of_stream = false;
  while (ok && !end_of_stream) {
    long n = frames - pos < chunk ? frames - pos : chunk;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, (int)n);
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(size_t)(pos + i) * channels + c];
      vorbis_analysis_wrote(&vd, (int)n);
      pos += n;
    } else {
      // Writing zero frames marks the end of input. The encoder then drains its remaining blocks
      // and flags the last page as end of stream.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ok && ogg_stream_pageout(&os, &page)) {
          ok = write_page(f, page);
          // Once the end-of-stream page is out, the outer loop stops after this pass.
          if (ogg_page_eos(&page)) end_of_stream = true;
        }
      }
    }
    if (n <= 0 && !end_of_stream) {
      // all samples given and drained: flush whatever the stream still holds
      while (ok && ogg_stream_flush(&os, &page)) ok = write_page(f, page);
      end_of_stream = true;
    }
  }
  // Cleanup runs after failures as well. The stream, block and DSP state are cleared before the
  // comment and info they were built from.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  if (std::fclose(f) != 0) ok = false;
  return ok ? 0 : -1;
}
