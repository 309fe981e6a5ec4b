#include "prefs/file_block.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

struct FileHeader {
  char path[FilePathSize];
  int32_t length;
};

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

}  // namespace

unsigned char* load_file(const char* path) {
  FILE* f = fopen(path, "rb");
  if (f == nullptr) {
    printf("Open Error.\r\n");
    return nullptr;
  }
  long length = length_of(f);
  unsigned char* data = new_block(length < 0 ? 0 : length);
  if (data == nullptr)
    data = new_block(0);
  if (data == nullptr) {
    fclose(f);
    printf("Read Error.\r\n");
    return nullptr;
  }
  const size_t got = length > 0 ? fread(data, 1, static_cast<size_t>(length), f) : 0;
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
  FILE* f = fopen(path, "wb+");
  if (f == nullptr) {
    printf("Open Error.\r\n");
    return nullptr;
  }
  unsigned char* data = new_block(length);
  if (data == nullptr) {
    fclose(f);
    printf("Create Error.\r\n");
    return nullptr;
  }
  if (fwrite(data, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length) && fflush(f) == 0) {
    printf("CrF Succeed.\r\n");
    set_path(data, path);
    header_of(data)->length = length;
  } else {
    printf("Create Error.\r\n");
  }
  fclose(f);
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
  char temp[FilePathSize + 8];
  if (h->path[0] == '\0') {
    printf("Open Error.\r\n");
    return 0;
  }
  snprintf(temp, sizeof temp, "%s.new", h->path);
  FILE* f = fopen(temp, "wb");
  if (f == nullptr) {
    printf("Open Error.\r\n");
    return 0;
  }
  bool ok = fwrite(data, 1, static_cast<size_t>(h->length), f) == static_cast<size_t>(h->length);
  ok = fflush(f) == 0 && ok;
#ifndef _WIN32
  ok = ok && fsync(fileno(f)) == 0;
#endif
  ok = fclose(f) == 0 && ok;
#ifdef _WIN32
  if (ok)
    remove(h->path);
#endif
  ok = ok && rename(temp, h->path) == 0;
  if (!ok) {
    remove(temp);
    printf("Write Error.\r\n");
    return 0;
  }
  printf("Write Succeed.\r\n");
  return 1;
}

int free_file(unsigned char* data) {
  if (data != nullptr)
    free(data - sizeof(FileHeader));
  return 1;
}

int32_t file_length(const unsigned char* data) { return header_of(data)->length; }

const char* file_path(const unsigned char* data) { return header_of(data)->path; }
