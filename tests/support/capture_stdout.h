// Captures the bytes written to standard output (C stdio and fd 1) between
// construction and finish().
#pragma once
#include <string>

class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  std::string finish();

 private:
  int saved_fd_ = -1;
  int file_fd_ = -1;
  std::string text_;
};
