/*
 * Gives each TempDirTest its own new working folder, and reads, writes and patches file bytes.
 * SetUp creates and enters the folder; TearDown goes back to the saved folder before removing this
 * one.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

void TempDirTest::SetUp() {
  char cwd[4096];
  // A failed assertion returns early and leaves old_cwd_ or dir_ empty. TearDown checks both, so
  // it changes or removes nothing that was never set.
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  old_cwd_ = cwd;
  char tmpl[] = "/tmp/braxel-test-XXXXXX";
  // mkdtemp fills in the XXXXXX of tmpl in place, so tmpl then names the created folder.
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir_ = tmpl;
  ASSERT_EQ(chdir(dir_.c_str()), 0);
}

void TempDirTest::TearDown() {
  if (!old_cwd_.empty())
    (void)!chdir(old_cwd_.c_str());
  std::error_code ec;
  if (!dir_.empty())
    std::filesystem::remove_all(dir_, ec);
}

std::string read_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

int32_t word_at(const std::string& bytes, size_t offset) {
  int32_t value = 0;
  memcpy(&value, &bytes[offset], 4);
  return value;
}

void set_word(std::string& bytes, size_t offset, int32_t value) { memcpy(&bytes[offset], &value, 4); }

std::string default_record(int32_t coins, int32_t top_score, int32_t check_word) {
  // Keys fill words 0 to 7, and options start at byte 1536, so option 2 sits at 1536 + 8 = 1544.
  std::string bytes(2536, '\0');
  const int32_t keys[8] = {273, 276, 275, 274, 122, 120, 304, 32};
  for (int i = 0; i < 8; i++)
    set_word(bytes, 4 * i, keys[i]);
  const int32_t options[4] = {1, 3, 2, 0};
  for (int i = 0; i < 4; i++)
    set_word(bytes, 1536 + 4 * i, options[i]);
  set_word(bytes, 1568, coins);
  set_word(bytes, 1572, top_score);
  set_word(bytes, 1932, check_word);
  return bytes;
}

int open_files() {
  int n = 0;
  // The count includes the descriptor the iterator itself holds open on /proc/self/fd.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    n++;
  return n;
}
