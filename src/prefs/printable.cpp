#include "prefs/printable.h"

#include <cstdio>
#include <cstring>

int printable_byte(unsigned char c, char* out) {
  if (c < 0x20 || c == 0x7f)
    return snprintf(out, PrintableByteSize, "\\x%02x", c);
  out[0] = static_cast<char>(c);
  out[1] = '\0';
  return 1;
}

void printable_text(const unsigned char* text, size_t n, char* out, size_t size) {
  const size_t Mark = 3;  // "..."
  if (size == 0)
    return;
  char one[PrintableByteSize];
  size_t whole = 0;
  for (size_t i = 0; i < n; i++)
    whole += static_cast<size_t>(printable_byte(text[i], one));
  // A text that fits is quoted whole; else as many bytes as leave room for
  // the mark after them.
  const size_t keep_mark = whole < size ? 0 : Mark;
  size_t used = 0;
  out[0] = '\0';
  for (size_t i = 0; i < n; i++) {
    const size_t k = static_cast<size_t>(printable_byte(text[i], one));
    if (used + k + keep_mark >= size) {
      if (used + Mark < size)
        memcpy(out + used, "...", Mark + 1);
      return;
    }
    memcpy(out + used, one, k + 1);
    used += k;
  }
}
