/*
 * Turns a capture request into a folder and a list of frame numbers, and writes the picture of
 * each listed frame as a binary PPM. capture_count is the switch: zero means capture_picture
 * returns at once, and a request that fails to parse leaves it zero. Frames are matched against
 * capture_counter's value when one is set, otherwise frame_number.
 */
#include "driver/capture.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/mode.h"
#include "driver/present.h"

static const int MaxCaptures = 512;
static const int DirSize = 256;
static char capture_dir[DirSize];
static int capture_frames[MaxCaptures];
static int capture_count = 0;
static int (*capture_counter)() = nullptr;
// Read as RGBA, the one form WebGL promises to read back; written as RGB.
static unsigned char capture_pixels[PictureWidth * PictureHeight * 4];
static unsigned char capture_row[PictureWidth * 3];

int set_capture_request(const char* request) {
  capture_count = 0;
  const char* colon = strrchr(request, ':');
  // The last colon splits the request, so the folder may itself hold colons: "out:30,60" gives
  // folder "out" and frames 30 and 60. An empty folder or one of 256 characters or more is
  // refused.
  if (colon == nullptr || colon == request || colon - request >= DirSize)
    return 0;
  memcpy(capture_dir, request, colon - request);
  capture_dir[colon - request] = '\0';
  const char* p = colon + 1;
  for (;;) {
    char* end = nullptr;
    const long n = strtol(p, &end, 10);
    // Refuses empty numbers ("out:30,,60"), negatives, trailing text and a 513th frame; any
    // refusal clears the whole list, so a half-read request captures nothing.
    if (end == p || n < 0 || n > 2147483647L || (*end != ',' && *end != '\0') || capture_count == MaxCaptures) {
      capture_count = 0;
      return 0;
    }
    capture_frames[capture_count++] = static_cast<int>(n);
    if (*end == '\0')
      break;
    p = end + 1;
  }
  return capture_count > 0;
}

void read_capture_request() {
  const char* request = getenv("BRAXEL_CAPTURE");
  if (request != nullptr && !set_capture_request(request))
    fprintf(stderr, "BRAXEL_CAPTURE is not DIR:FRAME,FRAME,...; nothing is captured\n");
}

void count_captures_by(int (*counter)()) { capture_counter = counter; }

static int listed(int number) {
  for (int i = 0; i < capture_count; i++)
    if (capture_frames[i] == number)
      return 1;
  return 0;
}

void capture_picture() {
  if (capture_count == 0)
    return;
  const int number = capture_counter != nullptr ? capture_counter() : frame_number;
  if (!listed(number))
    return;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, PictureWidth, PictureHeight, GL_RGBA, GL_UNSIGNED_BYTE, capture_pixels);
  char path[DirSize + 16];
  // Frame 60 in "out" becomes "out/000060.ppm"; the 16 extra bytes hold the slash, up to ten
  // digits, ".ppm" and the terminator.
  snprintf(path, sizeof path, "%s/%06d.ppm", capture_dir, number);
  FILE* f = fopen(path, "wb");
  if (f == nullptr) {
    fprintf(stderr, "Cannot write %s\n", path);
    return;
  }
  fprintf(f, "P6\n%d %d\n255\n", PictureWidth, PictureHeight);
  // GL's rows go upward; the file's go down.
  for (int y = PictureHeight - 1; y >= 0; y--) {
    const unsigned char* from = capture_pixels + y * PictureWidth * 4;
    for (int x = 0; x < PictureWidth; x++)
      for (int c = 0; c < 3; c++)
        capture_row[3 * x + c] = from[4 * x + c];
    fwrite(capture_row, 1, sizeof capture_row, f);
  }
  fclose(f);
}
