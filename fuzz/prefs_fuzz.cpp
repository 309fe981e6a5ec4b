// braxel.pref as the game takes it at start-up: any bytes as the file,
// loaded and repaired by the start-up's own code, its keys and options
// applied, shown on the ranking page and the HUD, a game entered into the
// ranking, and the record written back at exit. Whatever the bytes, nothing
// the player owns is lost: a file the game cannot use is kept aside byte for
// byte, and one it uses comes back with every byte it does not own
// unchanged (options, reserved words, bytes past the record), its coins
// kept (within 0..MaxCoins) when the check word holds, and a check word that
// holds.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/prefs_start.h"
#include "driver/startup.h"
#include "driver/world.h"
#include "frontend/hud.h"
#include "frontend/ranking.h"
#include "frontend/ranking_page.h"
#include "fuzz_support.h"
#include "platform/input.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "stage/game_state.h"

namespace {

const size_t KeysEnd = offsetof(Prefs, reserved1);
const size_t RankingStart = offsetof(Prefs, coin_count);
const size_t DatesEnd = offsetof(Prefs, reserved3);
const size_t CheckWordEnd = offsetof(Prefs, reserved4);

bool same_bytes(const std::string& a, const std::string& b, size_t from, size_t to) {
  return a.compare(from, to - from, b, from, to - from) == 0;
}

Prefs record_of(const std::string& bytes) {
  Prefs p;
  memcpy(&p, bytes.data(), sizeof p);
  return p;
}

void check_used_file(const std::string& in, const std::string& out) {
  FUZZ_CHECK(out.size() == in.size());
  FUZZ_CHECK(same_bytes(in, out, KeysEnd, RankingStart));
  FUZZ_CHECK(same_bytes(in, out, DatesEnd, offsetof(Prefs, check_word)));
  FUZZ_CHECK(same_bytes(in, out, CheckWordEnd, in.size()));
  const Prefs before = record_of(in);
  const Prefs after = record_of(out);
  Prefs defaults;
  set_default_keys(&defaults);
  for (int k = 0; k < KeySlotCount; k++)
    FUZZ_CHECK(after.keys.key[k] == (before.keys.key[k] != 0 ? before.keys.key[k] : defaults.keys.key[k]));
  const bool coins_held = before.check_word == check_word_of(&before);
  const int32_t held = before.coin_count < 0 ? 0 : before.coin_count > MaxCoins ? MaxCoins : before.coin_count;
  FUZZ_CHECK(after.coin_count == (coins_held ? held : 0));
  FUZZ_CHECK(after.check_word == check_word_of(&after));
  FUZZ_CHECK(after.scores[9] == before.scores[9]);
}

void check_damaged_file(const std::string& in, const std::string& out) {
  struct stat st;
  FUZZ_CHECK(stat("braxel.pref.damaged", &st) == 0);
  FUZZ_CHECK(read_bytes("braxel.pref.damaged") == in);
  FUZZ_CHECK(out.size() == static_cast<size_t>(PrefsSize));
  Prefs defaults;
  set_default_keys(&defaults);
  FUZZ_CHECK(memcmp(out.data(), &defaults.keys, sizeof defaults.keys) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorkFolder folder;
  reset_world();
  write_bytes(PrefsFileName, data, size);
  load_prefs();
  apply_options();
  FUZZ_CHECK(frame_skip >= 1 && frame_skip <= 7);
  int vertical = 0;
  int horizontal = 0;
  read_direction(&vertical, &horizontal);
  button_a();
  button_b();
  button_start();
  draw_hud(Play);
  draw_ranking_page(300);
  // A finished game enters the ranking: its score from the last byte.
  last_rank = enter_ranking(size > 0 ? data[size - 1] * 1000 : 0);
  draw_ranking_page(300);
  flush_draw_queue(0);
  shut_down();

  const std::string in(reinterpret_cast<const char*>(data), size);
  const std::string out = read_bytes(PrefsFileName);
  if (size >= static_cast<size_t>(PrefsSize))
    check_used_file(in, out);
  else
    check_damaged_file(in, out);
  free_file(reinterpret_cast<unsigned char*>(prefs_record));
  prefs_record = nullptr;
  return 0;
}
