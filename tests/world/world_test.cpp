// The world reset and snapshot: games played one after another in one
// process play exactly as each alone in a fresh process, a saved world plays
// the same game again, and every writable global of the game is either in the
// world or left alone on purpose.
//
// A game is traced tick by tick through what a player and the tools see: the
// player, score, lives and stage, every actor slot, shot and effect, the
// spawns refused, and the calls the tick made (what it queued for drawing and
// what the queue drew, in order, the pictures drawn at once, sounds, music,
// random numbers). The program runs itself with --play-alone N FILE to play
// game N in a fresh process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/mode.h"
#include "driver/world.h"
#include "frontend/attract.h"
#include "objects/actors.h"
#include "objects/game_start.h"
#include "platform/sound.h"
#include "render/draw_queue.h"
#include "render/numeric.h"
#include "render/shapes.h"
#include "stage/controls.h"
#include "stage/effects.h"
#include "stage/game_state.h"
#include "stage/shots.h"
#include "seams.h"
#include "temp_dir.h"

namespace {

// FNV-1a over everything a tick shows.
uint64_t tick_hash = 0;

void fold(const void* data, size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; i++) {
    tick_hash ^= p[i];
    tick_hash *= 1099511628211ULL;
  }
}

void fold_int(int v) { fold(&v, sizeof v); }
void fold_double(double v) { fold(&v, sizeof v); }
void fold_vec(const Vec3& v) {
  fold_double(v.x);
  fold_double(v.y);
  fold_double(v.z);
}
void fold_rgba(const Rgba* c) {
  fold_double(c->r);
  fold_double(c->g);
  fold_double(c->b);
  fold_double(c->a);
}

// Field by field: the padding inside a record is no part of the game.
void fold_actor(const Actor& a) {
  for (int v : {a.type, a.look, a.age, a.phase, a.link, a.hp, a.lock_timer, a.param1, a.interval,
                a.lifetime, a.traits})
    fold_int(v);
  for (const Vec3* v : {&a.pos, &a.vel, &a.aux, &a.size})
    fold_vec(*v);
}
void fold_shot(const Shot& s) {
  for (int v : {s.kind, s.age, s.target})
    fold_int(v);
  fold_vec(s.pos);
  fold_vec(s.vel);
}
void fold_effect(const Effect& e) {
  for (int v : {e.kind, e.look, e.age})
    fold_int(v);
  for (const Vec3* v : {&e.pos, &e.vel, &e.size})
    fold_vec(*v);
}

}  // namespace

// The calls a tick makes, folded in as they happen.
extern "C" {
void real_queue_draw(double, double, double, double, double, double, const Rgba*, int, int)
    SEAM_REAL(queue_draw);
void wrap_queue_draw(double x, double y, double z, double sx, double sy, double angle,
                     const Rgba* tint, int picture, int kind) SEAM_WRAP(queue_draw);
int wrap_draw_quad(double x, double y, double z, double sx, double sy, double angle,
                   const Rgba* tint, unsigned int texture) SEAM_WRAP(draw_quad);
int wrap_draw_quad_in_run(double x, double y, double z, double sx, double sy, double angle,
                          const Rgba* tint, unsigned int texture) SEAM_WRAP(draw_quad_in_run);
int wrap_draw_model(double x, double y, double z, double sx, double sy, double angle,
                    const Rgba* tint, int model) SEAM_WRAP(draw_model);
int wrap_draw_shadow(double x, double y, double z, double sx, double sy) SEAM_WRAP(draw_shadow);
int wrap_play_sound(int id) SEAM_WRAP(play_sound);
void wrap_play_sound_or_cut(int id, int channel) SEAM_WRAP(play_sound_or_cut);
void wrap_music_command(int code) SEAM_WRAP(music_command);
void wrap_load_music(const char* path) SEAM_WRAP(load_music);
int real_random_signed() SEAM_REAL(random_signed);
int wrap_random_signed() SEAM_WRAP(random_signed);
}

namespace {

void fold_drawing(int call, double x, double y, double z, double sx, double sy, double angle,
                  const Rgba* tint, int picture) {
  fold_int(call);
  for (double v : {x, y, z, sx, sy, angle})
    fold_double(v);
  fold_rgba(tint);
  fold_int(picture);
}

}  // namespace

