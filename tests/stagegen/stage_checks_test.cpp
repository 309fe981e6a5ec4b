// The checks: each broken entry is refused with a message that names the
// file, the line of the fault and the field. Every case edits one place in
// a shipped stage, so the rest of the stage is known to pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stage_checks.h"
#include "stage_source.h"

namespace {

// One text replacement in a shipped stage file and the message it must bring: that message starts
// with the file name, plus the line when on_edited_line is 1, and holds the field's name with ": "
// and the says text.
struct Edit {
  int stage;
  const char* from;   // text in the shipped stage, first occurrence
  const char* to;
  const char* field;  // "" for faults of a whole entry or stage
  const char* says;   // part of the message
  // 0 is for a fault of the whole stage, reported with the file name but no line.
  int on_edited_line; // 1: the message carries the line of the edit
};

// Each edit must be refused. The one with an empty replacement deletes an entry of stage 4, so its
// fault is the entry count and carries no line.
const Edit edits[] = {
    {0, "4050   Spawner", "3000   Spawner", "tick", "3000 comes before the tick 3900 of the entry above; ticks must ascend",
     1},
    {7, "1560   StageEndCue      pos=0,-100,3800 lifetime=220", "1560   StageEndCue      start_age=300 lifetime=220",
     "start_age", "never reach its lifetime", 1},
    {7, "1560   StageEndCue      pos=0,-100,3800 lifetime=220", "1560", "type",
     "an entry starts with its tick and its type", 1},
    {2, "CeilingCue       pos=0,-300,5000 lifetime=1300", "CeilingCue       pos=0,-300,5000 lifetime=200", "lifetime",
     "at least 240", 1},
    {2, "CeilingCue       pos=0,-300,5000 lifetime=1300", "CeilingCue       start_age=30 lifetime=1300", "start_age",
     "age 0 or below", 1},
    {1, "look=Hopper param1=Frog", "look=Hoper param1=Frog", "look", "not a name or a whole number", 1},
    {1, "look=Hopper param1=Frog", "look=Hopper param1=14", "param1", "slot 14 holds no picture", 1},
    {0, "BigObstacle      look=Boulder", "BigObstacle      look=0", "look", "slot 0 holds no picture", 1},
    {1, "param1=BrownBallPost", "param1=Boulder", "param1", "not a name or a whole number", 1},
    {1, "param1=BrownBallPost", "param1=7", "param1", "no object model has code 7", 1},
    {3, "aux=900,0,300 interval=50 lifetime=40", "aux=900,-1,300 interval=50 lifetime=40", "aux", "scatter in y", 1},
    {3, "ScatterSpawner   look=LooseSegment param1=LoosePod start_age=1 pos=0,200,4800 vel=0,0,-18",
     "AimedSpawner     look=LooseSegment param1=LoosePod start_age=1 pos=0,200,4800 vel=0,0,32", "vel",
     "must not be 32", 1},
    {6, "ChainSpawner     pos=", "ChainHead        pos=", "type", "made by the game", 1},
    {0, "look=Obstacle param1=BerryBush", "look=PlainSprite36 param1=BerryBush", "look", "no behaviour", 1},
    {0, "BigObstacle      look=Boulder pos=0,224,5000", "BigObstacle      look=Boulder pos=0,224,7000", "pos",
     "depth z of 0 to 6000", 1},
    {1, "param1=BrownBallPost pos=0,352,5000", "param1=BrownBallPost pos=0,352,50", "pos", "100 or more", 1},
    {1, "ItemCarrier      look=Balloon pos=-400,-160,4200 vel=0,1.6,-6 aux=-400,-160,4200",
     "ItemCarrier      look=Balloon pos=-400,-160,4200 vel=0,1.6,-6 aux=-400,-160,-10", "aux", "depth z", 1},
    {1, "look=SndRumble", "look=31", "look", "no sound effect has id 31", 1},
    {6, "look=TrackBgm00", "look=16", "look", "no track 16", 1},
    {7, "look=ContactLastStage", "look=6", "look", "no contact code 6", 1},
    {1, "vel=0,0,-32", "vel=0,0,inf", "vel", "finite", 1},
    // A field on the line an entry wraps onto is named by that line.
    {3, "                        vel=0,0,-12 interval=36", "                        vel=0,0,inf interval=36", "vel",
     "finite", 1},
    {0, "pos=0,224,5000", "pos=0,224", "pos", "three numbers", 1},
    {0, "interval=44 lifetime=176", "intervall=44 lifetime=176", "intervall", "unknown field", 1},
    {7, "lifetime=1700", "lifetime=1700 lifetime=3", "lifetime", "given twice", 1},
    {7, "1560   StageEndCue", "1500   StageEndCue", "tick", "between ticks 1520 and 21000", 1},
    {5, "look=TrackNowWeDance", "look=TrackBgm00", "", "open with a MusicCue", 1},
    {0, "param1=100", "param1=101", "", "entry 2 of stage 0 is fixed", 1},
    {4, "3500   StillSprite      look=FlagAndStar pos=0,-250,5800\n", "", "", "has 14 entries", 0},
    {5, "65000  TallFigure       start_age=1", "65000  TallFigure       start_age=2", "", "terminator", 1},
    {4, "3900   StageEndCue", "3900   SoundCue   ", "type", "must be a StageEndCue", 1},
    {5, "Mothership       look=Saucer", "Mothership       look=Saucer start_age=1073741824", "start_age",
     "between -100000 and 100000", 1},
    {0, "look=Obstacle param1=BerryBush", "look=Obstacle param1=BerryBush start_age=-100001", "start_age",
     "between -100000 and 100000", 1},
    {6, "ChainSpawner     pos=", "ChainSpawner     look=2147483647 pos=", "look", "0 to 255", 1},
    {4, "TrailBoss        pos=", "TrailBoss        look=-1 pos=", "look", "0 to 255", 1},
    // Just beyond the edges that the accepted edits below pin.
    {0, "BigObstacle      look=Boulder pos=0,224,5000", "BigObstacle      look=Boulder pos=0,224,6000.5", "pos",
     "depth z of 0 to 6000", 1},
    {1, "param1=BrownBallPost pos=0,352,5000", "param1=BrownBallPost pos=0,352,99.5", "pos", "100 or more", 1},
    {2, "CeilingCue       pos=0,-300,5000 lifetime=1300", "CeilingCue       pos=0,-300,5000 lifetime=239", "lifetime",
     "at least 240", 1},
    {5, "Mothership       look=Saucer", "Mothership       look=Saucer start_age=100001", "start_age",
     "between -100000 and 100000", 1},
    {6, "ChainSpawner     pos=", "ChainSpawner     look=256 pos=", "look", "0 to 255", 1},
};

// Edits to a value at the very edge of what a field allows: each stage
// still passes. Beside the refusals above, they pin where each range ends
// (the game frees a sprite only beyond the depth 6000, so one placed at it
// lives).
const Edit accepted[] = {
    {0, "BigObstacle      look=Boulder pos=0,224,5000", "BigObstacle      look=Boulder pos=0,224,6000", "", "", 0},
    {1, "param1=BrownBallPost pos=0,352,5000", "param1=BrownBallPost pos=0,352,100", "", "", 0},
    {2, "CeilingCue       pos=0,-300,5000 lifetime=1300", "CeilingCue       pos=0,-300,5000 lifetime=240", "", "", 0},
    {5, "Mothership       look=Saucer", "Mothership       look=Saucer start_age=100000", "", "", 0},
    {0, "look=Obstacle param1=BerryBush", "look=Obstacle param1=BerryBush start_age=-100000", "", "", 0},
    {6, "ChainSpawner     pos=", "ChainSpawner     look=255 pos=", "", "", 0},
};

// Reads the shipped stage file stages/stageN.stg from the source tree, whole, into one string.
std::string shipped_text(int stage) {
  std::ifstream in(std::string(BRAXEL_SOURCE_DIR) + "/stages/stage" + std::to_string(stage) + ".stg");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Parses the text, then checks each stage the parser produced, gathering every fault in one
// Diagnostics; only the errors are returned.
std::vector<std::string> errors_of(const std::string& file, const std::string& text) {
  Diagnostics diag;
  std::vector<SourceStage> stages;
  parse_stage_source(file, text, &stages, &diag);
  for (const SourceStage& s : stages) check_stage(s, &diag);
  return diag.errors;
}

}  // namespace

TEST(StageChecks, ShippedStagesPass) {
  for (int s = 0; s < ScheduleStages; s++) {
    // The file name is built as the shipped one, stage0.stg onward, so messages name the same file
    // that the edit cases expect.
    const std::vector<std::string> errors = errors_of("stage" + std::to_string(s) + ".stg", shipped_text(s));
    // errors[0] is streamed only when the check fails, which is when the list holds at least one
    // message.
    EXPECT_TRUE(errors.empty()) << errors[0];
  }
}

TEST(StageChecks, ValuesAtTheEdgeOfEachRangePass) {
  // The same replacement as in the refusal test, but here the edited stage must raise no error at
  // all.
  for (const Edit& e : accepted) {
    std::string text = shipped_text(e.stage);
    const size_t at = text.find(e.from);
    // ASSERT stops the test if a shipped stage no longer contains the text an edit starts from.
    ASSERT_NE(std::string::npos, at) << e.from;
    text.replace(at, std::string(e.from).size(), e.to);
    const std::vector<std::string> errors = errors_of("stage" + std::to_string(e.stage) + ".stg", text);
    EXPECT_TRUE(errors.empty()) << e.to << ": " << errors[0];
  }
}

TEST(StageChecks, EachFaultIsNamedByFileLineAndField) {
  for (const Edit& e : edits) {
    std::string text = shipped_text(e.stage);
    const size_t at = text.find(e.from);
    ASSERT_NE(std::string::npos, at) << e.from;
    text.replace(at, std::string(e.from).size(), e.to);
    const int line = 1 + (int)std::count(text.begin(), text.begin() + at, '\n');
    const std::string file = "stage" + std::to_string(e.stage) + ".stg";
    std::string prefix = file + ":" + (e.on_edited_line ? std::to_string(line) + ":" : "");
    const std::vector<std::string> errors = errors_of(file, text);
    int found = 0;
    for (const std::string& m : errors) {
      // An empty field gives an empty string, which find always matches, so then only the prefix
      // and the says text decide.
      const std::string field = *e.field ? std::string(e.field) + ": " : "";
      // A match in any one message is enough; other faults the same edit causes may be reported
      // beside it.
      if (m.rfind(prefix, 0) == 0 && m.find(field) != std::string::npos && m.find(e.says) != std::string::npos)
        found = 1;
    }
    // Every message is gathered for the failure output, so a miss shows what was reported instead.
    std::string all;
    for (const std::string& m : errors) all += "\n  " + m;
    EXPECT_TRUE(found) << "edit \"" << e.from << "\" -> \"" << e.to << "\" expected " << prefix << " " << e.field
                       << ": ..." << e.says << "; got:" << all;
  }
}

TEST(StageChecks, AStageNeedsItsStageLineOrAStageFileName) {
  const std::vector<std::string> errors = errors_of("extra.stg", "100 Coin look=CoinB\n");
  ASSERT_EQ(1u, errors.size());
  EXPECT_EQ("extra.stg:1: stage: no \"stage N\" line before the first entry", errors[0]);
  // A stage line names one of the eight stages, 0 to 7, and nothing more.
  for (const char* line : {"stage 8", "stage 9", "stage -1", "stage x", "stage 7 7", "stage"}) {
    // Each of these lines is refused with the same single message, whether the number is out of
    // range, not a number, followed by more text or absent.
    const std::vector<std::string> refused = errors_of("x.stg", std::string(line) + "\n");
    ASSERT_EQ(1u, refused.size()) << line;
    EXPECT_EQ("x.stg:1: stage: write \"stage N\" with N from 0 to 7", refused[0]) << line;
  }
}

TEST(StageChecks, AnUnreadableNameIsReportedOnceWithoutFollowOnFaults) {
  std::string text = shipped_text(1);
  const size_t at = text.find("look=Hopper param1=Frog");
  ASSERT_NE(std::string::npos, at);
  // Replacing 11 characters with look=Hoper and a space keeps the text's length and line breaks.
  // The misspelt name must give exactly one error, and its message offers the nearest known name.
  text.replace(at, 11, "look=Hoper ");
  const std::vector<std::string> errors = errors_of("stage1.stg", text);
  ASSERT_EQ(1u, errors.size()) << errors[1];
  EXPECT_NE(std::string::npos, errors[0].find(": look: \"Hoper\" is not a name or a whole number (did you mean Hopper?)"));
}
