#include "platform/clock.h"

#include <SDL.h>

int ticks_from_ms(unsigned int ms) { return static_cast<int>(ms / TickMs); }

int tick_now() { return ticks_from_ms(SDL_GetTicks()); }

// The classic C library generator (seed 1, 15-bit results), so every run and
// every platform draws the same sequence; the host's rand() has a wider range.
unsigned long rand_state = 1;

int c_rand() {
  rand_state = (rand_state * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
  return static_cast<int>((rand_state / 65536UL) % 32768UL);
}

void reset_random() { rand_state = 1; }

int random_signed() { return c_rand() - 0x3FFF; }

void digits_text(int value, char* out, int n) {
  if (n < 0)
    n = 0;
  if (n > 9)
    n = 9;
  if (value < 0)
    value = 0;
  int digit[9];
  int power = 1;
  for (int k = 0; k < 8; k++) {
    digit[k] = (value % (power * 10)) / power;
    power *= 10;
  }
  digit[8] = value / 100000000;
  for (int i = 0; i < n; i++)
    out[i] = static_cast<char>('0' + digit[n - 1 - i]);
  out[n] = '\0';
}

void date_text(const struct tm* date, char* out) {
  digits_text(date->tm_year % 100, out, 2);
  out[2] = '/';
  digits_text(date->tm_mon + 1, out + 3, 2);
  out[5] = '/';
  digits_text(date->tm_mday, out + 6, 2);
}

void clock_text(char* out) {
  const time_t now = time(nullptr);
  const struct tm* date = localtime(&now);
  date_text(date, out);
}
