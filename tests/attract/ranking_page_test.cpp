// The ranking page as OpenGL receives it: the picture first, then the rows
// sliding up with the latest entry in red, and a date field without its end
// shown short.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "attract_fixture.h"
#include "frontend/attract.h"
#include "frontend/ranking.h"
#include "stage/game_state.h"

namespace {

const double Yellow[4] = {0.99, 0.99, 0.3, 0.99};
const double Red[4] = {0.9, 0.2, 0.1, 0.9};
const double Green[4] = {0.1, 0.9, 0.2, 0.9};

class RankingPageTest : public AttractTest {
 protected:
  void SetUp() override {
    AttractTest::SetUp();
    const int ranked[8] = {987654321, 80000, 7000, 600, 50, 4, 3, 0};
    for (int k = 0; k < 8; k++) {
      record.scores[k] = ranked[k];
      snprintf(record.dates[k], sizeof record.dates[k], "26/0%d/1%d", k + 1, k);
    }
    record.scores[8] = 2;
    strcpy(record.dates[8], "26/12/16");
  }

  // The page's quads at counter n: picture, heading, then per row the score
  // and the date, slot 8 last.
  std::vector<SeenQuad> page_at(int n) {
    enter(AttractRankingPage, n);
    return frame_quads();
  }
};

std::string score_text(int v) {
  char text[16];
  snprintf(text, sizeof text, "%09d", v);
  return text;
}

void expect_rows(const std::vector<SeenQuad>& quads, const Prefs& record, double top, int red_row) {
  size_t at = 1 + 7;  // picture, "RANKING"
  for (int k = 0; k <= 8; k++) {
    const bool latest = k == 8;
    const double size = latest ? 6 : 8;
    const double y = latest ? top + 216 : top + 56 + 20 * k;
    const double* colour = k == red_row ? Red : Yellow;
    expect_text(quads, at, score_text(record.scores[k]), latest ? -104 : -136, y, size, colour[0],
                colour[1], colour[2], colour[3]);
    at += 9;
    const std::string date = record.dates[k];
    expect_text(quads, at, date, 24, y, size, Green[0], Green[1], Green[2], Green[3]);
    at += date.size();
  }
  EXPECT_EQ(at, quads.size());
}

TEST_F(RankingPageTest, SlidesUpThenStandsWithTheLatestEntryInRed) {
  // counter, top of the page, row entered last
  const struct {
    int n;
    double top;
    int last_rank;
  } cases[] = {
      {0, 360, 0},  // before any game the top row is red
      {100, 260, 2},
      {240, 120, 7},
      {999, 120, 8},  // the latest game did not place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    last_rank = c.last_rank;
    const auto quads = page_at(c.n);
    ASSERT_GE(quads.size(), 9u);
    expect_quad(quads[0], 225, 0, 240, 512, 512, 0.2, 0.2, 0.2, 1);
    expect_text(quads, 1, "RANKING", -48, c.top + 24, 8, 0.4, 0.9, 0.9, 0.9);
    expect_rows(quads, record, c.top, c.last_rank);
  }
  enter(AttractRankingPage, 1000);
  frame();
  EXPECT_EQ(attract_state, AttractNextPicture);
}

TEST_F(RankingPageTest, ADateFieldWithoutItsEndShowsAtMost31Characters) {
  memset(record.dates[3], 'A', sizeof record.dates[3]);  // no NUL: runs into field 4
  last_rank = 0;
  const auto quads = page_at(300);
  // picture, heading, rows 0..2 of 9 + 8, then row 3's score
  const size_t date3 = 1 + 7 + 3 * 17 + 9;
  expect_text(quads, date3, std::string(31, 'A'), 24, 120 + 56 + 60, 8, Green[0], Green[1],
              Green[2], Green[3]);
  expect_text(quads, date3 + 31, score_text(50), -136, 120 + 56 + 80, 8, Yellow[0], Yellow[1],
              Yellow[2], Yellow[3]);
}

TEST_F(RankingPageTest, TheRankingPictureComesFirstForSixtyFrames) {
  enter(AttractRankingPicture, 1);
  for (int n = 1; n <= 60; n++) {
    const auto quads = frame_quads();
    ASSERT_EQ(quads.size(), 1u);
    expect_quad(quads[0], 225, 0, 240, 512, 512, 1, 1, 1, 1);
  }
  EXPECT_EQ(attract_state, AttractRankingPage);
}

}  // namespace
