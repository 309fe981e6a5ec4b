// Prints the bits of sin, cos, atan and atan2 over the kinds of arguments
// the game gives them, one line per call, for comparing two C libraries.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>

static unsigned long long bits(double v) { unsigned long long b; memcpy(&b, &v, 8); return b; }

int main() {
  // Angles: a dense sweep over a few turns, and the table steps.
  for (int i = -400000; i <= 800000; i++) {
    const double a = i * 1.5707963267948966e-5;
    printf("s %llx %llx\n", bits(sin(a)), bits(cos(a)));
  }
  for (int k = 0; k < 4096; k++) {
    const double a = k * (6.283185307179586 / 4096);
    printf("t %llx %llx\n", bits(sin(a)), bits(cos(a)));
  }
  // Ratios for atan: log-spaced magnitudes, both signs.
  for (int i = 0; i < 200000; i++) {
    const double r = i < 100000 ? i * 0.00005 : 1.0 / ((i - 99999) * 0.00005);
    printf("a %llx %llx\n", bits(atan(r)), bits(atan(-r)));
  }
  for (int i = -20000; i <= 20000; i++)
    printf("2 %llx\n", bits(atan2(i * 0.001 * 5.25 / 9600.0, 1.0)));
  return 0;
}
