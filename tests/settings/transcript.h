// The dialogue as a player sees it, in UTF-8, built from the tool's wording;
// tests compare output against these (converted to Shift-JIS for a pipe).
#pragma once
#include <array>
#include <string>

// Labels, one per option in the order the page asks: music, texture
// smoothing, object resolution, frame skip.
using Labels = std::array<const char*, 4>;

extern const char* const ReadSucceed;
extern const char* const WriteSucceed;
extern const char* const NotFound;
extern const char* const KeyQuestion;
extern const char* const Done;

// One pass of the options page with its summary and confirmation question,
// and the two blank lines written after the confirmation answer.
std::string options_page(const Labels& current, const Labels& chosen);
// The confirmation question alone, as the page ends with it.
std::string confirm_question();
// The key question and, when yes, both menus.
std::string key_dialogue(bool change);
// The movement menu heading and lines only.
std::string move_menu();
