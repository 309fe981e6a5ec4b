// Key codes as the player's record stores them (SDL 1.2 on the desktop) and
// as the page's SDL reports them: the same for characters, and for the
// other keys 1024 plus the key's USB usage number.
#pragma once

const int PageKeyBase = 1024;

// The code the page reports for a stored key; 0 for a key the page has no
// code for (never held), and the code itself for a character.
int page_key_code(int stored);
// The stored code of a key the page reports (the first of SDL 1.2's keys
// the page gives that code); 0 for one that cannot be stored.
int stored_key_code(int page);
// The code to look for in SDL's key state for a stored key on this build:
// the stored code itself on the desktop, page_key_code in the page.
int platform_key_code(int stored);
