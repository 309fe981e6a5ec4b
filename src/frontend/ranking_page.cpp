#include "frontend/ranking_page.h"

#include <cstring>

#include "frontend/attract_pictures.h"
#include "frontend/ranking.h"
#include "platform/clock.h"
#include "prefs/prefs.h"
#include "render/palette.h"
#include "render/sprites.h"
#include "render/vec.h"

static const double PageDepth = 120.0;
// The page enters from below, one unit per frame, then stands.
static const int SlideFrames = 240;
static const double SlideStart = 360.0;
static const double StandingTop = 120.0;

static const int ScoreDigits = 9;
static const int DateFieldSize = sizeof(((Prefs*)nullptr)->dates[0]);

struct PageText {
  double x;
  double y;  // below the page's top
  double size;
};

static const PageText Heading = {-48.0, 24.0, 8.0};
static const PageText RankedScore = {-136.0, 56.0, 8.0};
static const PageText RankedDate = {24.0, 56.0, 8.0};
static const PageText LatestScore = {-104.0, 216.0, 6.0};
static const PageText LatestDate = {24.0, 216.0, 6.0};
static const double RowStep = 20.0;

static const Rgba Backdrop = {0.2, 0.2, 0.2, 1.0};

// One score and its date; the row entered last is red. A date field from the
// file may lack its NUL, so at most its first 31 characters are shown.
static void draw_row(int k, const PageText& score_at, const PageText& date_at, double top,
                     double row_y) {
  const Prefs* p = prefs_record;
  char text[ScoreDigits + 1];
  digits_text(p->scores[k], text, ScoreDigits);
  draw_small_text(score_at.x, top + score_at.y + row_y, PageDepth, score_at.size,
                  k == last_rank ? &Red : &Yellow, text);

  char date[DateFieldSize];
  const size_t length = strnlen(p->dates[k], DateFieldSize - 1);
  memcpy(date, p->dates[k], length);
  date[length] = '\0';
  draw_small_text(date_at.x, top + date_at.y + row_y, PageDepth, date_at.size, &Green, date);
}

void draw_ranking_page(int n) {
  const double top = n <= SlideFrames ? SlideStart - n : StandingTop;
  draw_attract_picture(RankingPictureSlot, &Backdrop);
  draw_text(Heading.x, top + Heading.y, PageDepth, Heading.size, &Cyan, "RANKING");
  if (prefs_record == nullptr)
    return;
  for (int k = 0; k < RankedPlaces; k++)
    draw_row(k, RankedScore, RankedDate, top, RowStep * k);
  draw_row(LatestUnplacedRow, LatestScore, LatestDate, top, 0.0);
}
