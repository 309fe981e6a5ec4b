#include "prefs/record_merge.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

const int RankingRows = 8;
const int UnplacedRow = 8;
const int DateSize = sizeof(Prefs::dates[0]);

// The options block, field by field.
int32_t Prefs::*const OptionFields[] = {&Prefs::music_on, &Prefs::object_resolution, &Prefs::frame_skip,
                                        &Prefs::texture_smoothing};

struct Row {
  int32_t score;
  const char* date;
};

bool same_row(const Row& a, const Row& b) {
  return a.score == b.score && strncmp(a.date, b.date, DateSize - 1) == 0;
}

// Best first; of equal scores the later date ("yy/mm/dd") first, as a new
// game goes above the equal scores already in the table.
bool ranks_above(const Row& a, const Row& b) {
  if (a.score != b.score)
    return a.score > b.score;
  return strncmp(a.date, b.date, DateSize - 1) > 0;
}

// Only the text and its NUL are written; the rest of the field keeps its
// bytes, as the ranking does.
void put_date(char* field, const char* text) {
  const size_t n = strnlen(text, DateSize - 1);
  memmove(field, text, n);
  field[n] = '\0';
}

void merge_ranking(Prefs* mine, const Prefs* on_disk) {
  Row rows[2 * RankingRows];
  int count = 0;
  char dates[RankingRows][DateSize];  // mine's texts, before they are written over
  for (int i = 0; i < RankingRows; i++) {
    memcpy(dates[i], mine->dates[i], DateSize);
    dates[i][DateSize - 1] = '\0';
    rows[count++] = {mine->scores[i], dates[i]};
  }
  bool matched[RankingRows] = {};
  for (int i = 0; i < RankingRows; i++) {
    const Row disk = {on_disk->scores[i], on_disk->dates[i]};
    int j = 0;
    while (j < RankingRows && (matched[j] || !same_row(rows[j], disk)))
      j++;
    if (j < RankingRows)
      matched[j] = true;  // the same row in both counts once
    else
      rows[count++] = disk;
  }
  std::stable_sort(rows, rows + count, ranks_above);
  for (int i = 0; i < RankingRows; i++) {
    mine->scores[i] = rows[i].score;
    put_date(mine->dates[i], rows[i].date);
  }
}

// Copies the disk's value where it differs from what was read.
void keep_disk_change(void* mine, const void* as_read, const void* on_disk, size_t size) {
  if (memcmp(as_read, on_disk, size) != 0)
    memcpy(mine, on_disk, size);
}

}  // namespace

int read_record(const char* path, Prefs* out) {
  FILE* f = fopen(path, "rb");
  if (f == nullptr)
    return 0;
  const size_t got = fread(out, 1, sizeof *out, f);
  fclose(f);
  return got == sizeof *out ? 1 : 0;
}

int coins_of(const Prefs* p) {
  if (p->check_word != check_word_of(p))
    return 0;
  return std::min(std::max(p->coin_count, 0), MaxCoins);
}

void merge_game_record(Prefs* mine, const Prefs* as_read, const Prefs* on_disk, int coin_change) {
  merge_ranking(mine, on_disk);
  const bool played = mine->scores[UnplacedRow] != as_read->scores[UnplacedRow] ||
                      strncmp(mine->dates[UnplacedRow], as_read->dates[UnplacedRow], DateSize - 1) != 0;
  if (!played) {
    mine->scores[UnplacedRow] = on_disk->scores[UnplacedRow];
    put_date(mine->dates[UnplacedRow], on_disk->dates[UnplacedRow]);
  }
  const long long total = static_cast<long long>(coins_of(on_disk)) + coin_change;
  mine->coin_count = static_cast<int32_t>(std::min<long long>(std::max<long long>(total, 0), MaxCoins));
  for (int k = 0; k < KeySlotCount; k++)
    keep_disk_change(&mine->keys.key[k], &as_read->keys.key[k], &on_disk->keys.key[k], sizeof(int32_t));
  for (int32_t Prefs::*option : OptionFields)
    keep_disk_change(&(mine->*option), &(as_read->*option), &(on_disk->*option), sizeof(int32_t));
  mine->scores[9] = on_disk->scores[9];
  mine->check_word = check_word_of(mine);
}

void merge_settings_record(Prefs* mine, const Prefs* on_disk) {
  // From the coins to the check word: everything a game writes.
  const size_t from = offsetof(Prefs, coin_count);
  const size_t to = offsetof(Prefs, check_word) + sizeof(int32_t);
  memcpy(reinterpret_cast<unsigned char*>(mine) + from, reinterpret_cast<const unsigned char*>(on_disk) + from,
         to - from);
}
