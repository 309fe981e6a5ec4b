// The game's functions a test program may catch at the link, each by its
// name in the game library's symbol table: the one list of them. A program
// asks for some in its CMakeLists.txt, braxel_wrap_seams(target name...),
// which reads this file; its catcher is declared with SEAM_WRAP(name) and
// reaches the game's own function through one declared with SEAM_REAL(name).
//
// The linker catches only calls from one object file into another: a call
// inside the function's own file goes straight to it, and is no seam. So
// the effects ring writes its own landing bursts without add_effect, a
// caught play_sound_or_cut is one sound (its play_sound is not caught), and
// draw_quad and draw_text draw without draw_quad_in_run being caught.
#pragma once

#define SEAM_add_effect "_Z10add_effectiiPK4Vec3S1_S1_"
#define SEAM_draw_line "_Z9draw_linePK4Vec3S1_PK4Rgba"
#define SEAM_draw_model "_Z10draw_modelddddddPK4Rgbai"
#define SEAM_draw_quad "_Z9draw_quadddddddPK4Rgbaj"
#define SEAM_draw_quad_in_run "_Z16draw_quad_in_runddddddPK4Rgbaj"
#define SEAM_draw_shadow "_Z11draw_shadowddddd"
#define SEAM_load_music "_Z10load_musicPKc"
#define SEAM_music_command "_Z13music_commandi"
#define SEAM_play_sound "_Z10play_soundi"
#define SEAM_play_sound_or_cut "_Z17play_sound_or_cutii"
#define SEAM_queue_draw "_Z10queue_drawddddddPK4Rgbaii"
#define SEAM_random_signed "_Z13random_signedv"

#define SEAM_WRAP(name) __asm__("__wrap_" SEAM_##name)
#define SEAM_REAL(name) __asm__("__real_" SEAM_##name)
