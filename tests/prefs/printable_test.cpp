// Text from a file as a message quotes it: control bytes as \xNN, and what
// does not fit cut and marked "...".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prefs/printable.h"

TEST(PrintableText, QuotesControlBytesAndCutsWhatDoesNotFit) {
  const struct {
    const char* text;
    size_t size;
    const char* quoted;
  } cases[] = {
      {"abcd", 5, "abcd"},          // fits to the last byte: no room kept for a mark
      {"abcd", 7, "abcd"},
      {"abcde", 5, "a..."},         // one too many: cut where the mark fits
      {"abcde", 4, "..."},
      {"abcde", 3, ""},             // not even the mark fits
      {"a\nb\x1b", 20, "a\\x0ab\\x1b"},
      {"a\x7f", 6, "a\\x7f"},
      {"a\x7f", 5, "a..."},         // a quoted byte is cut whole, never in half
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    char out[32];
    memset(out, '#', sizeof out);
    printable_text(reinterpret_cast<const unsigned char*>(c.text), strlen(c.text), out, c.size);
    EXPECT_EQ(std::string(out), c.quoted) << c.text << " in " << c.size;
    EXPECT_LT(strlen(out), c.size) << c.text << " in " << c.size;
  }
}
