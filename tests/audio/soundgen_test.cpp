// The generator gives the same bytes on every run: its quick mode (all
// effects and one short piece in each music format) is run twice and the
// two folders compared.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio_files.h"
#include "temp_dir.h"

namespace {

class Soundgen : public TempDirTest {};

int run_quick(const std::string& dir, int jobs) {
  std::string cmd = std::string("mkdir -p ") + dir + " && '" SOUNDGEN_PATH "' --out " + dir +
                    " --soundfont '" BRAXEL_SOUNDFONT_PATH "' --quick --jobs " + std::to_string(jobs) + " > /dev/null";
  return std::system(cmd.c_str());
}

TEST_F(Soundgen, TwoRunsWriteIdenticalFiles) {
  ASSERT_EQ(run_quick("a", 2), 0);
  ASSERT_EQ(run_quick("b", 1), 0);
  std::vector<std::string> names = {"quick.ogg", "quick.mp3", "quick.mid"};
  for (int id = 0; id < 31; ++id) names.push_back("s" + std::to_string(1000 + id) + ".aif");
  for (const std::string& n : names) {
    std::vector<unsigned char> a = read_bytes("a/" + n), b = read_bytes("b/" + n);
    ASSERT_FALSE(a.empty()) << n;
    EXPECT_EQ(a, b) << n << " differs between runs";
  }
}

TEST_F(Soundgen, RejectsAMissingSoundFont) {
  std::string cmd = "'" SOUNDGEN_PATH "' --out c --soundfont does-not-exist.sf2 --quick > /dev/null 2>&1";
  EXPECT_NE(std::system(("mkdir -p c && " + cmd).c_str()), 0);
}

}  // namespace
