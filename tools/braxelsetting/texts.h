// Every text of the settings dialogue, as Shift-JIS (code page 932) bytes,
// with the value labels and the key-set menus.
#pragma once
#include <cstdint>

extern const char* const TextNotFound;    // the preferences file is missing
extern const char* const TextCurrent;     // "%s": label of the stored value
extern const char* const TextConfirm;
extern const char* const TextKeyQuestion;
extern const char* const TextMoveHeading;
extern const char* const TextShotHeading;
extern const char* const TextDone;

struct ValueLabel {
  int32_t value;
  const char* label;
};

// One question of the options page. The answer 0..answer_max is stored as
// answer + answer_offset; the summary line takes the label by "%s".
struct OptionText {
  const char* question;
  const char* summary;
  const ValueLabel* labels;
  int label_count;
  int answer_max;
  int answer_offset;
};

// Options in the order the page asks them.
enum OptionId { OptionMusic, OptionSmoothing, OptionResolution, OptionFrameSkip, OptionCount };
extern const OptionText option_texts[OptionCount];

struct MoveSet {
  const char* menu_line;
  int32_t up, down, left, right;  // SDL 1.2 key codes
};

struct ShotPair {
  const char* menu_line;
  int32_t a, b;
};

const int MoveSetCount = 6;
const int ShotPairCount = 6;
extern const MoveSet move_sets[MoveSetCount];
extern const ShotPair shot_pairs[ShotPairCount];

// Label of a stored option value; a value outside the table (a hand-edited
// file) is shown as its number, kept in spare.
const char* option_label(int option, int32_t value, char* spare, int spare_size);
