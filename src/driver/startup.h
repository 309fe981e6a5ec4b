// Start-up in its fixed order, and the shutdown that saves the record.
#pragma once

void start_up();
// Writes a game under way as it stands, then the record.
void shut_down();
void init_graphics();
// The first part of init_graphics: audio and the effects, the OpenGL state,
// the textures while the screen fades to black, the options of the record.
void init_media();
void init_sound();
void apply_options();
// Clears the screen to a grey level 0..1 and shows it (loading progress).
void show_load_progress(double grey);

// The OpenGL state every frame relies on (shading, culling, viewport,
// projection, blending), with the model-view matrix current and identity.
void set_gl_rest_state();

// Settings from a hand-edited file that lie outside what the game knows are
// taken as the defaults.
int shape_detail_for(int object_resolution);
int valid_frame_skip(int frame_skip);
