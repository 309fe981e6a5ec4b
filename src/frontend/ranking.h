// The ranking of the eight best scores in the preferences record.
#pragma once

// Puts a finished game's score into the table; returns its place 0..8.
int enter_ranking(int score);
