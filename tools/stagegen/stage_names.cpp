/*
 * Maps between the names written in stage sources and the numbers stored in the timetable, one
 * ValueDomain at a time. Object types come from the game's own type list through an X-macro. The
 * other domains come from fixed name tables reached through domain_tables. value_of_name and
 * name_of_value search these tables linearly, and nearest_name offers a close spelling for error
 * messages. The slot and model checks and the stage titles build on the same tables.
 */
#include "stage_names.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A row of a domain table; lookups take the first row that matches.
struct NamedValue {
  int value;
  const char* name;
};

// The names and the columns the tools read, from the game's own rows.
#define TYPE_INFO(number, name, kind, shape, reaction, hp, size, age_rule, step, destruction, role, look, flags) \
  {number, #name, kind, role, look, ((flags) & ActorsOnly) != 0},
// type_info finds a row by position and never reads its number, so row i holds type i + 1 only
// when BRAXEL_OBJECT_TYPES lists the numbers 1, 2, 3 in order; made_by_game is 1 exactly when the
// row's flags contain ActorsOnly.
const TypeInfo type_table[] = {BRAXEL_OBJECT_TYPES(TYPE_INFO)};
#undef TYPE_INFO
const int type_count = sizeof type_table / sizeof type_table[0];

// Every slot with a picture, named after it (docs/slot-map.md).
const NamedValue slot_names[] = {
    {1, "StarShot"}, {2, "VioletRingShot"}, {3, "GreenRingShot"}, {4, "Shuriken"},
    {5, "CrescentShot"}, {6, "BallBullet"}, {7, "TriangleShot"}, {8, "SixStarShot"},
    {9, "FinnedBomb"}, {10, "HomingShot"}, {11, "StraightShot"}, {12, "ExtraLifeBadge"},
    {13, "CoinB"}, {16, "DashGhost"}, {17, "Smoke"}, {18, "Flash"},
    {24, "TailSide"}, {25, "TailEnd"}, {26, "WingJointSide"}, {27, "WingJointEnd"},
    {28, "CoinAwardBefore"}, {29, "CoinSlotDark"}, {30, "CoinAwardSparkles"}, {31, "CoinSlotLit"},
    {32, "LoosePod"}, {33, "LoosePod2"}, {34, "ArmPod"}, {35, "ArmPodLit"},
    {37, "Balloon"}, {38, "BalloonBurst"}, {39, "BalloonEmpty"}, {40, "Totem"},
    {41, "TotemNarrowed"}, {42, "FishingFloat"}, {43, "CrescentBlade"}, {44, "PalmTree"},
    {48, "HeroRun1"}, {49, "HeroRun2"}, {50, "HeroLeft1"}, {51, "HeroLeft2"},
    {52, "HeroUp1"}, {53, "HeroUp2"}, {54, "HeroRight1"}, {55, "HeroRight2"},
    {56, "HeroDash"}, {57, "HeroFalling"}, {58, "HeroFallen"}, {59, "HeroAsking"},
    {60, "SmallFireball"}, {61, "SmallFireball2"}, {62, "SmallFireball3"}, {63, "SteelPod"},
    {64, "BigBlast"}, {65, "BigBlast2"}, {66, "BigBlast3"}, {67, "SpikedBall"},
    {68, "SparkPop"}, {69, "SparkPop2"}, {70, "SparkPop3"}, {71, "MetalPlate"},
    {72, "BerryBush"}, {73, "Bollard"}, {74, "Boulder"}, {75, "ArmouredTower"},
    {76, "StoneHead"}, {77, "StoneHeadRed"}, {78, "FlagAndStar"}, {79, "Manta"},
    {80, "MantaDown"}, {81, "GunshipClosed"}, {82, "GunshipHalfOpen"}, {83, "GunshipOpen"},
    {84, "BeetleHead"}, {85, "BeetleHeadOpen"}, {86, "BeetleHeadVisor"}, {87, "BallWithLegs"},
    {88, "Cloud"}, {89, "Dart"}, {90, "DartFolded"}, {91, "RotorBug"},
    {92, "RotorBugBlur"}, {93, "Saucer"}, {94, "RingDrone"}, {95, "SpikedDrone"},
    {96, "CrabFiring"}, {97, "Crab"}, {98, "Castle"}, {99, "CastleOpen"},
    {100, "Frog"}, {101, "FrogWingsDown"}, {102, "FrogHop"}, {103, "FrogHop2"},
    {104, "Blimp"}, {105, "BlimpNoseOn"}, {106, "Ghost"}, {107, "GhostTailRight"},
    {108, "DragonHead"}, {109, "DragonDrum"}, {110, "DragonRoar"}, {111, "Jellyfish"},
    {128, "Ground"}, {144, "SkyDay"}, {145, "SkySunset"}, {146, "SkyTwilight"},
    {147, "SkyDusk"}, {148, "SkyTurquoise"}, {149, "SkyBloodRed"}, {150, "SkyNight"},
    {151, "SkyStorm"}, {224, "TitlePicture"}, {225, "RankingPicture"}, {226, "TitlePictureNight"},
    {227, "LogoNight"}, {229, "Logo"},
};

const NamedValue model_names[] = {
    {0x10001, "GreenBallPost"}, {0x10002, "BrownBallPost"}, {0x10003, "BlueBallPost"},
    {0x10004, "GreenCones"},    {0x10005, "BlueCones"},     {0x10006, "DomeOnBall"},
    {0x10007, "DomeOnCone"},    {0x10008, "Column"},        {0x10009, "GreyBall"},
    {0x1000A, "FlatBall"},      {0x1000B, "Octahedron"},    {0x1000C, "StackedDrums"},
    {0x1000D, "RedCapCone"},    {0x1004E, "FlatDisc"},
};

// The names of src/platform/sound_ids.h.
const NamedValue sound_names[] = {
    {0, "SndShot"},          {1, "SndDash"},           {2, "SndLaunch"},        {3, "SndSmallBurst"},
    {4, "SndExplosion"},     {5, "SndBigExplosion"},   {6, "SndRicochet"},      {7, "SndFlyerDown"},
    {8, "SndLockOn"},        {9, "SndSiren"},          {10, "SndTink"},         {11, "SndItem"},
    {12, "SndWarning"},      {13, "SndEnemyFire"},     {14, "SndToss"},         {15, "SndFanfare"},
    {16, "SndPlayerHit"},    {17, "SndLifeLost"},      {18, "SndStageClear"},   {19, "SndContinue"},
    {20, "SndGameOver"},     {21, "SndTitleJingleA"},  {22, "SndNewGame"},      {23, "SndPowerUp"},
    {24, "SndRumble"},       {25, "SndArmBossDown"},   {26, "SndArmBossRoar"},  {27, "SndCarrierDown"},
    {28, "SndClang"},        {29, "SndSegmentDown"},   {30, "SndTitleJingleB"},
};

const NamedValue track_names[] = {
    {1, "TrackBreakingNow"}, {2, "TrackSurfAvenue"},    {3, "TrackTradingPlaces"},
    {4, "TrackTVStarTonight"}, {5, "TrackPopNews60"},   {6, "TrackNowWeDance"},
    {7, "TrackEndlessRoad20"}, {8, "TrackBgm00"},       {9, "TrackBgm01"},
    {10, "TrackBgm02"},      {11, "TrackBgm03"},        {12, "TrackBgm04"},
    {13, "TrackBgm05"},      {14, "TrackBgm06"},        {15, "TrackBgm07"},
};

const NamedValue command_names[] = {
    {1, "MusicPause"}, {2, "MusicPlay"}, {3, "MusicResume"}, {4, "MusicRewind"}, {5, "MusicStop"},
};

// What the player does with each contact code.
const NamedValue contact_names[] = {
    {1, "ContactHarm"},    {2, "ContactProjectile"}, {3, "ContactForcedDash"}, {4, "ContactExtraLife"},
    {5, "ContactCoin"},    {7, "ContactStageEnd"}, {8, "ContactLastStage"},
};

struct DomainTable {
  const NamedValue* rows;
  int count;
};

#define TABLE(t) {t, (int)(sizeof t / sizeof t[0])}
// One row per ValueDomain in declaration order, indexed by the domain's value; the two empty rows
// stand for the number and type domains, which have no table here.
const DomainTable domain_tables[DomainCount] = {
    {nullptr, 0},         TABLE(slot_names),  TABLE(model_names),   {nullptr, 0},
    TABLE(sound_names),   TABLE(track_names), TABLE(command_names), TABLE(contact_names),
};
#undef TABLE

// Title and subtitle for stages 0 to 7.
const char* const titles[8][2] = {
    {"First Stage", "Break A Leg!"}, {"2nd Stage", "Ese-Urawa"},  {"3rd Stage", "AREA 33"},
    {"4th Stage", "Broken City"},    {"Bonus Ride.", "Let's STEP!"}, {"BOSS 1", "Zonuyllar"},
    {"BOSS 2", "Sa-IDA.M"},          {"Intermission", "Endless Road"},
};

}  // namespace

