// Console output of the dialogue. The texts are Shift-JIS (code page 932).
// Piped or redirected output gets those bytes unchanged; a terminal whose
// character set is something else (UTF-8, today) gets them converted so that
// the player reads Japanese.
#pragma once

// Decides once, at start, whether output is converted.
void console_open();
void console_close();
// printf-style output of Shift-JIS text; arguments are Shift-JIS too.
void console_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
