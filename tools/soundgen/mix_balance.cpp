/*
 * Sets each part's channel volume from its measured level, so that every part sits at a fixed dB
 * offset under the lead. It then returns the level the whole mix is predicted to reach. Only
 * volume controls (controller 7) at tick 0 are rewritten, so a part without one keeps its level.
 * scale_song_volumes shifts every volume control by the same dB.
 */
#include "mix_balance.h"

#include <cmath>

#include "composer.h"

namespace {

// Level of each part against the lead, dB.
struct PartLevel {
  int channel;
  double level_db;
};
const PartLevel kPartLevels[] = {
    {ChLead, 0.0},  {ChDrums, -1.5}, {ChBass, -3.0}, {ChStab, -6.0},
    {ChComp, -7.0}, {ChHarmony, -7.0}, {ChCounter, -8.0}, {ChPad, -10.0},
};
const int kPartCount = sizeof(kPartLevels) / sizeof(kPartLevels[0]);

bool plays_between(const Song& song, int channel, int from, int to) {
  for (const MidiEvent& e : song.events)
    if ((e.status & 0x0F) == channel && (e.status & 0xF0) == 0x90 && e.tick >= from && e.tick < to) return true;
  return false;
}

}  // namespace

double balance_song(FluidRenderer& r, Song& song) {
  double gain[kPartCount], level[kPartCount];
  bool present[kPartCount];
  double loudest = -1e9;
  for (int i = 0; i < kPartCount; ++i) {
    int ch = kPartLevels[i].channel;
    present[i] = plays_between(song, ch, song.mix_from, song.mix_to);
    if (!present[i]) continue;
    level[i] = channel_level(r, song, ch, song.mix_from, song.mix_to);
    // This is how far the part must move to reach its target offset. The largest such gain becomes
    // the reference at full volume.
    gain[i] = kPartLevels[i].level_db - level[i];
    if (gain[i] > loudest) loudest = gain[i];
  }
  // The part that needs the most gain gets full volume; the others are
  // turned down from there. Channel volume follows 40 log10(v / 127) dB.
  double power = 0.0;
  for (int i = 0; i < kPartCount; ++i) {
    if (!present[i]) continue;
    // db is zero or below. For example, -6 dB gives 127 × 10^(-0.15) ≈ 90, and any result under 8
    // is raised to 8.
    double db = gain[i] - loudest;
    int volume = (int)std::lround(127.0 * std::pow(10.0, db / 40.0));
    if (volume < 8) volume = 8;
    for (MidiEvent& e : song.events)
      if (e.status == (0xB0 | kPartLevels[i].channel) && e.data1 == 7 && e.tick == 0) e.data2 = (unsigned char)volume;
    // Each part's measured level plus its volume change is added as power. The result is the parts
    // summed as if uncorrelated, or -200 when no listed part plays.
    power += std::pow(10.0, (level[i] + 40.0 * std::log10(volume / 127.0)) / 10.0);
  }
  return power > 0.0 ? 10.0 * std::log10(power) : -200.0;
}

void scale_song_volumes(Song& song, double db) {
  for (MidiEvent& e : song.events) {
    if ((e.status & 0xF0) != 0xB0 || e.data1 != 7) continue;
    // This follows the same 40 log10 law: -6 dB takes 100 to 71, and results are held to 1..127.
    long v = std::lround(e.data2 * std::pow(10.0, db / 40.0));
    e.data2 = (unsigned char)(v < 1 ? 1 : (v > 127 ? 127 : v));
  }
}
