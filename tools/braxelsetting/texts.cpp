// Written in UTF-8; the build compiles this file with CP932 as the execution
// character set, so every literal below is stored as Shift-JIS bytes.
#include "texts.h"

#include <cstdio>

// A build that skipped the conversion would print UTF-8 in place of CP932.
static_assert(sizeof("　") == 3 && "　"[0] == '\x81' && "　"[1] == '\x40', "literals must be CP932");
// A second check, using a character whose trailing byte is 0x5C.
static_assert(sizeof("ソ") == 3 && "ソ"[0] == '\x83' && "ソ"[1] == '\x5c', "literals must be CP932");

const char* const TextNotFound = "設定ファイル［braxel.pref］が見つりません。\n";
const char* const TextCurrent = "現在の設定　%s\n";
const char* const TextConfirm = "この設定でよろしいですか？（No：0、Yes：1）\n";
const char* const TextKeyQuestion = "キーボードの組合わせを変更しますか？（No：0、Yes：1）\n";
const char* const TextMoveHeading = "\n移動キーを選んでください（上下左右）\n";
const char* const TextShotHeading = "\nショットキーを選んでください（Ａ，Ｂ）\n";
const char* const TextDone = "設定が完了しました。\n\n";

static const ValueLabel music_labels[] = {
  {0, "ＯＦＦ"},
  {1, "ＯＮ"},
};

static const ValueLabel smoothing_labels[] = {
  {0, "無効"},
  {1, "有効"},
};

static const ValueLabel resolution_labels[] = {
  {1, "最低"},
  {2, "２倍"},
  {3, "４倍"},
  {4, "８倍"},
};

static const ValueLabel frame_skip_labels[] = {
  {1, "自動"},
  {2, "なし"},
  {3, "1/2"},
  {4, "1/3"},
  {5, "1/4"},
  {6, "1/5"},
  {7, "1/6"},
};

// Fills both the labels pointer and label_count of an OptionText from one array.
#define LABELS(table) table, static_cast<int>(sizeof table / sizeof table[0])

// The resolution and frame-skip answers start at 0 but their stored values start at 1, hence the
// offset of 1. For example, frame-skip answer 2 is stored as 3, which is labelled 1/3. In every
// row answer_max is one less than the number of labels.
const OptionText option_texts[OptionCount] = {
  {"ＢＧＭのＯＮ、ＯＦＦ（ＯＦＦ：0、ＯＮ：1）\n", "ＢＧＭ　%s\n", LABELS(music_labels), 1, 0},
  {"テクスチャのスムージング（無効：0、有効：1）\n", "テクスチャのスムージング　%s\n", LABELS(smoothing_labels), 1, 0},
  {"立体オブジェクトの解像度（最低：0、２倍：1、４倍：2、８倍：3）\n", "立体オブジェクトの解像度　%s\n", LABELS(resolution_labels), 3, 1},
  {"フレームのスキップ（自動：0、なし：1、1/2：2、1/3：3、1/4：4、1/5：5、1/6：6）\n", "フレームのスキップ　%s\n\n", LABELS(frame_skip_labels), 6, 1},
};

// Set 5 swaps up with down and left with right, compared with set 0.
const MoveSet move_sets[MoveSetCount] = {
  {"カーソルキー　　　：0\n", 273, 274, 276, 275},
  {"テンキー8546　　　：1\n", 264, 261, 260, 262},
  {"テンキー8246　　　：2\n", 264, 258, 260, 262},
  {"ＩＫＪＬ　　　　　：3\n", 105, 107, 106, 108},
  {"ＷＳＡＤ　　　　　：4\n", 119, 115, 97, 100},
  {"カーソル（反転）　：5\n", 274, 273, 275, 276},
};

// Pairs 2 and 3, and pairs 4 and 5, use the same two keys in the opposite order.
const ShotPair shot_pairs[ShotPairCount] = {
  {"Ｚ、Ｘ　　　　：0\n", 122, 120},
  {"左SHIFT 、Ｚ　：1\n", 304, 122},
  {"左ALT、左CTL　：2\n", 308, 306},
  {"左CTL、左ALT　：3\n", 306, 308},
  {"右ALT、右CTL　：4\n", 307, 305},
  {"右CTL、右ALT　：5\n", 305, 307},
};

// option must be 0 to OptionCount - 1; it is used as an index without a check.
const char* option_label(int option, int32_t value, char* spare, int spare_size) {
  const OptionText& o = option_texts[option];
  for (int i = 0; i < o.label_count; i++)
    if (o.labels[i].value == value)
      return o.labels[i].label;
  // snprintf keeps the number within spare_size, cutting it off if spare is too small.
  snprintf(spare, static_cast<size_t>(spare_size), "%d", static_cast<int>(value));
  return spare;
}
