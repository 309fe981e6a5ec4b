// The slot map: which painter fills which slot of which picture file. Slots
// not listed stay transparent (free for the stage timetables).
#include <stdio.h>

#include "art.h"
#include "writers.h"

// Slots 0..31 of the 64x64 sheet; 0, 14, 15 and 19..23 stay empty. Slot 10 is the homing shot, and
// the four coin-award quarters use FitAsDrawn so that the inset does not pull apart halves that
// must meet.
static const CellArt small_cells[] = {
    {1, paint_enemy_shot, 1},   {2, paint_enemy_shot, 2},   {3, paint_enemy_shot, 3},
    {4, paint_enemy_shot, 4},   {5, paint_enemy_shot, 5},   {6, paint_enemy_shot, 6},
    {7, paint_enemy_shot, 7},   {8, paint_enemy_shot, 8},   {9, paint_enemy_shot, 9},
    {10, paint_player_shot, 1}, {11, paint_player_shot, 0}, {12, paint_extra_life, 0},
    {13, paint_coin, 0},        {16, paint_after_image, 0}, {17, paint_smoke, 0},
    {18, paint_muzzle_flash, 0},
    {24, paint_dragon_part, 0}, {25, paint_dragon_part, 1}, {26, paint_dragon_part, 2},
    {27, paint_dragon_part, 3},
    {28, paint_coin_award, 0, FitAsDrawn},  {29, paint_coin_award, 1, FitAsDrawn},  {30, paint_coin_award, 2, FitAsDrawn},
    {31, paint_coin_award, 3, FitAsDrawn},
};

// Slots 32..47 of the 64x128 sheet; 36 and 45..47 stay empty.
static const CellArt tall_cells[] = {
    {32, paint_arm_segment, 2}, {33, paint_arm_segment, 3}, {34, paint_arm_segment, 0},
    {35, paint_arm_segment, 1}, {37, paint_carrier, 0},     {38, paint_carrier, 1},
    {39, paint_carrier, 2},     {40, paint_arm_boss, 0},    {41, paint_arm_boss, 1},
    {42, paint_bobber, 0},      {43, paint_sweeper, 0},     {44, paint_mover, 1, FitStanding},
};

// Slots 48..79 fill all 32 cells of the first 128x128 sheet.
static const CellArt big_cells_1[] = {
    {48, paint_player, 0},  {49, paint_player, 1},  {50, paint_player, 2},
    {51, paint_player, 3},  {52, paint_player, 4},  {53, paint_player, 5},
    {54, paint_player, 6},  {55, paint_player, 7},  {56, paint_player, 8},
    {57, paint_player, 9},  {58, paint_player, 10}, {59, paint_player, 11},
    {60, paint_burst, 0},   {61, paint_burst, 1},   {62, paint_burst, 2},
    {63, paint_armoured_carrier, 0},
    {64, paint_burst, 3},   {65, paint_burst, 4},   {66, paint_burst, 5},
    {67, paint_lunger, 0},
    {68, paint_burst, 6},   {69, paint_burst, 7},   {70, paint_burst, 8},
    {71, paint_fragment, 0},
    {72, paint_obstacle, 0, FitStanding}, {73, paint_obstacle, 1, FitStanding}, {74, paint_obstacle, 2, FitStanding},
    {75, paint_obstacle, 3, FitStanding},
    {76, paint_drifter, 0}, {77, paint_drifter, 1}, {78, paint_goal_flag, 0},
    {79, paint_swooper, 0},
};

// Slots 80..111 fill all 32 cells of the second 128x128 sheet.
static const CellArt big_cells_2[] = {
    {80, paint_swooper, 1},       {81, paint_gunship, 0},       {82, paint_gunship, 1},
    {83, paint_gunship, 2},       {84, paint_chain_head, 0},    {85, paint_chain_head, 1},
    {86, paint_chain_head, 2},    {87, paint_chain_segment, 0}, {88, paint_mover, 0},
    {89, paint_diver, 0},         {90, paint_diver, 1},         {91, paint_hoverer, 0},
    {92, paint_hoverer, 1},       {93, paint_mothership, 0},    {94, paint_satellite, 0},
    {95, paint_satellite, 1},     {96, paint_weaver, 1},        {97, paint_weaver, 0},
    {98, paint_fortress, 0},      {99, paint_fortress, 1},      {100, paint_hopper, 0},
    {101, paint_hopper, 1},       {102, paint_hopper, 2},       {103, paint_hopper, 3},
    {104, paint_floater, 0},      {105, paint_floater, 1},      {106, paint_ghost, 0},
    {107, paint_ghost, 1},        {108, paint_dragon_head, 0},  {109, paint_dragon_body, 0},
    {110, paint_dragon_head, 1},  {111, paint_wave_flyer, 0},
};

// A single 64x64 cell, drawn with no inset.
static const CellArt ground_cells[] = {{128, paint_ground, 0}};

// The variant equals slot - 144 and indexes the skies table.
static const CellArt sky_cells[] = {
    {144, paint_sky, 0}, {145, paint_sky, 1}, {146, paint_sky, 2}, {147, paint_sky, 3},
    {148, paint_sky, 4}, {149, paint_sky, 5}, {150, paint_sky, 6}, {151, paint_sky, 7},
};

