#include "render/trig_sweep.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "render/numeric.h"
#include "render/trig.h"

static void mix(uint64_t* hash, double v) {
  unsigned char bytes[sizeof v];
  memcpy(bytes, &v, sizeof v);
  for (unsigned char b : bytes) {
    *hash ^= b;
    *hash *= 0x100000001b3ull;
  }
}

void trig_sweep_hash(char text[TrigHashSize]) {
  uint64_t hash = 0xcbf29ce484222325ull;
  // Headings and turns: a dense sweep over a few turns either way, the
  // table's steps, and the ages of a long-lived turner.
  for (int i = -400000; i <= 800000; i++) {
    const double a = i * 1.5707963267948966e-5;
    mix(&hash, trig_sin(a));
    mix(&hash, trig_cos(a));
  }
  for (int k = 0; k < SineTableSize; k++) {
    mix(&hash, trig_sin(k * SineTableStep));
    mix(&hash, trig_cos(k * SineTableStep));
  }
  for (int age = 0; age < 100000; age += 7) {
    mix(&hash, trig_sin(age * 0.0123));
    mix(&hash, trig_cos(age * 0.0123));
  }
  // Slopes for the angle of a direction: both signs, to a million.
  for (int i = 0; i < 200000; i++) {
    const double r = i < 100000 ? i * 0.00005 : 1.0 / ((i - 99999) * 0.00005);
    mix(&hash, trig_atan(r));
    mix(&hash, trig_atan(-r));
  }
  // The camera's tilt.
  for (int i = -20000; i <= 20000; i++)
    mix(&hash, trig_atan2(i * 0.001 * 5.25 / 9600.0, 1.0));
  snprintf(text, TrigHashSize, "%016llx", static_cast<unsigned long long>(hash));
}
