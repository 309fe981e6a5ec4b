#include "render/trig.h"

#include <cmath>

// Every value below is carried as a pair hi + lo of doubles (|lo| at most
// half a unit in the last place of hi): about 106 bits. The pairs come from
// the exact sum and the exact product of two doubles, the reduction takes
// pi/2 to 212 bits, and the sums of series are evaluated in pairs, so the
// final hi + lo is within a few units of 2^-100 of the exact value and
// rounds once, to the nearest double.

namespace {

struct Pair {
  double hi;
  double lo;
};

// a + b exactly, for |a| >= |b| or a == 0.
Pair quick_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly.
Pair exact_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a split into two halves of 26 bits, whose products are exact.
void split(double a, double* hi, double* lo) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  *hi = t - (t - a);
  *lo = a - *hi;
}

// a * b exactly.
Pair exact_product(double a, double b) {
  double ah, al, bh, bl;
  split(a, &ah, &al);
  split(b, &bh, &bl);
  const double p = a * b;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Pair add(Pair a, Pair b) {
  Pair s = exact_sum(a.hi, b.hi);
  const Pair t = exact_sum(a.lo, b.lo);
  s.lo += t.hi;
  s = quick_sum(s.hi, s.lo);
  s.lo += t.lo;
  return quick_sum(s.hi, s.lo);
}

Pair add(Pair a, double b) { return add(a, Pair{b, 0.0}); }

Pair negate(Pair a) { return {-a.hi, -a.lo}; }

Pair multiply(Pair a, Pair b) {
  Pair p = exact_product(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return quick_sum(p.hi, p.lo);
}

Pair multiply(Pair a, double b) {
  Pair p = exact_product(a.hi, b);
  p.lo += a.lo * b;
  return quick_sum(p.hi, p.lo);
}

// a / b: three quotient digits, each from the remainder of the last.
Pair divide(Pair a, Pair b) {
  const double q1 = a.hi / b.hi;
  Pair r = add(a, negate(multiply(b, q1)));
  const double q2 = r.hi / b.hi;
  r = add(r, negate(multiply(b, q2)));
  const double q3 = r.hi / b.hi;
  return add(quick_sum(q1, q2), q3);
}

double rounded(Pair a) { return a.hi + a.lo; }

// pi/2 in four parts, and 2/pi.
const double HalfPi1 = 0x1.921fb54442d18p+0;
const double HalfPi2 = 0x1.1a62633145c07p-54;
const double HalfPi3 = -0x1.f1976b7ed8fbcp-110;
const double HalfPi4 = 0x1.4cf98e804177dp-164;
const double TwoOverPi = 0x1.45f306dc9c883p-1;
const Pair HalfPi = {HalfPi1, HalfPi2};
const Pair Pi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
// Below this the sine is x, the cosine 1 and atan x, correctly rounded;
// above LargeRatio atan is pi/2 to the nearest double.
const double SmallAngle = 0x1p-27;
const double LargeRatio = 0x1p60;

// Taylor coefficients: sin r = r * sum SineTerms[i] r^2i, and likewise.
const int SineTermCount = 14;
const Pair SineTerms[SineTermCount] = {
    {0x1.0000000000000p+0, 0x0.0p+0},                 // +1/1!
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},  // -1/3!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},   // +1/5!
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73}, // -1/7!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},  // +1/9!
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},  // -1/11!
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},   // +1/13!
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97}, // -1/15!
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},  // +1/17!
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112},// -1/19!
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120}, // +1/21!
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130}, // -1/23!
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139}, // +1/25!
    {-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149},// -1/27!
};
const int CosineTermCount = 15;
const Pair CosineTerms[CosineTermCount] = {
    {0x1.0000000000000p+0, 0x0.0p+0},                 // +1/0!
    {-0x1.0000000000000p-1, 0x0.0p+0},                // -1/2!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},   // +1/4!
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65}, // -1/6!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},  // +1/8!
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76}, // -1/10!
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83}, // +1/12!
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92}, // -1/14!
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101}, // +1/16!
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107},// -1/18!
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120}, // +1/20!
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124}, // -1/22!
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135}, // +1/24!
    {-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143}, // -1/26!
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153}, // +1/28!
};
// atan y = y * sum ArcTerms[i] y^2i, for |y| <= 1/16.
const int ArcTermCount = 14;
const Pair ArcTerms[ArcTermCount] = {
    {0x1.0000000000000p+0, 0x0.0p+0},                // +1/1
    {-0x1.5555555555555p-2, -0x1.5555555555555p-56}, // -1/3
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},  // +1/5
    {-0x1.2492492492492p-3, -0x1.2492492492492p-57}, // -1/7
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},   // +1/9
    {-0x1.745d1745d1746p-4, 0x1.745d1745d1746p-59},  // -1/11
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},  // +1/13
    {-0x1.1111111111111p-4, -0x1.1111111111111p-60}, // -1/15
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},   // +1/17
    {-0x1.af286bca1af28p-5, -0x1.af286bca1af28p-59}, // -1/19
    {0x1.8618618618618p-5, 0x1.8618618618618p-59},   // +1/21
    {-0x1.642c8590b2164p-5, -0x1.642c8590b2164p-60}, // -1/23
    {0x1.47ae147ae147bp-5, -0x1.eb851eb851eb8p-61},  // +1/25
    {-0x1.2f684bda12f68p-5, -0x1.2f684bda12f68p-59}, // -1/27
};