void wrap_queue_draw(double x, double y, double z, double sx, double sy, double angle,
                     const Rgba* tint, int picture, int kind) {
  fold_drawing(1, x, y, z, sx, sy, angle, tint, picture);
  fold_int(kind);
  real_queue_draw(x, y, z, sx, sy, angle, tint, picture, kind);
}
int wrap_draw_quad(double x, double y, double z, double sx, double sy, double angle,
                   const Rgba* tint, unsigned int texture) {
  fold_drawing(2, x, y, z, sx, sy, angle, tint, static_cast<int>(texture));
  return 0;
}
int wrap_draw_quad_in_run(double x, double y, double z, double sx, double sy, double angle,
                          const Rgba* tint, unsigned int texture) {
  fold_drawing(3, x, y, z, sx, sy, angle, tint, static_cast<int>(texture));
  return 0;
}
int wrap_draw_model(double x, double y, double z, double sx, double sy, double angle,
                    const Rgba* tint, int model) {
  fold_drawing(4, x, y, z, sx, sy, angle, tint, model);
  return 0;
}
int wrap_draw_shadow(double x, double y, double z, double sx, double sy) {
  fold_int(5);
  for (double v : {x, y, z, sx, sy})
    fold_double(v);
  return 0;
}
int wrap_play_sound(int id) {
  fold_int(6);
  fold_int(id);
  return 1;
}
void wrap_play_sound_or_cut(int id, int channel) {
  fold_int(7);
  fold_int(id);
  fold_int(channel);
}
void wrap_music_command(int code) {
  fold_int(8);
  fold_int(code);
}
void wrap_load_music(const char* path) {
  fold_int(9);
  fold(path, strlen(path));
}
int wrap_random_signed() {
  const int r = real_random_signed();
  fold_int(10);
  fold_int(r);
  return r;
}

namespace {

// The bots: each a control source driven by the game's own counters, so that
// it needs no state of its own.
void weaving_bot(PlayerControls* out) {
  const int t = phase_ticks + 7 * stage_tick;
  out->horizontal = (t / 50) % 3 - 1;
  out->vertical = (t / 70) % 3 - 1;
  out->shot = t % 40 < 30;
  out->dash = t % 400 == 200;
}

void sweeping_bot(PlayerControls* out) {
  const int t = stage_tick;
  out->horizontal = (t / 90) % 2 != 0 ? 1 : -1;
  out->vertical = (t / 120) % 3 - 1;
  out->shot = 1;
  out->dash = t % 500 == 250;
}

struct Game {
  int stage;
  ControlSource bot;  // nullptr: the demonstration, which moves by itself
  int ticks;
  int crowded;  // every actor slot taken at the start, and a spawn refused
};

// The first ends with the shot button held, shots in flight and the effect
// ring's cursor part way round; the second holds its button from its first
// tick; the third is left after one tick, crowded; the fourth is the attract
// sequence's demonstration.
const Game games[] = {
    {1, weaving_bot, 3009, 0},
    {6, sweeping_bot, 3000, 0},
    {2, sweeping_bot, 1, 1},
    {3, nullptr, 2500, 0},
};
const int GameCount = sizeof games / sizeof games[0];

// Once per process: what start-up would load, which a reset leaves alone.
void prepare_process() {
  build_sine_tables();
  build_shape_tables();
  set_music_enabled(0);
}

// One line per tick.
std::string trace_tick(int tick, int result) {
  fold_int(result);
  for (int v : {stage, stage_tick, player_phase, caption_phase, phase_ticks, player_contact, score,
                level, lives, coins, scenery_scroll})
    fold_int(v);
  for (double v : {difficulty, camera_x, camera_y, world_speed, world_drift, ceiling_level,
                   fade_level})
    fold_double(v);
  fold_vec(player_pos);
  for (const Actor& a : actors)
    fold_actor(a);
  for (const Shot& s : player_shots)
    fold_shot(s);
  for (const Effect& e : effects)
    fold_effect(e);
  fold(lost_spawns, sizeof lost_spawns);
  char line[160];
  snprintf(line, sizeof line,
           "tick %d stage %d at %d phase %d player %.3f %.3f score %d lives %d %016llx\n", tick,
           stage, stage_tick, player_phase, player_pos.x, player_pos.y, score, lives,
           static_cast<unsigned long long>(tick_hash));
  tick_hash = 14695981039346656037ULL;
  return line;
}

// Plays ticks of the game under way, as the frame routine does when it draws.
std::string play_ticks(const Game& g, int ticks) {
  std::string trace;
  tick_hash = 14695981039346656037ULL;
  for (int t = 0; t < ticks; t++) {
    const int r = g.bot != nullptr ? play_tick() : demo_tick();
    flush_draw_queue(0);
    trace += trace_tick(t, r);
  }
  return trace;
}

// A game from its start, as a new game or the demonstration starts it.
void start(const Game& g) {
  start_game(g.stage);
  lives = 50;  // the bots are poor players; keep them in the game
  set_control_source(g.bot);
  if (g.crowded) {
    const Vec3 far = {0.0, 240.0, 9000.0};
    const Vec3 zero = {0.0, 0.0, 0.0};
    for (int i = 0; i <= ActorSlots; i++)
      spawn_actor(PlainSprite36, 0, 0, &far, &zero, &zero);
  }
}

std::string play_game(int n) {
  start(games[n]);
  return play_ticks(games[n], games[n].ticks);
}

// The trace of game n played by a fresh process (in the working folder).
std::string play_alone(int n) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0)
    return "";
  self[length] = '\0';
  const std::string file = "alone-" + std::to_string(n) + ".txt";
  const std::string command = std::string(self) + " --play-alone " + std::to_string(n) + " " + file;
  EXPECT_EQ(system(command.c_str()), 0) << command;
  return read_file_bytes(file);
}

