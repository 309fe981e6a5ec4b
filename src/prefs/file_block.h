// Whole files held in memory with the path they came from, so that they can
// be written back in place. Every operation hands out the data pointer; the
// path and the length lie in front of it. Messages go to standard output.
#pragma once
#include <cstdint>

const int FilePathSize = 256;

// Reads the whole file. Returns none when it cannot be opened ("Open Error.").
// When the read fails ("Read Error.": empty, unreadable, or too large to hold)
// the block has an empty path and the length of the bytes actually read.
unsigned char* load_file(const char* path);
// A zero block of length bytes for a new file at path, which appears only at
// the first save_file, whole. "CrF Succeed." when a file of that length can
// be written beside it; none and "Open Error." when nothing can be created
// there; "Create Error." (a block with no path) when the zeros cannot be
// written.
unsigned char* create_file(int length, const char* path);
// Writes the block back to its path; 1 written, 0 failed (errno tells why;
// ENOENT for a block with no file behind it). The file is replaced
// as a whole (temporary file beside it, flushed, renamed over), so a failed or
// broken-off write leaves the previous file as it was. A file the player may
// not write is left alone ("Open Error."); a symbolic link stays a link to the
// renewed file; the permission bits are kept. Where no temporary file can be
// made beside it, an existing file is written over in place; a new one is
// not written ("Open Error.").
int save_file(unsigned char* data);
// The same for bytes of the caller's, without a message: 1 written, 0 not
// (errno tells why); a new file appears whole or not at all.
int write_whole_file(const char* path, const unsigned char* data, int32_t length);
int free_file(unsigned char* data);

// An in-memory block with no file behind it (saves fail with "Open Error.").
unsigned char* memory_block(int length);

int32_t file_length(const unsigned char* data);
const char* file_path(const unsigned char* data);

// 1 when something has this name, also a file that cannot be opened.
int file_present(const char* path);

// Renames a damaged file to the first free name of path.damaged,
// path.damaged1, ... path.damaged99, so that one kept earlier is never
// replaced. 1 done (aside holds the new name), 0 not.
int keep_file_aside(const char* path, char* aside, int size);

// Test seam: when set, called before every step that creates, writes, syncs,
// closes, renames or removes a file; a nonzero result makes that step fail
// as a full or broken disk would. A test that ends the process in it sees
// what a kill at that moment leaves behind.
extern int (*file_step_hook)();
