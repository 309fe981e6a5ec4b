/*
 * Builds the expected dialogue in UTF-8 from fixed questions and labels. options_page,
 * key_dialogue and move_menu join these strings in the order the tool prints them.
 */
#include "transcript.h"

const char* const ReadSucceed = "Read Succeed.\r\n";
const char* const WriteSucceed = "Write Succeed.\r\n";
const char* const NotFound = "設定ファイル［braxel.pref］が見つりません。\n";
const char* const KeyQuestion = "キーボードの組合わせを変更しますか？（No：0、Yes：1）\n";
const char* const Done = "設定が完了しました。\n\n";

namespace {

const char* const questions[4] = {
    "ＢＧＭのＯＮ、ＯＦＦ（ＯＦＦ：0、ＯＮ：1）\n",
    "テクスチャのスムージング（無効：0、有効：1）\n",
    "立体オブジェクトの解像度（最低：0、２倍：1、４倍：2、８倍：3）\n",
    "フレームのスキップ（自動：0、なし：1、1/2：2、1/3：3、1/4：4、1/5：5、1/6：6）\n",
};

const char* const summary_names[4] = {
    "ＢＧＭ　",
    "テクスチャのスムージング　",
    "立体オブジェクトの解像度　",
    "フレームのスキップ　",
};

}  // namespace

std::string confirm_question() { return "この設定でよろしいですか？（No：0、Yes：1）\n"; }

std::string options_page(const Labels& current, const Labels& chosen) {
  std::string s;
  for (int i = 0; i < 4; i++)
    s += std::string(questions[i]) + "現在の設定　" + current[i] + "\n" + chosen[i] + "\n\n";
  for (int i = 0; i < 4; i++)
    s += std::string(summary_names[i]) + chosen[i] + "\n";
  return s + "\n" + confirm_question() + "\n\n";
}

std::string move_menu() {
  return "\n移動キーを選んでください（上下左右）\n"
         "カーソルキー　　　：0\n"
         "テンキー8546　　　：1\n"
         "テンキー8246　　　：2\n"
         "ＩＫＪＬ　　　　　：3\n"
         "ＷＳＡＤ　　　　　：4\n"
         "カーソル（反転）　：5\n";
}

std::string key_dialogue(bool change) {
  std::string s = KeyQuestion;
  // When the answer is no, only the question is printed and no menus follow.
  if (!change)
    return s;
  return s + move_menu() +
         "\nショットキーを選んでください（Ａ，Ｂ）\n"
         "Ｚ、Ｘ　　　　：0\n"
         "左SHIFT 、Ｚ　：1\n"
         "左ALT、左CTL　：2\n"
         "左CTL、左ALT　：3\n"
         "右ALT、右CTL　：4\n"
         "右CTL、右ALT　：5\n";
}
