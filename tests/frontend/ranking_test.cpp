// Entering a score into the ranking: ties go above, rows shift down, slot eight
// takes the rest, and a date field without its end stays inside it.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/ranking.h"
#include "prefs/prefs.h"

class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(&record, 0, sizeof record);
    prefs_record = &record;
    const int ranked[8] = {900, 800, 700, 600, 500, 400, 300, 200};
    for (int k = 0; k < 8; k++) {
      record.scores[k] = ranked[k];
      memset(record.dates[k], 'a' + k, sizeof record.dates[k]);
      snprintf(record.dates[k], 9, "0%d/01/01", k);
    }
  }
  void TearDown() override { prefs_record = nullptr; }
  Prefs record;
};

TEST_F(RankingTest, TiesGoAboveAndRowsShiftDown) {
  EXPECT_EQ(enter_ranking(700), 2);
  const int expected[8] = {900, 800, 700, 700, 600, 500, 400, 300};
  for (int k = 0; k < 8; k++)
    EXPECT_EQ(record.scores[k], expected[k]) << k;
  EXPECT_EQ(record.scores[8], 0);  // the dropped row does not move to slot 8
  // Field 3 took field 2's text and NUL; its tail keeps its old bytes.
  EXPECT_STREQ(record.dates[3], "02/01/01");
  EXPECT_EQ(record.dates[3][9], 'a' + 3);
  EXPECT_EQ(strlen(record.dates[2]), 8u);
  EXPECT_EQ(record.dates[2][2], '/');
}

TEST_F(RankingTest, ScoresBelowTheTopEightTakeSlotEightOnly) {
  EXPECT_EQ(enter_ranking(100), 8);
  EXPECT_EQ(record.scores[8], 100);
  EXPECT_EQ(record.scores[7], 200);
  EXPECT_EQ(enter_ranking(150), 8);
  EXPECT_EQ(record.scores[8], 150);
  EXPECT_EQ(strlen(record.dates[8]), 8u);
}

TEST_F(RankingTest, EighthPlaceOverwritesWithoutMoving) {
  EXPECT_EQ(enter_ranking(250), 7);
  EXPECT_EQ(record.scores[7], 250);
  EXPECT_EQ(record.scores[6], 300);
  EXPECT_STREQ(record.dates[6], "06/01/01");
}

TEST_F(RankingTest, ZeroInAFreshTableTakesTheTop) {
  memset(&record, 0, sizeof record);
  EXPECT_EQ(enter_ranking(0), 0);
  EXPECT_EQ(record.scores[9], 0);
  EXPECT_EQ(enter_ranking(5), 0);
  EXPECT_EQ(record.scores[1], 0);
}

TEST_F(RankingTest, DateFieldWithoutNulStaysInsideItsField) {
  memset(record.dates[0], 'x', sizeof record.dates[0]);
  EXPECT_EQ(enter_ranking(1000), 0);
  EXPECT_EQ(record.dates[1][31], '\0');
  EXPECT_EQ(record.dates[2][0], '0');  // field 2 got field 1's old text
}
