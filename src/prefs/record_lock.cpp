#include "prefs/record_lock.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const int LockNameSize = PATH_MAX + 8;
const int PollMs = 10;

void lock_name_of(const char* path, char* out, size_t size) {
#ifndef _WIN32
  char resolved[PATH_MAX];
  if (realpath(path, resolved) != nullptr)
    path = resolved;
#endif
  snprintf(out, size, "%s.lock", path);
}

#ifndef _WIN32
// Whether fd is still the file of that name: a holder removes the lock file
// as it lets go, and whoever waited on the removed file must take the lock
// again on the one the name holds now.
bool still_named(int fd, const char* name) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && stat(name, &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}
#endif

}  // namespace

int lock_record(const char* path) {
#ifdef _WIN32
  (void)path;
  return -1;
#else
  char name[LockNameSize];
  lock_name_of(path, name, sizeof name);
  for (int waited = 0; waited <= LockWaitMs; waited += PollMs) {
    const int fd = open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
      return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, name))
      return fd;
    close(fd);
    usleep(PollMs * 1000);
  }
  fprintf(stderr, "%s is still held by another program after %d seconds; saving without it.\n", name,
          LockWaitMs / 1000);
  return -1;
#endif
}

void unlock_record(const char* path, int handle) {
#ifndef _WIN32
  if (handle < 0)
    return;
  // Removed while still held, so that no one takes a lock on it after this.
  char name[LockNameSize];
  lock_name_of(path, name, sizeof name);
  if (still_named(handle, name))
    unlink(name);
  close(handle);
#else
  (void)path;
  (void)handle;
#endif
}
