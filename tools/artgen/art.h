// Every painter of the game's pictures, by the module that draws it. The
// sheet tables (slot_map.cpp) say which slot each painter fills.
#pragma once
#include "sheet.h"

// player.cpp
void paint_player(cairo_t* cr, double w, double h, int pose);  // pose = slot - 48
void paint_after_image(cairo_t* cr, double w, double h, int variant);
void paint_extra_life(cairo_t* cr, double w, double h, int variant);
// The hero's head as a badge of radius r (extra life, life icon, window icon).
void draw_hero_badge(cairo_t* cr, double cx, double cy, double r, double outline);

// shots.cpp: shots, enemy projectiles, pickups
void paint_enemy_shot(cairo_t* cr, double w, double h, int look);
void paint_player_shot(cairo_t* cr, double w, double h, int homing);
void paint_coin(cairo_t* cr, double w, double h, int variant);
void paint_coin_award(cairo_t* cr, double w, double h, int quarter);
void draw_coin(cairo_t* cr, double cx, double cy, double r, double outline);

// effects.cpp
void paint_smoke(cairo_t* cr, double w, double h, int variant);
void paint_muzzle_flash(cairo_t* cr, double w, double h, int variant);
void paint_burst(cairo_t* cr, double w, double h, int which);  // kind * 3 + frame
void paint_fragment(cairo_t* cr, double w, double h, int variant);

// road.cpp: obstacles, movers and the item carrier
void paint_obstacle(cairo_t* cr, double w, double h, int kind);
void paint_mover(cairo_t* cr, double w, double h, int kind);
void paint_carrier(cairo_t* cr, double w, double h, int frame);
void paint_goal_flag(cairo_t* cr, double w, double h, int variant);

// flyers.cpp and posed_flyers.cpp
void paint_swooper(cairo_t* cr, double w, double h, int frame);
void paint_wave_flyer(cairo_t* cr, double w, double h, int variant);
void paint_diver(cairo_t* cr, double w, double h, int frame);
void paint_hoverer(cairo_t* cr, double w, double h, int frame);
void paint_armoured_carrier(cairo_t* cr, double w, double h, int variant);
void paint_lunger(cairo_t* cr, double w, double h, int variant);
void paint_drifter(cairo_t* cr, double w, double h, int frame);
void paint_bobber(cairo_t* cr, double w, double h, int variant);
void paint_sweeper(cairo_t* cr, double w, double h, int variant);
void paint_weaver(cairo_t* cr, double w, double h, int firing);
void paint_hopper(cairo_t* cr, double w, double h, int frame);
void paint_floater(cairo_t* cr, double w, double h, int front);

// bosses.cpp; arm_boss.cpp: the arm boss, its segments and the ghost
void paint_gunship(cairo_t* cr, double w, double h, int opening);
void paint_chain_head(cairo_t* cr, double w, double h, int frame);
void paint_chain_segment(cairo_t* cr, double w, double h, int variant);
void paint_mothership(cairo_t* cr, double w, double h, int variant);
void paint_satellite(cairo_t* cr, double w, double h, int kind);
void paint_fortress(cairo_t* cr, double w, double h, int open);
void paint_arm_boss(cairo_t* cr, double w, double h, int frame);
void paint_arm_segment(cairo_t* cr, double w, double h, int which);  // loose*2 + frame
void paint_ghost(cairo_t* cr, double w, double h, int frame);

// dragon.cpp: the trail boss
void paint_dragon_head(cairo_t* cr, double w, double h, int roaring);
void paint_dragon_body(cairo_t* cr, double w, double h, int variant);
void paint_dragon_part(cairo_t* cr, double w, double h, int which);  // slot - 24

// scenery.cpp
void paint_ground(cairo_t* cr, double w, double h, int variant);
void paint_sky(cairo_t* cr, double w, double h, int which);
void paint_far_tile(cairo_t* cr, double w, double h, int which);   // set * 4 + tile
void paint_near_tile(cairo_t* cr, double w, double h, int which);  // set * 4 + tile

// titles.cpp
void paint_title(cairo_t* cr, double w, double h, int variant);
void paint_night_title(cairo_t* cr, double w, double h, int variant);
void paint_ranking(cairo_t* cr, double w, double h, int variant);
void paint_logo(cairo_t* cr, double w, double h, int night);
void paint_icon(cairo_t* cr, double w, double h, int variant);

// fonts.cpp: both glyph sheets, written into dir
int make_font_sheets(const char* dir);

// slot_map.cpp: every sheet of the slot map and the icon
int make_all_sheets(const char* dir);

// app_icons.cpp: the installed game's desktop icon, dir/NxN/apps/braxel.png
int make_app_icons(const char* dir);

// contact.cpp
int write_contact_sheet(const char* path);
