// What an actor leaves when it is destroyed: score, sound, effects and
// whatever it turns into. Each type's row names its destruction steps
// (objects/type_list.h); figures and sprites run them here.
#pragma once
#include "objects/sprite_object.h"

// The destruction steps the type rows name.
struct DestructionRow;
extern const DestructionRow PlainDown;
extern const DestructionRow Smashed;
extern const DestructionRow Blown;
extern const DestructionRow CarrierDown;
extern const DestructionRow FlyerDown;
extern const DestructionRow BigFlyerDown;
extern const DestructionRow HeavyFlyerDown;
extern const DestructionRow StillSpriteDown;
extern const DestructionRow ArmouredCarrierDown;
extern const DestructionRow MothershipDown;
extern const DestructionRow FortressDown;
extern const DestructionRow SegmentDown;
extern const DestructionRow FloaterDown;
extern const DestructionRow ArmBossDown;
extern const DestructionRow ChainHeadDown;
extern const DestructionRow FigureDown;
extern const DestructionRow ArmouredFigureDown;
extern const DestructionRow TallFigureFalls;
extern const DestructionRow ArmouredTallFigureFalls;

// By the type the sprite has at the end of its tick; a type that is not a
// sprite's (0 among them) is destroyed as PlainDown.
void destroy_sprite(Actor* a, const SpriteFrame* f);
// By the type the figure has at its end; a type that is not a figure's (0,
// when it left the road in the same tick) is destroyed as FigureDown.
void destroy_figure(Actor* a, int type);
