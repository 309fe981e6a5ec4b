// The 64 actor slots and their dispatcher.
#pragma once

int update_actors(int tick);
