// Pictures of listed frames: what the file holds is what GL drew, top row
// first; frames not listed and malformed requests write nothing.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "driver/capture.h"
#include "driver/mode.h"
#include "gl_window.h"
#include "temp_dir.h"

class CaptureTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    char name[] = "/tmp/braxel-capture-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir = name;
  }
  void TearDown() override {
    set_capture_request("");
    count_captures_by(nullptr);
    std::filesystem::remove_all(dir);
  }
  std::string dir;

  // Red over the upper half, blue over the lower, then a capture of frame n.
  void draw_and_capture(int n) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 240, 640, 240);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    frame_number = n;
    capture_picture();
  }
};

static int ticks() { return 77; }

TEST_F(CaptureTest, ListedFramesAreWrittenTopRowFirst) {
  ASSERT_EQ(set_capture_request((dir + ":3,9").c_str()), 1);
  draw_and_capture(3);
  draw_and_capture(4);
  const std::string bytes = read_file_bytes(dir + "/000003.ppm");
  const std::string header = "P6\n640 480\n255\n";
  ASSERT_EQ(bytes.size(), header.size() + 640 * 480 * 3);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  const unsigned char* first = reinterpret_cast<const unsigned char*>(bytes.data()) + header.size();
  const unsigned char* last = first + 640 * 479 * 3;
  EXPECT_EQ(first[0], 255);
  EXPECT_EQ(first[2], 0);
  EXPECT_EQ(last[0], 0);
  EXPECT_EQ(last[2], 255);
  struct stat st;
  EXPECT_NE(stat((dir + "/000004.ppm").c_str(), &st), 0) << "frame 4 is not listed";
}

TEST_F(CaptureTest, AGivenCounterNumbersThePictures) {
  ASSERT_EQ(set_capture_request((dir + ":77").c_str()), 1);
  count_captures_by(ticks);
  draw_and_capture(5);
  EXPECT_FALSE(read_file_bytes(dir + "/000077.ppm").empty());
}

// A game started without BRAXEL_CAPTURE captures no frame, the first one
// included, and says nothing about it. (Its folder would be "": the picture
// would go to the root.)
TEST_F(CaptureTest, WithoutARequestNoFrameIsCaptured) {
  const char* const root_picture = "/000000.ppm";
  struct stat before = {}, after = {};
  const bool existed = stat(root_picture, &before) == 0;
  testing::internal::CaptureStderr();
  for (int n : {0, 1, 2})
    draw_and_capture(n);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const bool exists = stat(root_picture, &after) == 0;
  EXPECT_EQ(exists, existed) << "a picture was written to the root";
  if (exists && existed) {
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "a picture was written to the root";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "a picture was written to the root";
  }
  if (exists && !existed)
    unlink(root_picture);
}

TEST_F(CaptureTest, MalformedRequestsCaptureNothing) {
  const char* const bad[] = {"", "frames", ":5", "dir:", "dir:5,", "dir:5x", "dir:-3", "dir:,5", "dir:5,,6",
                             "dir:5x6", "dir:5;6", "dir:5 6"};
  for (const char* request : bad)
    EXPECT_EQ(set_capture_request(request), 0) << request;
}
