// Each test runs in a fresh, empty temporary working folder that is removed
// afterwards; path() names it.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& path() const { return dir_; }

 private:
  std::string dir_;
  std::string old_cwd_;
};

// Whole file as bytes; empty when it cannot be read.
std::string read_file_bytes(const std::string& path);
// Writes bytes to a file, replacing it; true on success.
bool write_file_bytes(const std::string& path, const std::string& bytes);

// How many files the process has open.
int open_files();
// The 32-bit word at offset in a file's bytes, in the machine's own order (as
// braxel.pref holds its numbers), read and replaced.
int32_t word_at(const std::string& bytes, size_t offset);
void set_word(std::string& bytes, size_t offset, int32_t value);
// A braxel.pref with the default keys (up, left, right, down, z, x, left
// shift, space) and options (music on, detail 3, frame skip 2, no smoothing),
// the coin count, the top score and the check word given; the rest zero.
std::string default_record(int32_t coins, int32_t top_score, int32_t check_word);