// The first line where two traces part, or "" when they agree.
std::string first_difference(const std::string& expected, const std::string& got) {
  std::istringstream a(expected);
  std::istringstream b(got);
  std::string la;
  std::string lb;
  while (true) {
    const bool more_a = static_cast<bool>(std::getline(a, la));
    const bool more_b = static_cast<bool>(std::getline(b, lb));
    if (!more_a && !more_b)
      return "";
    if (!more_a || !more_b || la != lb)
      return "alone:    " + (more_a ? la : "(end)") + "\nin turn:  " + (more_b ? lb : "(end)");
  }
}

class WorldReset : public TempDirTest {};

TEST_F(WorldReset, GamesInTurnPlayAsEachAloneInAFreshProcess) {
  prepare_process();
  for (int n = 0; n < GameCount; n++) {
    const std::string alone = play_alone(n);
    ASSERT_EQ(static_cast<int>(std::count(alone.begin(), alone.end(), '\n')), games[n].ticks)
        << "game " << n << " alone";
    reset_world();
    const std::string in_turn = play_game(n);
    EXPECT_EQ(first_difference(alone, in_turn), "") << "game " << n << " after games 0.." << n - 1;
  }
}

// A new game started while the attract sequence's demonstration was under
// way (its shots still flying, its effects and slots part used) and saved
// at once plays the same when the saved world is put back.
TEST(WorldSnapshot, AGameStartedFromTheAttractPlaysAgainFromItsSnapshot) {
  prepare_process();
  reset_world();
  set_demo_tick(demo_tick);
  run_attract(0);
  for (int n = 1; !(attract_state == AttractDemo && effect_cursor != 0); n++) {
    ASSERT_LT(n, 20000) << "the demonstration made no effect";
    run_attract(n);
    flush_draw_queue(-1);
  }
  const Game g = {0, weaving_bot, 1500, 0};
  start(g);
  int shots = 0;
  for (const Shot& s : player_shots)
    shots += s.kind != ShotFree;
  ASSERT_GT(shots, 0) << "the demonstration left no shots in flight";
  ASSERT_NE(effect_cursor, 0);

  static WorldSnapshot saved;
  save_world(&saved);
  const std::string first = play_ticks(g, g.ticks);
  play_ticks(games[1], 500);  // and on, into another stage and bot
  restore_world(&saved);
  const std::string again = play_ticks(g, g.ticks);
  EXPECT_EQ(first_difference(first, again), "");
}