// Variant k draws set k / 4, tile k % 4: slots 160..163 are the mountain strip and 172..175 the
// city.
static const CellArt far_cells[] = {
    {160, paint_far_tile, 0},  {161, paint_far_tile, 1},  {162, paint_far_tile, 2},
    {163, paint_far_tile, 3},  {164, paint_far_tile, 4},  {165, paint_far_tile, 5},
    {166, paint_far_tile, 6},  {167, paint_far_tile, 7},  {168, paint_far_tile, 8},
    {169, paint_far_tile, 9},  {170, paint_far_tile, 10}, {171, paint_far_tile, 11},
    {172, paint_far_tile, 12}, {173, paint_far_tile, 13}, {174, paint_far_tile, 14},
    {175, paint_far_tile, 15},
};

// The near layers use the same numbering: 192..195 are trees and 204..207 ruins.
static const CellArt near_cells[] = {
    {192, paint_near_tile, 0},  {193, paint_near_tile, 1},  {194, paint_near_tile, 2},
    {195, paint_near_tile, 3},  {196, paint_near_tile, 4},  {197, paint_near_tile, 5},
    {198, paint_near_tile, 6},  {199, paint_near_tile, 7},  {200, paint_near_tile, 8},
    {201, paint_near_tile, 9},  {202, paint_near_tile, 10}, {203, paint_near_tile, 11},
    {204, paint_near_tile, 12}, {205, paint_near_tile, 13}, {206, paint_near_tile, 14},
    {207, paint_near_tile, 15},
};

// Each title picture fills a whole one-cell JPEG sheet.
static const CellArt title_cells[] = {{224, paint_title, 0}};
static const CellArt ranking_cells[] = {{225, paint_ranking, 0}};
static const CellArt night_title_cells[] = {{226, paint_night_title, 0}};
// Slots 227 and 229 on a 2x2 sheet that starts at 227 are the first cell of each row; 228 and 230
// stay empty.
static const CellArt logo_cells[] = {{227, paint_logo, 1}, {229, paint_logo, 0}};

// Each layout keeps per_row × cell_w = width and rows × cell_h = height: the small sprites are 8 ×
// 64 = 512 wide and 32 / 8 = 4 rows × 64 = 256 high. The slot ranges run on as 0..31, 32..47,
// 48..79 and 80..111. Only the four sprite sheets set inset 0.92; the rest default to 0 and draw
// at full size.
struct SheetRow {
  SheetSpec spec;
  const CellArt* cells;
  int count;
};

// Expands to the array and its element count; given a pointer instead of an array, it would count
// wrongly.
#define CELLS(table) table, (int)(sizeof(table) / sizeof(table[0]))

// file, first slot, cell w, h, cells, cells per row, sheet w, h, format
static const SheetRow sheets[] = {
    {{"chr64x64texs.PNG", 0, 64, 64, 32, 8, 512, 256, SheetRgba, 0, 0.92}, CELLS(small_cells)},
    {{"chr64x128texs.PNG", 32, 64, 128, 16, 8, 512, 256, SheetRgba, 0, 0.92}, CELLS(tall_cells)},
    {{"chr128x128texs1.PNG", 48, 128, 128, 32, 8, 1024, 512, SheetRgba, 0, 0.92}, CELLS(big_cells_1)},
    {{"chr128x128texs2.PNG", 80, 128, 128, 32, 8, 1024, 512, SheetRgba, 0, 0.92}, CELLS(big_cells_2)},
    {{"ground.PNG", 128, 64, 64, 1, 1, 64, 64, SheetRgb, 0}, CELLS(ground_cells)},
    {{"sky.PNG", 144, 32, 256, 8, 8, 256, 256, SheetRgb, 0}, CELLS(sky_cells)},
    {{"bkBacks.PNG", 160, 128, 128, 16, 4, 512, 512, SheetRgba, 0}, CELLS(far_cells)},
    {{"frBacks.PNG", 192, 128, 64, 16, 4, 512, 256, SheetRgba, 0}, CELLS(near_cells)},
    {{"tavutitle02.JPG", 224, 512, 512, 1, 1, 512, 512, SheetJpeg, 0}, CELLS(title_cells)},
    {{"ranktitle.JPG", 225, 512, 512, 1, 1, 512, 512, SheetJpeg, 0}, CELLS(ranking_cells)},
    {{"uratite2.JPG", 226, 256, 256, 1, 1, 256, 256, SheetJpeg, 0}, CELLS(night_title_cells)},
    {{"titletexs.PNG", 227, 256, 128, 4, 2, 512, 256, SheetRgba, 0}, CELLS(logo_cells)},
};

// The icon bypasses the sheet table: it is a 32x32 RGB24 surface written as BMP and then
// destroyed, so it never reaches made_sheet.
static int make_icon(const char* dir) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 32, 32);
  cairo_t* cr = cairo_create(s);
  paint_icon(cr, 32, 32, 0);
  cairo_destroy(cr);
  char path[1024];
  snprintf(path, sizeof path, "%s/icon.bmp", dir);
  const int ok = write_bmp(s, path);
  cairo_surface_destroy(s);
  return ok;
}

// ok &= keeps going after a failure, so every sheet, the fonts and the icon are all attempted; the
// result stays 1 only while each call returns 1.
int make_all_sheets(const char* dir) {
  int ok = 1;
  for (const SheetRow& row : sheets)
    ok &= make_sheet(row.spec, row.cells, row.count, dir);
  ok &= make_font_sheets(dir);
  ok &= make_icon(dir);
  return ok;
}
