// The dialogue's answer rule.
#pragma once

// Reads lines from standard input until one starts with a digit 0..max and
// returns that digit; other lines (empty, a space or a letter first, too
// large) are passed over silently. Only the first character counts, so "12"
// is 1. Returns -1 when standard input ends first.
int read_answer(int max);
