// Ticks, the signed random number, and fixed-width number and date text.
#pragma once
#include <ctime>

// One tick is 17 ms, the frame period.
const unsigned int TickMs = 17;

// Milliseconds since SDL started, in 17-ms ticks.
int tick_now();
// The tick that a millisecond count falls in.
int ticks_from_ms(unsigned int ms);

// A uniform 0..32767 from a fixed start, minus 16383: -16383..16384.
int random_signed();
// The C-style generator behind random_signed (0..32767); reset_random puts
// it back to its start so that a run can be repeated.
int c_rand();
void reset_random();
// The generator's position: 1 at its start.
extern unsigned long rand_state;

// The n lowest decimal digits of value, most significant first, zero padded,
// and a NUL; with n 9 the first character carries everything above the
// eighth digit. Negative values are written as 0; n is taken within 0..9.
void digits_text(int value, char* out, int n);

// The local date as yy/mm/dd and a NUL (9 bytes).
void clock_text(char* out);
void date_text(const struct tm* date, char* out);
