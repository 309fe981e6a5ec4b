#include "frontend/ranking.h"

#include <cstring>

#include "platform/clock.h"
#include "prefs/prefs.h"

int last_rank = 0;

int enter_ranking(int s) {
  Prefs* p = prefs_record;
  int i = 0;
  while (i < RankedPlaces && p->scores[i] > s)
    i++;
  if (i <= RankedPlaces - 2) {
    for (int j = RankedPlaces - 1; j > i; j--) {
      p->scores[j] = p->scores[j - 1];
      // Only the text and its NUL move; the rest of the field keeps its bytes.
      const size_t n = strnlen(p->dates[j - 1], sizeof p->dates[0] - 1);
      memcpy(p->dates[j], p->dates[j - 1], n);
      p->dates[j][n] = '\0';
    }
  }
  p->scores[i] = s;
  clock_text(p->dates[i]);
  return i;
}
