// Kind Model: the figures drawn as lit models (types 1 to 5 and 29).
#pragma once
#include "objects/actors.h"

// Working values of one run of a figure.
struct FigureFrame {
  int a0;         // age before this run
  int next_type;  // the type it has at the end; 0 when it left the road
  int model;      // model code drawn
  double angle;   // degrees
  int visible;
};

// One per-type step, run between the visibility test and the drawing.
typedef void (*FigureStep)(Actor* a, FigureFrame* f);

// Runs the figure in slot, also in a frozen pass (see update_actors).
void run_model_object(int slot);

void step_road_figure(Actor* a, FigureFrame* f);      // 1 to 4, and a figure without a step
void step_spinning_figure(Actor* a, FigureFrame* f);  // 5
void step_tethered_figure(Actor* a, FigureFrame* f);  // 29
