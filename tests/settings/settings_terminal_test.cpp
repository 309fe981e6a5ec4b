// braxelsetting on a player's terminal: on a UTF-8 one the Shift-JIS texts
// arrive as UTF-8, the file layer's ASCII messages unchanged; on an ASCII
// one as near as ASCII comes.
#include <gtest/gtest.h>

#include <locale.h>

#include <string>

#include "temp_dir.h"
#include "tool_run.h"
#include "transcript.h"

namespace {

const char* const Utf8Locale = "C.UTF-8";

class SettingsTerminal : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    locale_t probe = newlocale(LC_CTYPE_MASK, Utf8Locale, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0))
      GTEST_SKIP() << Utf8Locale << " is not installed";
    freelocale(probe);
  }
};

TEST_F(SettingsTerminal, Utf8TerminalReadsTheDialogueInUtf8) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", std::string(2536, '\0')));
  const ToolRun run = run_tool_on_terminal("1\n0\n2\n1\n1\n1\n5\n1\n", Utf8Locale);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  // A zeroed record: resolution 0 and frame skip 0 are outside the labels.
  EXPECT_EQ(run.out, std::string(ReadSucceed) +
                         options_page({"ＯＦＦ", "無効", "0", "0"}, {"ＯＮ", "無効", "４倍", "なし"}) +
                         key_dialogue(true) + Done + WriteSucceed);
}

TEST_F(SettingsTerminal, MissingFileMessageOnUtf8Terminal) {
  const ToolRun run = run_tool_on_terminal("", Utf8Locale);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, std::string("Open Error.\r\n") + NotFound);
}

// A terminal that shows ASCII only (the C locale): no byte of Shift-JIS
// reaches it; the full-width letters and digits of the texts arrive as
// their ASCII twins (the options read ON and OFF), every other character
// as "?".
using SettingsAsciiTerminal = TempDirTest;

TEST_F(SettingsAsciiTerminal, TheTextsArriveInAsciiWithAQuestionMarkForTheRest) {
  ASSERT_TRUE(write_file_bytes("braxel.pref", std::string(2536, '\0')));
  const ToolRun run = run_tool_on_terminal("1\n0\n2\n1\n1\n1\n5\n1\n", "C");
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  for (unsigned char c : run.out)
    ASSERT_LT(c, 0x80) << run.out;
  EXPECT_NE(run.out.find("ON"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("OFF"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("?"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.rfind(WriteSucceed), run.out.size() - std::string(WriteSucceed).size()) << run.out;
}

}  // namespace
