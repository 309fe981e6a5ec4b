/*
 * Reads input files with a size cap and stages outputs so they change together. plan_output
 * creates a temporary file beside each target and records it in an OutputSet, and write_output
 * fills that file. commit_outputs renames each temporary over its target, or skips a target that
 * already holds the same bytes, and discard_outputs deletes what is left. Callers commit only
 * after every write succeeded and discard otherwise.
 */
#include "stage_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string reason(int err) { return std::strerror(err); }

// Reads at most most + 1 bytes: enough to tell that a file is too large
// without reading an endless one (a device, a growing file) to its end.
int read_bounded(FILE* f, size_t most, std::string* bytes) {
  bytes->clear();
  char buf[65536];
  while (bytes->size() <= most) {
    // Never asks for more than brings the total to most + 1; e.g. with most 10 and 8 bytes read,
    // it asks for 3.
    const size_t want = std::min(sizeof buf, most + 1 - bytes->size());
    const size_t got = std::fread(buf, 1, want, f);
    bytes->append(buf, got);
    // A short read means end of file or an error, and only an error fails.
    if (got < want) return !std::ferror(f);
  }
  return 1;
}

// Whether the file at path holds exactly bytes.
bool holds(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string old;
  // Reading one byte past bytes.size() tells a longer file from an equal one.
  const int ok = read_bounded(f, bytes.size(), &old);
  std::fclose(f);
  return ok && old == bytes;
}

// The file a new output replaces: the target of a link, so that the link stays.
std::string resolved(const std::string& path) {
  char real[PATH_MAX];
  struct stat st;
  // realpath is used only for a symbolic link, so the rename replaces the linked file and the link
  // stays.
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(path.c_str(), real)) return real;
  return path;
}

}  // namespace

int read_whole_file(const std::string& path, std::string* bytes, std::string* error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = "cannot be read: " + reason(errno);
    return 0;
  }
  const int ok = read_bounded(f, MostFileBytes, bytes);
  const int err = errno;
  std::fclose(f);
  if (!ok) {
    *error = "cannot be read: " + reason(err);
    return 0;
  }
  if (bytes->size() > MostFileBytes) {
    *error = "holds more than " + std::to_string(MostFileBytes) + " bytes, far more than any stage tool reads";
    bytes->clear();
    return 0;
  }
  return 1;
}

std::string plan_output(OutputSet* set, const std::string& what, const std::string& path, std::string* error) {
  const std::string target = resolved(path);
  struct stat st;
  // A missing target is accepted; an existing directory or device is refused before anything is
  // created.
  if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *error = "the " + what + " " + path + " is not a regular file";
    return "";
  }
  const std::string temp = target + ".new";
  // Creating the empty temporary file here shows that the folder is writable before any output is
  // put in place.
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    *error = "cannot write the " + what + " " + path + ": " + reason(errno);
    return "";
  }
  std::fclose(f);
  set->outputs.push_back(Output{what, target, temp});
  return temp;
}

int write_output(OutputSet* set, const std::string& what, const std::string& path, const std::string& bytes,
                 std::string* error) {
  const std::string temp = plan_output(set, what, path, error);
  if (temp.empty()) return 0;
  FILE* f = std::fopen(temp.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int err = errno;
  // A failing fclose can lose buffered data, so it counts as an error unless the write already
  // failed.
  if (f && std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) *error = "cannot write the " + what + " " + path + ": " + reason(err);
  return ok;
}

int commit_outputs(OutputSet* set, std::string* error) {
  int ok = 1;
  for (const Output& o : set->outputs) {
    if (!ok) break;
    std::string bytes;
    std::string unused;
    // Only a proven match skips the rename; an unreadable temporary file is still renamed.
    if (read_whole_file(o.temp, &bytes, &unused) && holds(o.target, bytes)) continue;
    // The loop stops at the first failure, and outputs already renamed stay in place.
    if (std::rename(o.temp.c_str(), o.target.c_str()) != 0) {
      *error = "cannot put the " + o.what + " " + o.target + " in place: " + reason(errno);
      ok = 0;
    }
  }
  discard_outputs(set);
  return ok;
}

void discard_outputs(OutputSet* set) {
  for (const Output& o : set->outputs) std::remove(o.temp.c_str());
  set->outputs.clear();
}

int standard_output_ok(const char* program) {
  // Cleared so that a failure which sets no errno prints no stale reason.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return 1;
  const int err = errno;
  std::fprintf(stderr, "%s: cannot write standard output%s%s\n", program, err ? ": " : "", err ? reason(err).c_str() : "");
  return 0;
}
