#include "prefs/file_block.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

int (*file_step_hook)() = nullptr;

namespace {

// Whether the next step that changes a file fails (see file_step_hook), as
// a broken disk would.
bool step_fails() {
  if (file_step_hook == nullptr || file_step_hook() == 0)
    return false;
  errno = EIO;
  return true;
}

// Prints a failed save's message and returns 0, errno still telling why.
int save_failed(const char* message) {
  const int error = errno;
  printf("%s", message);
  errno = error;
  return 0;
}

FILE* open_for_writing(const char* path, const char* mode) {
  if (step_fails())
    return nullptr;
  return fopen(path, mode);
}

// Closes f in any case; false when the close (or the step) failed.
bool close_written(FILE* f) {
  const bool failed = step_fails();
  return fclose(f) == 0 && !failed;
}

bool rename_file(const char* from, const char* to) { return !step_fails() && rename(from, to) == 0; }

void remove_file(const char* path) {
  if (!step_fails())
    remove(path);
}

struct FileHeader {
  char path[FilePathSize];
  int32_t length;
};

// Room for a resolved path and the temporary file's suffix.
const int LongPathSize = 4096 + 16;

FileHeader* header_of(const unsigned char* data) {
  return reinterpret_cast<FileHeader*>(const_cast<unsigned char*>(data) - sizeof(FileHeader));
}

unsigned char* new_block(long length) {
  if (length < 0 || length > INT32_MAX - static_cast<long>(sizeof(FileHeader)))
    return nullptr;
  unsigned char* block = static_cast<unsigned char*>(calloc(1, sizeof(FileHeader) + length + 1));
  return block ? block + sizeof(FileHeader) : nullptr;
}

void set_path(unsigned char* data, const char* path) {
  FileHeader* h = header_of(data);
  strncpy(h->path, path, FilePathSize - 1);
  h->path[FilePathSize - 1] = '\0';
}

// Length of an open file, or -1 when it has none (a folder, a pipe).
long length_of(FILE* f) {
  if (fseek(f, 0, SEEK_END) != 0)
    return -1;
  const long length = ftell(f);
  if (fseek(f, 0, SEEK_SET) != 0)
    return -1;
  return length;
}

bool write_all(FILE* f, const unsigned char* data, int32_t length) {
  bool ok = !step_fails() && fwrite(data, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
  ok = !step_fails() && fflush(f) == 0 && ok;
#ifndef _WIN32
  ok = ok && !step_fails() && fsync(fileno(f)) == 0;
#endif
  return ok;
}

// The file a save replaces: the target of a symbolic link, so that the link
// stays a link and the file it names gets the new contents.
void real_target(const char* path, char* out, size_t size) {
  snprintf(out, size, "%s", path);
#ifndef _WIN32
  char resolved[PATH_MAX];
  if (realpath(path, resolved) != nullptr && strlen(resolved) + 8 < size)
    snprintf(out, size, "%s", resolved);
#endif
}

// The temporary file a save writes before it takes the file's place.
void temp_name_beside(const char* path, char* out, size_t size) { snprintf(out, size, "%s.new", path); }

// Puts the finished temporary file in the place of target without a moment
// in which neither exists.
bool replace_file(const char* temp, const char* target) {
#ifdef _WIN32
  return !step_fails() && MoveFileExA(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return rename_file(temp, target);
#endif
}

// Writes the whole block over the file itself; for a folder where no
// temporary file can be made.
int save_in_place(const char* path, const unsigned char* data, int32_t length) {
  FILE* f = open_for_writing(path, "wb");
  if (f == nullptr)
    return save_failed("Open Error.\r\n");
  const bool written = write_all(f, data, length);
  const int error = errno;
  const bool closed = close_written(f);
  if (!written) {
    errno = error;
    return save_failed("Write Error.\r\n");
  }
  if (!closed)
    return save_failed("Write Error.\r\n");
  printf("Write Succeed.\r\n");
  return 1;
}

// Whether anything, even a dangling link, has this name.
bool name_taken(const char* path) {
  struct stat st;
#ifdef _WIN32
  return stat(path, &st) == 0 || errno != ENOENT;
#else
  return lstat(path, &st) == 0 || errno != ENOENT;
#endif
}

}  // namespace

unsigned char* load_file(const char* path) {
  FILE* f = fopen(path, "rb");
  if (f == nullptr) {
    printf("Open Error.\r\n");
    return nullptr;
  }
  const long length = length_of(f);
  unsigned char* data = new_block(length);
  size_t got = 0;
  if (data == nullptr) {
    // Too large to hold (or no length at all): read nothing.
    data = new_block(0);
  } else if (length > 0) {
    got = fread(data, 1, static_cast<size_t>(length), f);
  }
  if (data == nullptr) {
    fclose(f);
    printf("Read Error.\r\n");
    return nullptr;
  }
  if (length > 0 && got == static_cast<size_t>(length)) {
    printf("Read Succeed.\r\n");
    set_path(data, path);
    header_of(data)->length = static_cast<int32_t>(length);
  } else {
    // An empty file counts as a failed read too: there is nothing to use.
    printf("Read Error.\r\n");
    header_of(data)->length = static_cast<int32_t>(got);
  }
  fclose(f);
  return data;
}

unsigned char* create_file(int length, const char* path) {
  // The file itself appears only at the first save, whole (see save_file):
  // a kill before that leaves no file rather than one of zeros. The zeros
  // go to the temporary file beside it, to learn that the folder and the
  // disk take them, and it is removed again.
  char temp[LongPathSize + 8];
  temp_name_beside(path, temp, sizeof temp);
  remove_file(temp);
  FILE* f = open_for_writing(temp, "wb");
  if (f == nullptr) {
    printf("Open Error.\r\n");
    return nullptr;
  }
  unsigned char* data = new_block(length);
  bool ok = data != nullptr && write_all(f, data, length);
  ok = close_written(f) && ok;
  remove_file(temp);
  if (data == nullptr) {
    printf("Create Error.\r\n");
    return nullptr;
  }
  if (ok) {
    printf("CrF Succeed.\r\n");
    set_path(data, path);
    header_of(data)->length = length;
  } else {
    printf("Create Error.\r\n");
  }
  return data;
}

unsigned char* memory_block(int length) {
  unsigned char* data = new_block(length);
  if (data != nullptr)
    header_of(data)->length = length;
  return data;
}

int save_file(unsigned char* data) {
  const FileHeader* h = header_of(data);
  if (h->path[0] == '\0') {
    errno = ENOENT;
    return save_failed("Open Error.\r\n");
  }
  char target[LongPathSize];
  real_target(h->path, target, sizeof target);
  // A file the player may not write is left alone, as a plain write would.
  struct stat old_stat;
  const bool existed = stat(target, &old_stat) == 0;
  if (existed) {
    FILE* probe = fopen(target, "r+b");
    if (probe == nullptr)
      return save_failed("Open Error.\r\n");
    fclose(probe);
  }
  char temp[LongPathSize + 8];
  temp_name_beside(target, temp, sizeof temp);
  remove_file(temp);  // a stale one, or a link someone left in its place
  FILE* f = open_for_writing(temp, "wb");
  if (f == nullptr && !existed)  // a new file appears whole or not at all, never written in place
    return save_failed("Open Error.\r\n");
  if (f == nullptr)
    return save_in_place(target, data, h->length);
#ifndef _WIN32
  if (existed)
    (void)fchmod(fileno(f), old_stat.st_mode & 07777);
#endif
  bool ok = write_all(f, data, h->length);
  ok = close_written(f) && ok;
  ok = ok && replace_file(temp, target);
  if (!ok) {
    const int error = errno;
    remove_file(temp);
    errno = error;
    return save_failed("Write Error.\r\n");
  }
  printf("Write Succeed.\r\n");
  return 1;
}

int write_whole_file(const char* path, const unsigned char* data, int32_t length) {
  char temp[LongPathSize + 8];
  temp_name_beside(path, temp, sizeof temp);
  remove_file(temp);
  FILE* f = open_for_writing(temp, "wb");
  if (f == nullptr)
    return 0;
  bool ok = write_all(f, data, length);
  ok = close_written(f) && ok;
  ok = ok && replace_file(temp, path);
  if (!ok) {
    const int error = errno;
    remove_file(temp);
    errno = error;
  }
  return ok ? 1 : 0;
}

int free_file(unsigned char* data) {
  if (data != nullptr)
    free(data - sizeof(FileHeader));
  return 1;
}

int32_t file_length(const unsigned char* data) { return header_of(data)->length; }

const char* file_path(const unsigned char* data) { return header_of(data)->path; }

int file_present(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 || errno != ENOENT ? 1 : 0;
}

int keep_file_aside(const char* path, char* aside, int size) {
  for (int n = 0; n < 100; n++) {
    if (n == 0)
      snprintf(aside, static_cast<size_t>(size), "%s.damaged", path);
    else
      snprintf(aside, static_cast<size_t>(size), "%s.damaged%d", path, n);
    if (name_taken(aside))
      continue;
    return rename_file(path, aside) ? 1 : 0;
  }
  return 0;
}
