/*
 * Prints the dialogue's Shift-JIS text, converting it through iconv to the terminal's character
 * set when one was chosen. The converter is state shared by the whole file. console_open sets it
 * only when stdout is a terminal whose locale codeset is known and not a Shift-JIS name.
 * console_print uses it when it is set, and console_close releases it, so console_open has to run
 * before any printing and console_close after the last.
 */
#include "console.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// No conversion when this is (iconv_t)-1.
iconv_t to_terminal = reinterpret_cast<iconv_t>(-1);

// Names under which C libraries report a Shift-JIS character set.
static const char* const shift_jis_names[] = {
  "SHIFT_JIS",
  "SHIFT-JIS",
  "SJIS",
  "CP932",
  "WINDOWS-31J",
  "MS_KANJI",
  "IBM-943",
};

bool is_shift_jis(const char* codeset) {
  for (const char* name : shift_jis_names)
    if (strcasecmp(codeset, name) == 0)
      return true;
  return false;
}

// Bytes of the Shift-JIS character starting with c.
size_t char_length(unsigned char c) {
  // Bytes 0x81 to 0x9F and 0xE0 to 0xFC lead a two-byte character; for example 0x83 gives 2, and
  // 0x41 gives 1.
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
}

void write_converted(const char* text, size_t length) {
  char out[2048];
  char* in = const_cast<char*>(text);
  size_t in_left = length;
  while (in_left > 0) {
    char* o = out;
    size_t out_left = sizeof out;
    // E2BIG only means the 2048-byte buffer filled up: what was converted is written and the loop
    // goes on. Any other failure skips one character instead.
    if (iconv(to_terminal, &in, &in_left, &o, &out_left) == static_cast<size_t>(-1) && errno != E2BIG) {
      // A character the terminal cannot show (or a broken one): mark it and go on.
      fwrite(out, 1, static_cast<size_t>(o - out), stdout);
      const size_t skip = char_length(static_cast<unsigned char>(*in));
      // The skip never passes the end, so a lead byte at the end of the text uses up only the
      // bytes that remain.
      const size_t step = skip < in_left ? skip : in_left;
      in += step;
      in_left -= step;
      fputc('?', stdout);
      continue;
    }
    fwrite(out, 1, static_cast<size_t>(o - out), stdout);
  }
  char* o = out;
  size_t out_left = sizeof out;
  // A call with no input writes any closing shift sequence the target set needs.
  iconv(to_terminal, nullptr, nullptr, &o, &out_left);
  fwrite(out, 1, static_cast<size_t>(o - out), stdout);
}

}  // namespace

void console_open() {
  if (!isatty(STDOUT_FILENO))
    return;
  if (setlocale(LC_CTYPE, "") == nullptr)
    return;
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || codeset[0] == '\0' || is_shift_jis(codeset))
    return;
  char target[64];
  // TRANSLIT asks iconv to replace characters the terminal cannot show with near equivalents
  // before it fails on them.
  snprintf(target, sizeof target, "%s//TRANSLIT", codeset);
  to_terminal = iconv_open(target, "CP932");
}

void console_close() {
  if (to_terminal != reinterpret_cast<iconv_t>(-1))
    iconv_close(to_terminal);
  to_terminal = reinterpret_cast<iconv_t>(-1);
}

void console_print(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0)
    return;
  // Text that does not fit is cut to the 1023 bytes vsnprintf stored.
  if (length >= static_cast<int>(sizeof text))
    length = static_cast<int>(sizeof text) - 1;
  if (to_terminal == reinterpret_cast<iconv_t>(-1))
    fwrite(text, 1, static_cast<size_t>(length), stdout);
  else
    write_converted(text, static_cast<size_t>(length));
}
