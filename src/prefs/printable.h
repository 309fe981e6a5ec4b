// Text from a file as a message quotes it: control bytes (a NUL, a newline,
// ESC too) written as \xNN, so that a message stays one line and nothing of
// the file reaches the terminal as a command.
#pragma once
#include <cstddef>

// The most bytes one byte of text becomes, with the end NUL.
const int PrintableByteSize = 5;

// One byte as a message quotes it into out (NUL-ended); the characters
// written, 1 or 4.
int printable_byte(unsigned char c, char* out);

// n bytes of text quoted into out, which holds size bytes with the end NUL;
// what does not fit is cut, and marked "...".
void printable_text(const unsigned char* text, size_t n, char* out, size_t size);
