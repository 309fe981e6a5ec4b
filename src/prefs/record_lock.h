// The advisory lock under which a game or the settings tool reads
// "braxel.pref" again and writes it, so that two of them saving at the same
// moment never interleave (see docs/robustness.md, "Two games in one folder").
//
// The lock is an flock on a file of its own beside the record, named as the
// record with ".lock" after it, not on the record itself: a save replaces the
// record by renaming a new file over it, and a lock on the old file would
// guard a file that no longer has the name. The lock file is made when the
// lock is taken and removed when it is let go, so a folder at rest holds none.
#pragma once

// How long a save waits for another one before it goes on without the lock:
// a holder only reads and writes one small file, so this is a stuck program.
const int LockWaitMs = 10000;

// Takes the lock that guards path (the target when path is a symbolic link).
// Returns a handle for unlock_record, or -1 when there is no lock to take
// (a folder where no file can be made) or it stayed taken for LockWaitMs; the
// caller then saves as it would have without the lock.
int lock_record(const char* path);
// Lets go of the lock lock_record(path) took.
void unlock_record(const char* path, int handle);
