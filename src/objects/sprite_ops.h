// Operations the sprite steps share: aiming and firing at the player,
// tossing items, the blast of shots, trails of after-images.
#pragma once
#include "render/vec.h"

double aim_at_player(const Vec3* pos, Vec3* vel_out, double speed);
int fire_at_player(int type, int look, int age, int period, double speed, const Vec3* pos, int flash);
int toss_item(int type, double speed, const Vec3* pos);
int toss_item_special(int type, double speed, const Vec3* pos);
void spread_blast(double x, double y, double z);
int emit_effect(int look, int age, int period, double size, Vec3 pos, Vec3 vel);
