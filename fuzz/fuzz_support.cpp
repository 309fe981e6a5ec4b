/*
 * Gives each fuzz input an emptied working folder of its own, plus whole-file byte helpers and the
 * stop on a broken rule. working_folder makes the folder once per process, under TMPDIR, /dev/shm
 * or /tmp, and has it deleted at exit. Each WorkFolder empties that folder, changes into it, and
 * its destructor returns to the folder held open at construction.
 */
#include "fuzz_support.h"

#include <dirent.h>
#include <sanitizer/common_interface_defs.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Empty until working_folder first runs; afterwards the mkdtemp path, kept for the whole process.
std::string folder;

// Deletes everything beneath path depth first but keeps path itself; lstat makes a symlink to a
// folder be unlinked rather than followed, and a path that cannot be opened leaves nothing done.
void remove_tree(const std::string& path) {
  DIR* d = opendir(path.c_str());
  if (d == nullptr)
    return;
  while (dirent* e = readdir(d)) {
    if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
      continue;
    const std::string inner = path + "/" + e->d_name;
    struct stat st;
    if (lstat(inner.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      remove_tree(inner);
      rmdir(inner.c_str());
    } else {
      unlink(inner.c_str());
    }
  }
  closedir(d);
}

void remove_folder() {
  remove_tree(folder);
  rmdir(folder.c_str());
}

const std::string& working_folder() {
  if (folder.empty()) {
    struct stat st;
    // TMPDIR, when set, wins over both; /dev/shm is taken only when it exists as a folder.
    const char* base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    if (const char* tmp = getenv("TMPDIR"))
      base = tmp;
    std::string name = std::string(base) + "/braxel-fuzz-XXXXXX";
    if (mkdtemp(&name[0]) == nullptr) {
      perror("braxel fuzz: working folder");
      abort();
    }
    folder = name;
    // Registered once only, since folder is no longer empty on later calls.
    atexit(remove_folder);
  }
  return folder;
}

}  // namespace

WorkFolder::WorkFolder() {
  const std::string& path = working_folder();
  // Opened before the chdir so that the destructor can fchdir back to the starting folder.
  back_ = open(".", O_RDONLY | O_DIRECTORY);
  // Emptied on every input so that files an earlier input left cannot change this one's run.
  remove_tree(path);
  if (back_ < 0 || chdir(path.c_str()) != 0) {
    perror("braxel fuzz: into the working folder");
    abort();
  }
}

WorkFolder::~WorkFolder() {
  if (fchdir(back_) != 0)
    perror("braxel fuzz: back from the working folder");
  close(back_);
}

void write_bytes(const char* path, const uint8_t* data, size_t size) {
  FILE* f = fopen(path, "wb");
  if (f == nullptr || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
    perror(path);
    abort();
  }
}

std::string read_bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void broken_rule(const char* file, int line, const char* rule) {
  // Said where the sanitizers report, which stays open when libFuzzer closes
  // the target's standard error (-close_fd_mask).
  char summary[512];
  snprintf(summary, sizeof summary, "broken rule %s at %s:%d", rule, file, line);
  __sanitizer_report_error_summary(summary);
  abort();
}