// Returns nullptr outside 1..type_count, so callers can fall back to DomainNumber for an unknown
// type.
const TypeInfo* type_info(int type) {
  if (type < 1 || type > type_count) return nullptr;
  return &type_table[type - 1];
}

// Type names are searched in type_table and other domains in their own table; DomainNumber and
// out-of-range domains find nothing, and *value is untouched on a miss.
int value_of_name(int domain, const char* name, int* value) {
  if (domain == DomainType) {
    for (int i = 0; i < type_count; i++)
      if (std::strcmp(type_table[i].name, name) == 0) {
        *value = type_table[i].type;
        return 1;
      }
    return 0;
  }
  if (domain <= DomainNumber || domain >= DomainCount) return 0;
  const DomainTable& t = domain_tables[domain];
  for (int i = 0; i < t.count; i++)
    if (std::strcmp(t.rows[i].name, name) == 0) {
      *value = t.rows[i].value;
      return 1;
    }
  return 0;
}

// The reverse of value_of_name: a type is found by position through type_info, and any other value
// by a linear search in which the first matching row wins.
const char* name_of_value(int domain, int value) {
  if (domain == DomainType) {
    const TypeInfo* info = type_info(value);
    return info ? info->name : nullptr;
  }
  if (domain <= DomainNumber || domain >= DomainCount) return nullptr;
  const DomainTable& t = domain_tables[domain];
  for (int i = 0; i < t.count; i++)
    if (t.rows[i].value == value) return t.rows[i].name;
  return nullptr;
}

