// The game's own sine, cosine and arc tangent: correctly rounded where the
// desktop's C library is not, and otherwise the C library's bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/trig.h"
#include "render/trig_sweep.h"

namespace {

uint64_t bits(double v) {
  uint64_t b;
  memcpy(&b, &v, sizeof b);
  return b;
}

// Units in the last place between a and b (same sign).
uint64_t units_apart(double a, double b) {
  const uint64_t x = bits(a);
  const uint64_t y = bits(b);
  return x > y ? x - y : y - x;
}

enum Function { Sin, Cos, Atan, Atan2OfMinus03 };

double own(Function f, double x) {
  switch (f) {
    case Sin: return trig_sin(x);
    case Cos: return trig_cos(x);
    case Atan: return trig_atan(x);
    default: return trig_atan2(x, -0.3);
  }
}

struct Exact {
  Function f;
  double x;
  double nearest;  // the exact value rounded to the nearest double
};

// Arguments whose value lies within a hair of the midpoint between two
// doubles: the first of each function's cases the desktop's C library rounds
// the wrong way, the others need every term of the series.
TEST(Trig, RoundsArgumentsNearAMidpointToTheNearestDouble) {
  const Exact cases[] = {
      {Sin, -0x1.8c7db95d701e6p+2, 0x1.6807e0cb4c25fp-4},
      {Sin, 0x1.34f1978fd0a9bp-1, 0x1.2288cfc520695p-1},
      {Sin, 0x1.22ade3898b9efp+0, 0x1.d03f024229512p-1},
      {Cos, -0x1.6564cc26280d1p+6, 0x1.7ca8952c8d28bp-3},
      {Cos, 0x1.53647d574eec4p-4, 0x1.fe3e4e98036dep-1},
      {Cos, 0x1.c9644a9350d5ep-3, 0x1.f348b3aa026e5p-1},
      {Atan, 0x1.c0ebedfa43fe6p-5, 0x1.c0791896ef6ap-5},
      {Atan, 0x1.c80df769d9b7ep+3, 0x1.8030c3e42c05p+0},
      {Atan, 0x1.68f5c28f5c290p-1, 0x1.3a67e15072661p-1},
      {Atan, 0x1.45e00d1b71759p+0, 0x1.cf50a36411971p-1},
      {Atan2OfMinus03, 0x1.77bdc64677fep+0, 0x1.c5bd00075e369p+0},
      {Atan2OfMinus03, 0x1.be871bccbbb78p+0, 0x1.bdba4721558c8p+0},
  };
  for (const Exact& c : cases)
    EXPECT_EQ(bits(own(c.f, c.x)), bits(c.nearest)) << "function " << c.f << " of " << c.x;
}

// The sweeps of the game's kinds of argument: each result is the C
// library's or its neighbour (where the library is off by one unit), and
// the neighbours are as rare as the library's misroundings (0.13 % of the
// angles, 0.17 % of the slopes when measured).
TEST(Trig, AgreesWithTheCLibraryOverTheGamesArguments) {
  struct Sweep {
    Function f;
    double from;
    double step;
    int count;
  };
  const Sweep sweeps[] = {
      {Sin, -6.3, 1.5707963267948966e-4, 120000},
      {Cos, -6.3, 1.5707963267948966e-4, 120000},
      {Sin, 0.0, 0.024543692603125, 256},
      {Cos, 0.0, 0.024543692603125, 256},
      {Sin, 0.0, 1.337, 80000},  // ages times a turn per tick, far out
      {Atan, -2.0, 0.00005, 80000},
      {Atan, 0.05, 17.3, 20000},
      {Atan2OfMinus03, -50.0, 0.0011, 90000},
  };
  for (const Sweep& s : sweeps) {
    int neighbours = 0;
    for (int i = 0; i < s.count; i++) {
      const double x = s.from + i * s.step;
      const double c = s.f == Sin ? sin(x) : s.f == Cos ? cos(x) : s.f == Atan ? atan(x) : atan2(x, -0.3);
      const double o = own(s.f, x);
      ASSERT_LE(units_apart(o, c), 1u) << "function " << s.f << " of " << x;
      neighbours += o != c;
    }
    EXPECT_LE(neighbours, s.count / 200) << "function " << s.f << " from " << s.from;
  }
  // atan2 of the camera's tilt, whose x is 1: the library's own bits.
  for (int i = -20000; i <= 20000; i += 3) {
    const double y = i * 0.001 * 5.25 / 9600.0;
    ASSERT_EQ(bits(trig_atan2(y, 1.0)), bits(atan2(y, 1.0))) << y;
  }
}

// Zeros, infinities, NaN, the smallest and largest: exactly the C library's.
TEST(Trig, EdgesAreTheCLibrarys) {
  const double inf = INFINITY;
  const double edges[] = {0.0, -0.0, 1e-300, -1e-20, 0x1p-27, 0x1.fffffffffffffp-28, 1e20, -1e61, inf, -inf};
  for (double x : edges) {
    EXPECT_EQ(bits(trig_atan(x)), bits(atan(x))) << x;
    if (!std::isinf(x) && fabs(x) < 1e10) {
      EXPECT_EQ(bits(trig_sin(x)), bits(sin(x))) << x;
      EXPECT_EQ(bits(trig_cos(x)), bits(cos(x))) << x;
    }
  }
  EXPECT_TRUE(std::isnan(trig_sin(inf)));
  EXPECT_TRUE(std::isnan(trig_cos(-inf)));
  EXPECT_TRUE(std::isnan(trig_sin(NAN)));
  EXPECT_TRUE(std::isnan(trig_atan(NAN)));
  EXPECT_TRUE(std::isnan(trig_atan2(NAN, 1.0)));
  const double sides[] = {0.0, -0.0, 1.0, -1.0, 1e-310, -3e200, inf, -inf};
  for (double y : sides)
    for (double x : sides)
      EXPECT_EQ(bits(trig_atan2(y, x)), bits(atan2(y, x))) << "atan2(" << y << ", " << x << ")";
}

// The fingerprint of some 3.4 million results (headings, the sine table's
// steps, a long-lived turner's ages, slopes to a million), as every build
// since the game's own trigonometry has given it, the page's too: every
// replay recorded so far was played with these bits. A change here is a
// change of play, and the golden replays have to be recorded again.
TEST(Trig, TheSweepGivesTheBitsTheReplaysWerePlayedWith) {
  char hash[TrigHashSize];
  trig_sweep_hash(hash);
  EXPECT_STREQ(hash, "f321f2421cbef458");
}

}  // namespace
