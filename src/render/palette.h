// The game's named tints: white for pictures drawn as they are, and the text
// colours of the captions, the head-up display and the attract pages.
#pragma once
#include "render/vec.h"

const Rgba White = {1.0, 1.0, 1.0, 1.0};
const Rgba Grey = {0.6, 0.6, 0.6, 0.9};
const Rgba Red = {0.9, 0.2, 0.1, 0.9};
const Rgba Orange = {0.9, 0.5, 0.1, 0.9};
const Rgba Yellow = {0.99, 0.99, 0.3, 0.99};
const Rgba Cyan = {0.4, 0.9, 0.9, 0.9};
const Rgba Green = {0.1, 0.9, 0.2, 0.9};
