// The page's saves: the game writes braxel.pref and its replays into the
// page's memory file system as on the desktop; the page's script keeps them
// in the browser's storage (IndexedDB) and puts them back at the next visit.
#pragma once

// After each pass of the frame loop: once a game has ended (its replays
// are written), the record is written too and everything is stored.
void save_after_pass();
// The page is hidden (closing 0: the record is saved) or closed (closing 1:
// as the game saves when it ends); then everything is stored.
extern "C" void page_save(int closing);
