// Explosions, after-images and fragments in a ring of 32.
#pragma once

int update_effects(int tick);
