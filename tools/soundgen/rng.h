// Deterministic random numbers for the generator: every sound and every song
// seeds its own stream, so the output never depends on the C library's rand
// or on the order in which jobs run.
#pragma once
#include <cstdint>

struct Rng {
  uint64_t state;
};

inline Rng rng_seeded(uint64_t seed) {
  Rng r;
  r.state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
  return r;
}

// splitmix64 step
inline uint64_t rng_next(Rng& r) {
  uint64_t z = (r.state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 0 <= result < n
inline int rng_below(Rng& r, int n) {
  return n <= 1 ? 0 : (int)(rng_next(r) % (uint64_t)n);
}

// -1 .. 1
inline double rng_signed(Rng& r) {
  return (double)(rng_next(r) >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

// 0 .. 1
inline double rng_unit(Rng& r) {
  return (double)(rng_next(r) >> 11) * (1.0 / 9007199254740992.0);
}

// Picks an index from a table of integer weights.
inline int rng_weighted(Rng& r, const int* weights, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += weights[i];
  if (total <= 0) return 0;
  int x = rng_below(r, total);
  for (int i = 0; i < count; ++i) {
    if (x < weights[i]) return i;
    x -= weights[i];
  }
  return count - 1;
}
