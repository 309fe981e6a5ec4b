// The person: a bot that plays as a person at the keyboard does. It sees
// only what the screen shows, late by a reaction time, steers with keys held
// for a while, aims with an error, mashes or holds the shot button, dashes
// when it remembers to and now and then notices a danger late. Three skills
// differ in those numbers (person_bot.cpp, docs/difficulty.md); a seed
// varies only the bot's own timing and errors.
#pragma once
#include "stage/controls.h"

enum PersonSkill { SkillNovice = 0, SkillAverage = 1, SkillExpert = 2 };
const int PersonSkills = 3;

const char* skill_name(int skill);
// -1 for an unknown name.
int skill_from_name(const char* name);

// Who plays the next runs: kept until changed; every run starts the bot
// afresh from them (person_reset).
void person_configure(int skill, unsigned seed);
// Forgets what the bot saw and restarts its random draws from the seed.
void person_reset();
void person_controls(PlayerControls* out);
