#include "dialogue.h"

#include "answer.h"
#include "console.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "prefs/record_lock.h"
#include "prefs/record_merge.h"
#include "texts.h"

namespace {

int32_t* option_field(Prefs* p, int option) {
  switch (option) {
    case OptionMusic: return &p->music_on;
    case OptionSmoothing: return &p->texture_smoothing;
    case OptionResolution: return &p->object_resolution;
    default: return &p->frame_skip;
  }
}

void print_option(const char* format, int option, int32_t value) {
  char spare[16];
  console_print(format, option_label(option, value, spare, sizeof spare));
}

// One pass over the four questions and the summary; 0 when input ended.
int ask_options(Prefs* p) {
  for (int option = 0; option < OptionCount; option++) {
    const OptionText& o = option_texts[option];
    int32_t* field = option_field(p, option);
    console_print("%s", o.question);
    print_option(TextCurrent, option, *field);
    const int answer = read_answer(o.answer_max);
    if (answer < 0)
      return 0;
    *field = answer + o.answer_offset;
    print_option("%s\n\n", option, *field);
  }
  for (int option = 0; option < OptionCount; option++)
    print_option(option_texts[option].summary, option, *option_field(p, option));
  return 1;
}

// Asks until the page is confirmed; 0 when input ended.
int ask_options_until_confirmed(Prefs* p) {
  for (;;) {
    if (!ask_options(p))
      return 0;
    console_print("%s", TextConfirm);
    const int answer = read_answer(1);
    if (answer < 0)
      return 0;
    console_print("\n\n");
    if (answer == 1)
      return 1;
  }
}

// The optional key dialogue; 0 when input ended.
int ask_keys(Prefs* p) {
  console_print("%s", TextKeyQuestion);
  int answer = read_answer(1);
  if (answer <= 0)
    return answer == 0;
  console_print("%s", TextMoveHeading);
  for (const MoveSet& m : move_sets)
    console_print("%s", m.menu_line);
  answer = read_answer(MoveSetCount - 1);
  if (answer < 0)
    return 0;
  const MoveSet& m = move_sets[answer];
  p->keys.key[UpKey] = m.up;
  p->keys.key[DownKey] = m.down;
  p->keys.key[LeftKey] = m.left;
  p->keys.key[RightKey] = m.right;
  console_print("%s", TextShotHeading);
  for (const ShotPair& s : shot_pairs)
    console_print("%s", s.menu_line);
  answer = read_answer(ShotPairCount - 1);
  if (answer < 0)
    return 0;
  p->keys.key[AKey] = shot_pairs[answer].a;
  p->keys.key[BKey] = shot_pairs[answer].b;
  return 1;
}

}  // namespace

void run_dialogue() {
  unsigned char* data = load_file(PrefsFileName);
  // A file that could not be read whole, or is too short for the record, is
  // as good as missing: there is no record to edit and nothing is written.
  if (data != nullptr && (file_path(data)[0] == '\0' || file_length(data) < PrefsSize)) {
    free_file(data);
    data = nullptr;
  }
  if (data == nullptr) {
    console_print("%s", TextNotFound);
    return;
  }
  Prefs* p = reinterpret_cast<Prefs*>(data);
  // Input that ends mid-dialogue leaves the file as it was.
  if (ask_options_until_confirmed(p) && ask_keys(p)) {
    console_print("%s", TextDone);
    // A game that ended while the questions were asked saved its coins and
    // ranking: they are kept, and the game's next save keeps these answers.
    const int lock = lock_record(PrefsFileName);
    Prefs on_disk;
    if (read_record(PrefsFileName, &on_disk))
      merge_settings_record(p, &on_disk);
    save_file(data);
    unlock_record(PrefsFileName, lock);
  }
  free_file(data);
}
