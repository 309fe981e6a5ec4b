/*
 * Catches the game's sound, effect, drawing and music calls at the link, appends each call's
 * arguments to a shared vector, and passes the call on to the game's own function only while
 * perform_recorded_calls is set. Sounds and effects are also logged as text in calls_in_order
 * through log_call; draws, shadows, lines and music are not. Tests read the vectors directly and
 * empty them with clear_records.
 */
#include "recorder.h"

#include <string>

#include "seams.h"

std::vector<SoundCall> sounds_played;
std::vector<EffectCall> effects_added;
std::vector<QueuedDraw> draws_queued;
std::vector<ShadowCall> shadows_drawn;
std::vector<LineCall> lines_drawn;
std::vector<int> music_commands;
std::vector<std::string> music_loaded_paths;
std::vector<std::string> calls_in_order;
std::string (*call_note)() = nullptr;
bool perform_recorded_calls = false;

static void log_call(const std::string& call) {
  // call_note is asked at the moment of the call, so each entry carries the value it returns then.
  calls_in_order.push_back(call_note != nullptr ? call + call_note() : call);
}

// The caught functions and the game's own (seams.h).
extern "C" {
// The asm labels give each declaration the __wrap_ or __real_ form of the mangled name from
// seams.h; the link sends the game's calls to the first kind and lets the second kind reach the
// game's own function.
int wrap_play_sound(int id) SEAM_WRAP(play_sound);
void wrap_play_sound_or_cut(int id, int channel) SEAM_WRAP(play_sound_or_cut);
void wrap_add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size)
    SEAM_WRAP(add_effect);
void wrap_queue_draw(double x, double y, double z, double sx, double sy, double angle,
                     const Rgba* tint, int picture, int kind) SEAM_WRAP(queue_draw);
int wrap_draw_shadow(double x, double y, double z, double sx, double sy) SEAM_WRAP(draw_shadow);
int wrap_draw_line(const Vec3* from, const Vec3* to, const Rgba* colour) SEAM_WRAP(draw_line);
void wrap_music_command(int code) SEAM_WRAP(music_command);
void wrap_load_music(const char* path) SEAM_WRAP(load_music);

int real_play_sound(int id) SEAM_REAL(play_sound);
void real_play_sound_or_cut(int id, int channel) SEAM_REAL(play_sound_or_cut);
void real_add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size)
    SEAM_REAL(add_effect);
void real_queue_draw(double x, double y, double z, double sx, double sy, double angle,
                     const Rgba* tint, int picture, int kind) SEAM_REAL(queue_draw);
int real_draw_shadow(double x, double y, double z, double sx, double sy) SEAM_REAL(draw_shadow);
int real_draw_line(const Vec3* from, const Vec3* to, const Rgba* colour) SEAM_REAL(draw_line);
void real_music_command(int code) SEAM_REAL(music_command);
void real_load_music(const char* path) SEAM_REAL(load_music);
}

int wrap_play_sound(int id) {
  // A channel of -1 tells play_sound entries apart from play_sound_or_cut ones; when only
  // recording, 1 is returned.
  sounds_played.push_back({id, -1});
  log_call("sound " + std::to_string(id));
  return perform_recorded_calls ? real_play_sound(id) : 1;
}
// Logged as one sound: the real function's own play_sound call stays inside its file and is not
// caught again.
void wrap_play_sound_or_cut(int id, int channel) {
  sounds_played.push_back({id, channel});
  log_call("sound " + std::to_string(id) + " cut " + std::to_string(channel));
  if (perform_recorded_calls)
    real_play_sound_or_cut(id, channel);
}
void wrap_add_effect(int kind, int look, const Vec3* pos, const Vec3* vel, const Vec3* size) {
  // The vectors are copied out of the caller's pointers, so the record outlives them; the pointers
  // are dereferenced unconditionally.
  effects_added.push_back({kind, look, *pos, *vel, *size});
  log_call("effect " + std::to_string(kind) + " " + std::to_string(look));
  if (perform_recorded_calls)
    real_add_effect(kind, look, pos, vel, size);
}
void wrap_queue_draw(double x, double y, double z, double sx, double sy, double angle, const Rgba* tint,
                     int picture, int kind) {
  draws_queued.push_back({x, y, z, sx, sy, angle, *tint, picture, kind});
  if (perform_recorded_calls)
    real_queue_draw(x, y, z, sx, sy, angle, tint, picture, kind);
}
int wrap_draw_shadow(double x, double y, double z, double sx, double sy) {
  shadows_drawn.push_back({x, y, z, sx, sy});
  // Without the real call, shadows and lines return 0.
  return perform_recorded_calls ? real_draw_shadow(x, y, z, sx, sy) : 0;
}
int wrap_draw_line(const Vec3* from, const Vec3* to, const Rgba* colour) {
  // Only the end points are kept; the colour is passed on when performing but is not recorded.
  lines_drawn.push_back({*from, *to});
  return perform_recorded_calls ? real_draw_line(from, to, colour) : 0;
}
void wrap_music_command(int code) {
  music_commands.push_back(code);
  if (perform_recorded_calls)
    real_music_command(code);
}
void wrap_load_music(const char* path) {
  music_loaded_paths.push_back(path);
  if (perform_recorded_calls)
    real_load_music(path);
}

// Leaves call_note and perform_recorded_calls as they are; ObjectsTest::SetUp resets those itself.
void clear_records() {
  sounds_played.clear();
  effects_added.clear();
  draws_queued.clear();
  shadows_drawn.clear();
  lines_drawn.clear();
  music_commands.clear();
  music_loaded_paths.clear();
  calls_in_order.clear();
}

// Ids of both kinds of sound call, in call order, without channels.
std::vector<int> sound_ids() {
  std::vector<int> ids;
  for (const SoundCall& s : sounds_played)
    ids.push_back(s.id);
  return ids;
}
