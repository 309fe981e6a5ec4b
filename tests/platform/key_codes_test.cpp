// Stored key codes and the codes the page's SDL reports for the same keys.
#include <gtest/gtest.h>

#include "platform/key_codes.h"

TEST(KeyCodesTest, StoredKeysMapToThePagesCodes) {
  const struct {
    int stored;
    int page;
  } cases[] = {
      {273, 1106},  // up: the codes the page was seen to report
      {274, 1105},  // down
      {275, 1103},  // right
      {276, 1104},  // left
      {304, 1249},  // left shift
      {303, 1253},  // right shift
      {306, 1248},  // left ctrl
      {256, 1122},  // keypad 0
      {265, 1121},  // keypad 9
      {271, 13},    // keypad enter: the page reports Return
      {302, 145},   // scroll lock: the browser's own code
      {316, 316},   // print: the browser's own code
      {282, 1082},  // F1
      {293, 1093},  // F12
      {32, 32},     // characters keep their code: space, Esc, 'z', '4'
      {27, 27},
      {122, 122},
      {52, 52},
      {299, 0},     // no key
      {313, 0},     // Alt Gr: the page has no code for it
      {312, 0},     // right super, help, sysreq, break, power, euro, undo: nor for these
      {315, 0},
      {317, 0},
      {318, 0},
      {320, 0},
      {321, 0},
      {322, 0},
      {309, 0},     // right meta: the page gives it the backslash's code
      {323, 0},     // past SDL's last key
      {100000, 0},
      {-3, -3},     // never held either way
  };
  for (const auto& c : cases)
    EXPECT_EQ(page_key_code(c.stored), c.page) << c.stored;
}

// Every key the page reports by its USB usage number (1024 + usage), in runs
// of SDL 1.2's keys: the usage numbers are those of the USB HID usage
// tables' keyboard page.
TEST(KeyCodesTest, KeysWithoutACharacterCarryTheirUsbUsage) {
  const struct {
    int first_stored, count, first_usage;
    const char* keys;
  } runs[] = {
      {256, 1, 98, "keypad 0"},       {257, 9, 89, "keypad 1..9"},
      {266, 1, 99, "keypad ."},       {267, 4, 84, "keypad / * - +"},
      {273, 1, 82, "up"},             {274, 1, 81, "down"},
      {275, 1, 79, "right"},          {276, 1, 80, "left"},
      {277, 1, 73, "insert"},         {278, 1, 74, "home"},
      {279, 1, 77, "end"},            {280, 1, 75, "page up"},
      {281, 1, 78, "page down"},      {282, 12, 58, "F1..F12"},
      {294, 3, 104, "F13..F15"},      {300, 1, 83, "num lock"},
      {301, 1, 57, "caps lock"},      {303, 1, 229, "right shift"},
      {304, 1, 225, "left shift"},    {305, 1, 228, "right ctrl"},
      {306, 1, 224, "left ctrl"},     {307, 1, 230, "right alt"},
      {308, 1, 226, "left alt"},      {310, 1, 227, "left meta"},
      {311, 1, 227, "left super"},    {314, 1, 101, "compose: the application key"},
      {319, 1, 101, "menu: the application key"},
  };
  for (const auto& r : runs)
    for (int k = 0; k < r.count; k++)
      EXPECT_EQ(page_key_code(r.first_stored + k), 1024 + r.first_usage + k) << r.keys << ", key " << k;
}

TEST(KeyCodesTest, TheDesktopLooksUpTheStoredCodeItself) {
  for (int code : {27, 32, 273, 304, 313})
    EXPECT_EQ(platform_key_code(code), code);
}

// The page's settings store the key a player presses: each page code goes
// back to a stored code that the page reads as that same key.
TEST(KeyCodesTest, ThePagesCodesGoBackToStoredKeys) {
  for (int stored = 0; stored < 400; stored++) {
    const int page = page_key_code(stored);
    if (page > 0) {
      EXPECT_EQ(page_key_code(stored_key_code(page)), page) << stored;
    }
  }
  const struct {
    int page;
    int stored;
  } cases[] = {
      {13, 13},      // Return (the keypad's Enter too)
      {97, 97},      // 'a'
      {1106, 273},   // up
      {1249, 304},   // left shift
      {1122, 256},   // keypad 0
      {1125, 314},   // the menu key: the first of compose and menu
      {1255, 0},     // right meta: not in the table
      {2000, 0},
      {0, 0},
      {-5, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stored_key_code(c.page), c.stored) << c.page;
}
