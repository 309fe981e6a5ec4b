#include "objects/sprite_object.h"

void run_sprite_object(int, int, int) {}

void road_ride(Actor*) {}
void flap(SpriteFrame*) {}
void face_travel(const Actor*, SpriteFrame*) {}
void lock_tilt(const Actor*, SpriteFrame*, double) {}
void expire_by_age(const Actor*, SpriteFrame*) {}
void expire_off_view(SpriteFrame*) {}

double aim_at_player(const Vec3*, Vec3*, double) { return 0.0; }
int fire_at_player(int, int, int, int, double, const Vec3*, int) { return 0; }
int toss_item(int, double, const Vec3*) { return 0; }
int toss_item_special(int, double, const Vec3*) { return 0; }
void spread_blast(double, double, double) {}
int emit_effect(int, int, int, double, Vec3, Vec3) { return 0; }
