// The settings tool's dialogue on any answers: the first 16 bytes are the
// four option words braxel.pref holds (music, resolution, frame skip,
// smoothing, as the file stores them), the rest is what the player types,
// read from standard input. Whatever is typed, the file keeps its length and
// every byte but the options and the six keys the tool sets; when it was
// written, the options hold values the game knows and the keys one of the
// tool's movement sets and shot pairs.
#include <cstdio>
#include <cstring>
#include <string>

#include "console.h"
#include "dialogue.h"
#include "fuzz_support.h"
#include "platform/input.h"
#include "prefs/prefs.h"
#include "texts.h"

namespace {

const size_t OptionBytes = 4 * sizeof(int32_t);

bool same_bytes(const std::string& a, const std::string& b, size_t from, size_t to) {
  return a.compare(from, to - from, b, from, to - from) == 0;
}

bool known_move_set(const Prefs& p) {
  for (const MoveSet& m : move_sets)
    if (p.keys.key[UpKey] == m.up && p.keys.key[DownKey] == m.down && p.keys.key[LeftKey] == m.left &&
        p.keys.key[RightKey] == m.right)
      return true;
  return false;
}

bool known_shot_pair(const Prefs& p) {
  for (const ShotPair& s : shot_pairs)
    if (p.keys.key[AKey] == s.a && p.keys.key[BKey] == s.b)
      return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  console_open();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorkFolder folder;
  // A record whose every byte tells where it lies, with the keys a new file
  // gets and the input's options.
  std::string record(PrefsSize, '\0');
  for (size_t i = 0; i < record.size(); i++)
    record[i] = static_cast<char>(i * 31 + 7);
  Prefs defaults;
  set_default_keys(&defaults);
  memcpy(&record[0], &defaults.keys, sizeof defaults.keys);
  const size_t options = size < OptionBytes ? size : OptionBytes;
  memcpy(&record[offsetof(Prefs, music_on)], data, options);
  write_bytes(PrefsFileName, reinterpret_cast<const uint8_t*>(record.data()), record.size());
  write_bytes("answers", data + options, size - options);
  if (freopen("answers", "rb", stdin) == nullptr) {
    perror("answers");
    abort();
  }
  run_dialogue();
  fflush(stdout);

  const std::string out = read_bytes(PrefsFileName);
  FUZZ_CHECK(out.size() == record.size());
  if (out == record)
    return 0;
  FUZZ_CHECK(same_bytes(record, out, SpareKey * sizeof(int32_t), offsetof(Prefs, music_on)));
  FUZZ_CHECK(same_bytes(record, out, offsetof(Prefs, reserved2), record.size()));
  Prefs p;
  memcpy(&p, out.data(), sizeof p);
  FUZZ_CHECK(p.music_on == 0 || p.music_on == 1);
  FUZZ_CHECK(p.texture_smoothing == 0 || p.texture_smoothing == 1);
  FUZZ_CHECK(p.object_resolution >= 1 && p.object_resolution <= 4);
  FUZZ_CHECK(p.frame_skip >= 1 && p.frame_skip <= 7);
  const bool keys_kept = memcmp(out.data(), &defaults.keys, sizeof defaults.keys) == 0;
  FUZZ_CHECK(keys_kept || (known_move_set(p) && known_shot_pair(p)));
  return 0;
}
