#include "platform/key_codes.h"

// What the page reports for a key that has no character: 1024 plus the
// key's USB usage number.
static constexpr int usage(int n) { return PageKeyBase + n; }

// SDL 1.2's keys 256..322 (keypad, arrows, editing, function keys,
// modifiers) as the page reports them; 0 where it reports none. The page
// tells the keypad's Enter from Return by neither code, calls the menu key
// the application key, and gives the right Meta key the backslash's code.
static const int FirstSpecialKey = 256;
static const int page_code_of_special_key[] = {
    usage(98), usage(89), usage(90), usage(91), usage(92),     // 256 keypad 0..4
    usage(93), usage(94), usage(95), usage(96), usage(97),     // 261 keypad 5..9
    usage(99), usage(84), usage(85), usage(86), usage(87),     // 266 keypad . / * - +
    13,        0,                                              // 271 keypad enter, =
    usage(82), usage(81), usage(79), usage(80),                // 273 up, down, right, left
    usage(73), usage(74), usage(77), usage(75), usage(78),     // 277 insert, home, end, page up, down
    usage(58), usage(59), usage(60), usage(61), usage(62),     // 282 F1..F5
    usage(63), usage(64), usage(65), usage(66), usage(67),     // 287 F6..F10
    usage(68), usage(69), usage(104), usage(105), usage(106),  // 292 F11..F15
    0,         0,         0,                                   // 297..299 no key
    usage(83), usage(57), 145,                                 // 300 num, caps, scroll lock
    usage(229), usage(225), usage(228), usage(224),            // 303 right/left shift, ctrl
    usage(230), usage(226), 0,         usage(227),            // 307 right/left alt, meta
    usage(227), 0,                                             // 311 left/right super
    0,         usage(101), 0,         316,       0,            // 313 Alt Gr, compose, help, print, sysreq
    0,         usage(101), 0,         0,         0,            // 318 break, menu, power, euro, undo
};
static const int SpecialKeyCount =
    sizeof page_code_of_special_key / sizeof page_code_of_special_key[0];
static_assert(sizeof page_code_of_special_key / sizeof(int) == 323 - 256,
              "one entry for each of SDL 1.2's keys 256..322");

int page_key_code(int stored) {
  const int i = stored - FirstSpecialKey;
  if (i < 0)
    return stored;
  return i < SpecialKeyCount ? page_code_of_special_key[i] : 0;
}

int stored_key_code(int page) {
  if (page > 0 && page < FirstSpecialKey)
    return page;
  for (int i = 0; page > 0 && i < SpecialKeyCount; i++)
    if (page_code_of_special_key[i] == page)
      return FirstSpecialKey + i;
  return 0;
}

int platform_key_code(int stored) {
#ifdef __EMSCRIPTEN__
  return page_key_code(stored);
#else
  return stored;
#endif
}
