// The ranking of the eight best scores in the preferences record.
#pragma once

// Rows of the ranking in the record: the eight best scores, best first, then
// the latest game that placed in none of them.
const int RankedPlaces = 8;
const int LatestUnplacedRow = RankedPlaces;

// The row of the game that ended last, shown in red on the ranking page.
// Written by the mode machine at game over with what enter_ranking returns.
extern int last_rank;

// Puts a finished game's score into the table; returns its row: a place
// 0..7, or LatestUnplacedRow.
int enter_ranking(int score);