// The symbol table of the game's libraries, a line each, as objdump -t lists
// it (with more options); false when objdump failed.
bool read_game_symbols(const char* options, std::vector<std::string>* lines) {
  const std::string command = std::string(OBJDUMP) + " -t " + options + " " + GAME_LIBRARIES;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return false;
  char line[1024];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n')
      text.pop_back();
    lines->push_back(text);
  }
  return pclose(pipe) == 0 && !lines->empty();
}

// Every global the game's libraries can write (their .data and .bss
// symbols, as the object files list them) is named once, either in the
// world or among the globals the reset leaves alone.
TEST_F(WorldReset, EveryWritableGlobalIsInTheWorldOrKeptOnPurpose) {
  std::set<std::string> listed;
  for (int i = 0; world_global_name(i) != nullptr; i++)
    EXPECT_TRUE(listed.insert(world_global_name(i)).second) << world_global_name(i);
  for (int i = 0; kept_global_name(i) != nullptr; i++)
    EXPECT_TRUE(listed.insert(kept_global_name(i)).second) << kept_global_name(i);

  std::vector<std::string> symbols;
  ASSERT_TRUE(read_game_symbols("-C", &symbols));
  std::set<std::string> found;
  for (const std::string& text : symbols) {
    // "0000000000000000 g     O .bss\t0000000000000004 score"
    const size_t tab = text.find('\t');
    if (tab == std::string::npos || tab < 25 || text[23] != 'O')
      continue;
    const size_t section_at = text.rfind(' ', tab) + 1;
    const std::string section = text.substr(section_at, tab - section_at);
    const bool writable =
        (section.compare(0, 5, ".data") == 0 || section.compare(0, 4, ".bss") == 0) &&
        section.compare(0, 12, ".data.rel.ro") != 0;
    std::string name = text.substr(text.find(' ', tab + 1) + 1);
    if (!writable || name.compare(0, 2, "__") == 0 || name.compare(0, 1, ".") == 0 ||
        name.compare(0, 15, "guard variable ") == 0)
      continue;
    const std::string anonymous = "(anonymous namespace)::";
    if (name.compare(0, anonymous.size(), anonymous) == 0)
      name = name.substr(anonymous.size());
    found.insert(name);
  }
  ASSERT_FALSE(found.empty());
  for (const std::string& name : found)
    EXPECT_EQ(listed.count(name), 1u)
        << name << " is a global of the game: add it to the world in src/driver/world.cpp, or to "
                   "the globals the reset leaves alone, with the reason";
  for (const std::string& name : listed)
    EXPECT_EQ(found.count(name), 1u)
        << name << " is listed in src/driver/world.cpp but is no global";
}

// Every seam a test may catch at the link (support/seams.h) is a function
// the game library defines under that name: one renamed or given other
// arguments would leave its catchers catching nothing.
TEST(Seams, EachIsAFunctionOfTheGameLibrary) {
  std::set<std::string> seams;
  std::ifstream header(std::string(BRAXEL_SOURCE_DIR) + "/tests/support/seams.h");
  std::string text;
  while (std::getline(header, text)) {
    const std::string define = "#define SEAM_";
    const size_t quote = text.find('"');
    // The macros that use the names take an argument: "#define SEAM_WRAP(name) ...".
    if (text.compare(0, define.size(), define) == 0 && quote != std::string::npos &&
        text.find('(') == std::string::npos)
      seams.insert(text.substr(quote + 1, text.rfind('"') - quote - 1));
  }
  ASSERT_GE(seams.size(), 10u);

  std::vector<std::string> symbols;
  ASSERT_TRUE(read_game_symbols("", &symbols));
  std::set<std::string> functions;
  for (const std::string& entry : symbols) {
    // "0000000000000000 g     F .text\t000000000000009c _Z10add_effectiiPK4Vec3S1_S1_"
    const size_t tab = entry.find('\t');
    if (tab != std::string::npos && tab >= 25 && entry[17] == 'g' && entry[23] == 'F')
      functions.insert(entry.substr(entry.find(' ', tab + 1) + 1));
  }
  for (const std::string& seam : seams)
    EXPECT_EQ(functions.count(seam), 1u) << seam << " is no function of the game library";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--play-alone") == 0) {
    prepare_process();
    const int n = atoi(argv[2]);
    if (n < 0 || n >= GameCount)
      return 2;
    return write_file_bytes(argv[3], play_game(n)) ? 0 : 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
