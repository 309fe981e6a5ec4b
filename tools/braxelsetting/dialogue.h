// The settings dialogue: loads "braxel.pref" from the working folder, asks
// for the four options and, if wanted, a movement set and a shot pair, and
// writes the file back once at the end with nothing else changed.
#pragma once

void run_dialogue();
