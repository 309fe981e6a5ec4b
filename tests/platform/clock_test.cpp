// The clock and the text helpers: ticks of 17 ms, zero-padded digits within
// nine places, the date as YY/MM/DD, and random numbers that repeat from a
// fixed start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"

TEST(Ticks, StepEvery17Milliseconds) {
  const struct { unsigned ms; int tick; } cases[] = {
      {0, 0}, {16, 0}, {17, 1}, {33, 1}, {34, 2}, {0xFFFFFFFFu, 252645135},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ticks_from_ms(c.ms), c.tick) << c.ms << " ms";
}

TEST(DigitsText, KeepsTheLowestDigitsZeroPadded) {
  const struct { int value; int n; const char* text; } cases[] = {
      {0, 8, "00000000"}, {123, 5, "00123"}, {123, 2, "23"},     {7, 3, "007"},
      {99, 2, "99"},      {2147483647, 9, "E47483647"},            {1000000000, 9, ":00000000"},
      {-5, 3, "000"},     {12, 0, ""},
  };
  for (const auto& c : cases) {
    char out[16];
    memset(out, '#', sizeof out);
    digits_text(c.value, out, c.n);
    EXPECT_STREQ(out, c.text) << c.value << " in " << c.n;
  }
}

TEST(DigitsText, NeverWritesPastNineDigitsAndTheNul) {
  char out[16];
  memset(out, '#', sizeof out);
  // Asking for 30 places still writes 9 digits and the terminator at out[9]; out[10] keeps its
  // fill.
  digits_text(42, out, 30);
  EXPECT_STREQ(out, "000000042");
  EXPECT_EQ(out[10], '#');
}

TEST(ClockText, WritesTwoDigitYearMonthDay) {
  struct tm date = {};
  date.tm_year = 100;  // 2000
  // Months are zero-based, so 0 prints as 01.
  date.tm_mon = 0;
  date.tm_mday = 1;
  char out[16];
  memset(out, '#', sizeof out);
  date_text(&date, out);
  EXPECT_STREQ(out, "00/01/01");
  date.tm_year = 105;
  date.tm_mon = 2;
  date.tm_mday = 9;
  date_text(&date, out);
  EXPECT_STREQ(out, "05/03/09");
  // The current date has the same eight-character shape.
  clock_text(out);
  EXPECT_EQ(strlen(out), 8u);
  EXPECT_EQ(out[2], '/');
  EXPECT_EQ(out[5], '/');
}

TEST(RandomSigned, RepeatsFromAFixedStartWithinItsRange) {
  reset_random();
  int first[32];
  for (int& v : first)
    v = random_signed();
  reset_random();
  for (int v : first)
    EXPECT_EQ(random_signed(), v);
  // The classic generator's first draws from seed 1.
  reset_random();
  EXPECT_EQ(c_rand(), 16838);
  EXPECT_EQ(c_rand(), 5758);
  EXPECT_EQ(c_rand(), 10113);
  int low = 0, high = 0;
  reset_random();
  // Across 200000 draws the values stay within -16383..16384, and both ends are reached.
  for (int i = 0; i < 200000; i++) {
    const int v = random_signed();
    ASSERT_GE(v, -16383);
    ASSERT_LE(v, 16384);
    low += v == -16383;
    high += v == 16384;
  }
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
}
