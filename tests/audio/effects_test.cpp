// The 31 effect files as the game's loader receives them: format, length for
// their role, level, clean edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "audio_files.h"

namespace {

std::string effect_path(int id) {
  char name[32];
  std::snprintf(name, sizeof name, "/resources/s%d.aif", 1000 + id);
  return std::string(BRAXEL_BUILD_DIR) + name;
}

// Effects grouped by what they are for: each group has a length range and
// should sound about equally loud.
struct Role {
  const char* name;
  double min_seconds, max_seconds;
  std::vector<int> ids;
};
const Role kRoles[] = {
    {"frequent blips: shot, pop, lock-on, tink, enemy fire, clang", 0.05, 0.35, {0, 2, 8, 10, 13, 28}},
    {"hits and short bursts", 0.2, 1.0, {1, 3, 6, 7, 16, 27, 29}},
    {"explosions and boss noises", 0.5, 2.5, {4, 5, 24, 25, 26}},
    {"siren and warning", 0.8, 2.5, {9, 12}},
    {"pickups", 0.3, 1.8, {11, 14, 19, 23}},
    {"event jingles", 0.8, 4.0, {15, 17, 18, 20, 22}},
    {"title jingles", 1.0, 3.0, {21, 30}},
};

// Loudest 50 ms of a file, RMS in dBFS: how loud an effect sounds.
double loudness_db(const AiffFile& a) {
  size_t window = (size_t)(0.05 * a.rate) * a.channels;
  window = std::min(window, a.samples.size());
  double run = 0.0, best = 0.0;
  for (size_t i = 0; i < a.samples.size(); ++i) {
    double v = a.samples[i] / 32768.0;
    run += v * v;
    if (i >= window) {
      double old = a.samples[i - window] / 32768.0;
      run -= old * old;
    }
    best = std::max(best, run);
  }
  return 10.0 * std::log10(std::max(best / window, 1e-20));
}

TEST(EffectFiles, EveryEffectIsSixteenBitAiffAt44100Hz) {
  for (int id = 0; id < 31; ++id) {
    AiffFile a = read_aiff(effect_path(id));
    ASSERT_TRUE(a.ok) << effect_path(id);
    EXPECT_EQ(a.bits, 16) << id;
    EXPECT_DOUBLE_EQ(a.rate, 44100.0) << id;
    EXPECT_TRUE(a.channels == 1 || a.channels == 2) << id;
    EXPECT_EQ(a.samples.size(), (size_t)a.frames * a.channels) << id;
  }
}

TEST(EffectFiles, LengthSuitsItsRoleAndEveryIdHasOne) {
  std::vector<int> seen(31, 0);
  for (const Role& role : kRoles) {
    for (int id : role.ids) {
      ++seen[id];
      AiffFile a = read_aiff(effect_path(id));
      ASSERT_TRUE(a.ok) << id;
      double seconds = a.frames / a.rate;
      EXPECT_GE(seconds, role.min_seconds) << "effect " << id << " (" << role.name << ")";
      EXPECT_LE(seconds, role.max_seconds) << "effect " << id << " (" << role.name << ")";
    }
  }
  for (int id = 0; id < 31; ++id) EXPECT_EQ(seen[id], 1) << "effect " << id << " belongs to one role";
}

TEST(EffectFiles, PeakStaysBelowMinusOneDbfsAndNothingIsSilent) {
  const int ceiling = (int)(32767.0 * std::pow(10.0, -1.0 / 20.0));  // -1 dBFS
  for (int id = 0; id < 31; ++id) {
    AiffFile a = read_aiff(effect_path(id));
    ASSERT_TRUE(a.ok) << id;
    int peak = 0;
    for (short s : a.samples) peak = std::max(peak, std::abs((int)s));
    EXPECT_LE(peak, ceiling) << "effect " << id << " peaks above -1 dBFS";
    EXPECT_GT(loudness_db(a), -24.0) << "effect " << id << " is too quiet to hear in play";
  }
}

TEST(EffectFiles, EffectsStartAndEndWithoutAClick) {
  for (int id = 0; id < 31; ++id) {
    AiffFile a = read_aiff(effect_path(id));
    ASSERT_TRUE(a.ok) << id;
    ASSERT_GT(a.samples.size(), 64u) << id;
    // a fade of about a millisecond at each end: the outermost samples are
    // near zero and the first ones rise gradually
    EXPECT_LE(std::abs((int)a.samples.front()), 64) << id;
    EXPECT_LE(std::abs((int)a.samples.back()), 64) << id;
    int early = 0;
    for (int i = 0; i < 8 * a.channels; ++i) early = std::max(early, std::abs((int)a.samples[i]));
    EXPECT_LT(early, 3000) << "effect " << id << " jumps in at its start";
  }
}

TEST(EffectFiles, EffectsOfOneRoleAreEquallyLoud) {
  for (const Role& role : kRoles) {
    double lo = 1e9, hi = -1e9;
    for (int id : role.ids) {
      double db = loudness_db(read_aiff(effect_path(id)));
      lo = std::min(lo, db);
      hi = std::max(hi, db);
    }
    EXPECT_LE(hi - lo, 6.0) << role.name;
  }
}

TEST(EffectFiles, EffectsDiffer) {
  // every id has a sound of its own, not a copy of another id's
  std::vector<std::vector<unsigned char>> files;
  for (int id = 0; id < 31; ++id) files.push_back(read_bytes(effect_path(id)));
  for (int i = 0; i < 31; ++i)
    for (int j = i + 1; j < 31; ++j) EXPECT_NE(files[i], files[j]) << i << " and " << j;
}

}  // namespace
