// Whole files held in memory with the path they came from, so that they can
// be written back in place. Every operation hands out the data pointer; the
// path and the length lie in front of it. Messages go to standard output.
#pragma once
#include <cstdint>

const int FilePathSize = 256;

// Reads the whole file. Returns none when it cannot be opened ("Open Error.").
// When the read fails the block holds what could be read, an empty path and a
// length of the bytes actually read.
unsigned char* load_file(const char* path);
// Creates the file filled with length zero bytes and a matching zero block.
unsigned char* create_file(int length, const char* path);
// Writes the block back to its path; 1 written, 0 failed. The file is replaced
// as a whole (temporary file, flushed, renamed over), so a failed or broken-off
// write leaves the previous file as it was.
int save_file(unsigned char* data);
int free_file(unsigned char* data);

// An in-memory block with no file behind it (saves fail with "Open Error.").
unsigned char* memory_block(int length);

int32_t file_length(const unsigned char* data);
const char* file_path(const unsigned char* data);
