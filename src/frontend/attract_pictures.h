// The attract sequence's full-screen pictures: their texture slots and how
// one is drawn. Shared by the sequence and its ranking page.
#pragma once
#include "render/vec.h"

// Texture slots of the two title pictures, their logos and the ranking picture.
const int TitlePictureSlot = 224;
const int RankingPictureSlot = 225;
const int NightTitlePictureSlot = 226;
const int NightLogoSlot = 227;
const int TitleLogoSlot = 229;

// A full-screen picture of the sequence: 512 x 512 at (0, 240, 480).
void draw_attract_picture(int slot, const Rgba* tint);