// atan k/8, k = 0..8.
const Pair ArcOfEighths[9] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// sum terms[i] x^i by Horner's rule: the terms from paired on in pairs,
// the smaller ones beyond in plain doubles.
Pair series(const Pair* terms, int count, int paired, Pair x) {
  double tail = terms[count - 1].hi;
  for (int i = count - 2; i >= paired; i--)
    tail = tail * x.hi + terms[i].hi;
  Pair sum = {tail, 0.0};
  for (int i = paired - 1; i >= 0; i--)
    sum = add(multiply(sum, x), terms[i]);
  return sum;
}

// The quick sums take the terms below about 2^-21 of the first in plain
// doubles: within 2^-66 of the exact value, which decides the rounding of
// all but about one argument in 10,000; those take every term in pairs.
const int QuickSineTerms = 4;
const int QuickCosineTerms = 5;
const int QuickArcTerms = 3;
const double QuickError = 0x1p-66;

// The nearest double to a, when a is known only to within QuickError of
// itself: 1 when both ends of that span round to the same double.
int settled(Pair a, double* nearest) {
  const double e = fabs(a.hi) * QuickError;
  const double up = a.hi + (a.lo + e);
  const double down = a.hi + (a.lo - e);
  *nearest = up;
  return up == down;
}

// sin r or cos r for |r| <= pi/4.
Pair near_zero(int cosine, Pair r, int exact) {
  const Pair r2 = multiply(r, r);
  if (cosine)
    return series(CosineTerms, CosineTermCount, exact ? CosineTermCount : QuickCosineTerms, r2);
  return multiply(series(SineTerms, SineTermCount, exact ? SineTermCount : QuickSineTerms, r2), r);
}

double rounded_near_zero(int cosine, Pair r, int negative) {
  double v;
  if (!settled(near_zero(cosine, r, 0), &v))
    v = rounded(near_zero(cosine, r, 1));
  return negative ? -v : v;
}

// x = quarter turns * pi/2 + r, |r| <= pi/4 (a hair more for the largest
// arguments); returns the quarter turns modulo 4.
int reduce(double x, Pair* r) {
  const double q = floor(x * TwoOverPi + 0.5);
  const Pair p1 = exact_product(q, HalfPi1);
  Pair rest = add(exact_sum(x, -p1.hi), -p1.lo);
  rest = add(rest, negate(exact_product(q, HalfPi2)));
  rest = add(rest, negate(exact_product(q, HalfPi3)));
  *r = add(rest, -(q * HalfPi4));
  return static_cast<int>(q - 4.0 * floor(q * 0.25));
}

// atan of y >= 0: atan y = atan c + atan((y - c) / (1 + y c)) for c the
// nearest eighth to y (or to 1/y), which leaves at most 1/16 to the series.
Pair arc_tangent(Pair y, int exact) {
  const int inverted = y.hi > 1.0;
  if (inverted)
    y = divide(Pair{1.0, 0.0}, y);
  const double eighths = floor(y.hi * 8.0 + 0.5);
  const double c = eighths * 0.125;
  const Pair t = divide(add(y, -c), add(multiply(y, c), 1.0));
  const int count = exact ? ArcTermCount : QuickArcTerms;
  Pair a = multiply(series(ArcTerms, ArcTermCount, count, multiply(t, t)), t);
  a = add(a, ArcOfEighths[static_cast<int>(eighths)]);
  return inverted ? add(HalfPi, negate(a)) : a;
}

// atan y, plus pi when left: to the nearest double.
double rounded_arc_tangent(Pair y, int left) {
  double v;
  if (y.hi < SmallAngle)
    return rounded(left ? add(Pi, negate(y)) : y);
  if (!settled(left ? add(Pi, negate(arc_tangent(y, 0))) : arc_tangent(y, 0), &v))
    v = rounded(left ? add(Pi, negate(arc_tangent(y, 1))) : arc_tangent(y, 1));
  return v;
}

}  // namespace

double trig_sin(double x) {
  if (x != x || std::isinf(x))
    return x - x;
  if (fabs(x) < SmallAngle)
    return x;
  Pair r;
  const int quarter = reduce(x, &r);
  return rounded_near_zero(quarter & 1, r, quarter >= 2);
}

double trig_cos(double x) {
  if (x != x || std::isinf(x))
    return x - x;
  if (fabs(x) < SmallAngle)
    return 1.0;
  Pair r;
  const int quarter = reduce(x, &r);
  return rounded_near_zero(!(quarter & 1), r, quarter == 1 || quarter == 2);
}

double trig_atan(double x) {
  if (x != x)
    return x + x;
  const double a = fabs(x);
  if (a < SmallAngle)
    return x;
  const double angle = a > LargeRatio ? HalfPi1 : rounded_arc_tangent(Pair{a, 0.0}, 0);
  return x < 0.0 ? -angle : angle;
}

double trig_atan2(double y, double x) {
  if (x != x || y != y)
    return x + y;
  const int left = std::signbit(x);
  double angle;
  if (y == 0.0) {
    angle = left ? Pi.hi : 0.0;
  } else if (x == 0.0) {
    angle = HalfPi1;
  } else if (std::isinf(x) || std::isinf(y)) {
    const double quarter = std::isinf(x) ? (std::isinf(y) ? 0.5 : 0.0) : 1.0;
    angle = left ? rounded(add(Pi, negate(multiply(HalfPi, quarter)))) : rounded(multiply(HalfPi, quarter));
  } else {
    // The plain quotient first: one that overflows leaves no remainder.
    if (fabs(y) / fabs(x) > LargeRatio)
      angle = HalfPi1;
    else
      angle = rounded_arc_tangent(divide(Pair{fabs(y), 0.0}, Pair{fabs(x), 0.0}), left);
  }
  return std::signbit(y) ? -angle : angle;
}
