/*
 * Points fd 1 at an unlinked temporary file until finish() restores it and reads the file back;
 * later calls and the destructor return the kept text.
 */
#include "capture_stdout.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

StdoutCapture::StdoutCapture() {
  fflush(stdout);
  char tmpl[] = "/tmp/braxel-stdout-XXXXXX";
  file_fd_ = mkstemp(tmpl);
  if (file_fd_ < 0)
    return;
  unlink(tmpl);
  saved_fd_ = dup(1);
  dup2(file_fd_, 1);
}

StdoutCapture::~StdoutCapture() { finish(); }

std::string StdoutCapture::finish() {
  if (saved_fd_ < 0)
    return text_;
  // Flushing before the switch keeps buffered stdio text inside the capture.
  fflush(stdout);
  dup2(saved_fd_, 1);
  close(saved_fd_);
  saved_fd_ = -1;
  lseek(file_fd_, 0, SEEK_SET);
  char buf[4096];
  ssize_t n;
  while ((n = read(file_fd_, buf, sizeof buf)) > 0)
    text_.append(buf, static_cast<size_t>(n));
  close(file_fd_);
  file_fd_ = -1;
  return text_;
}