namespace {

// Letters to add, drop or change to turn a into b.
int edit_distance(const char* a, const char* b) {
  // A two-row Levenshtein distance: row holds the costs of the part of a read so far against every
  // prefix of b. E.g. Saucr against Saucer costs 1, because one letter is added.
  const size_t n = std::strlen(b);
  std::vector<int> row(n + 1), next(n + 1);
  for (size_t j = 0; j <= n; j++) row[j] = (int)j;
  for (size_t i = 1; a[i - 1]; i++) {
    next[0] = (int)i;
    for (size_t j = 1; j <= n; j++)
      next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] != b[j - 1])});
    row.swap(next);
  }
  return row[n];
}

}  // namespace

const char* nearest_name(int domain, const char* name) {
  const int MostLettersOff = 2;
  const char* best = nullptr;
  // Starting one past the limit means only names at most two letters off are taken, and the strict
  // < in consider keeps the first of equally near names.
  int best_distance = MostLettersOff + 1;
  const size_t length = std::strlen(name);
  auto consider = [&](const char* candidate) {
    // Lengths farther apart than that are as many letters off at least, so
    // a long word costs no more than a short one.
    const size_t other = std::strlen(candidate);
    if (length > other + MostLettersOff || other > length + MostLettersOff) return;
    const int d = edit_distance(name, candidate);
    if (d < best_distance) best = candidate, best_distance = d;
  };
  // E.g. name Sacer (5 letters) never computes a distance to SpikedDrone (11 letters); Saucer is 1
  // off and is returned unless an earlier name was as near.
  if (domain == DomainType) {
    for (int i = 0; i < type_count; i++) consider(type_table[i].name);
  } else if (domain > DomainNumber && domain < DomainCount) {
    for (int i = 0; i < domain_tables[domain].count; i++) consider(domain_tables[domain].rows[i].name);
  }
  return best;
}

int spawned_look_domain(int spawned_type) {
  const TypeInfo* info = type_info(spawned_type);
  // For an unknown spawned type, param1 stays a plain number.
  return info ? info->look_domain : DomainNumber;
}

int slot_is_drawn(int slot) {
  // Slots 160 to 175 and 192 to 207 count as drawn although the table names none of them.
  const int far_panorama = slot >= 160 && slot <= 175;
  const int near_panorama = slot >= 192 && slot <= 207;
  return name_of_value(DomainSlot, slot) != nullptr || far_panorama || near_panorama;
}

int model_code_exists(int code) { return name_of_value(DomainModel, code) != nullptr; }

// stage & 7 keeps every int inside the table; stage 9, for example, gets the titles of stage 1.
const char* stage_title(int stage) { return titles[stage & 7][0]; }
const char* stage_subtitle(int stage) { return titles[stage & 7][1]; }
