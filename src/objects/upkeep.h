// Where actors meet the player and the player's shots: contact, hits and
// lock-on, once per advancing tick before the actor's behaviour.
#pragma once

int actor_upkeep(int slot);
