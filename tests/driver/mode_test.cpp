// The mode machine and the frame routine in a window: Esc and START in each
// mode, held and released, the stage-four start, scoring and level in the play tick, frame
// skipping, the clear colour, the music held by pause, the camera, and the
// options start-up reads from the file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "driver/entry.h"
#include "driver/game_mode.h"
#include "driver/mode.h"
#include "driver/startup.h"
#include "frontend/attract.h"
#include "frontend/ranking.h"
#include "fake_input.h"
#include "gl_capture.h"
#include "gl_window.h"
#include "screen.h"
#include "objects/game_start.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "prefs/file_block.h"
#include "prefs/prefs.h"
#include "render/draw_queue.h"
#include "render/texture.h"
#include "stage/game_state.h"
#include "stage/schedule.h"
#include "temp_dir.h"

class ModeTest : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    memset(&record, 0, sizeof record);
    set_default_keys(&record);
    apply_keys(&record);
    prefs_record = &record;
    frame_skip = 2;
    start_game(0);
  }
  void TearDown() override {
    release_all_keys();
    prefs_record = nullptr;
  }
  Prefs record;
};

// A press the machine acted on: the step that saw it returns its own mode;
// while the key stays down, steps return at once (the loop then waits out
// its period: no spinning) with nothing run or drawn; the step after the
// release hands over to the mode the press chose, and returns it.
int hold_then_release(SDLKey key, int requested, int held_steps = 3) {
  EXPECT_TRUE(fake_key(key, true));
  const int mode = requested != 0 ? requested : current_mode;
  EXPECT_EQ(mode_step(requested) & ModeMask, mode) << "the press's own step";
  const int frame = frame_number;
  const int tick = stage_tick;
  const int ticks = attract_ticks;
  for (int i = 0; i < held_steps; i++) {
    const int r = mode_step(0);
    EXPECT_EQ(r, mode) << "held step " << i;
    EXPECT_EQ(frame_wait(0, r), FramePeriodMs);
  }
  EXPECT_EQ(frame_number, frame);  // nothing drawn: the last picture stays
  EXPECT_EQ(stage_tick, tick);
  EXPECT_EQ(attract_ticks, ticks);
  EXPECT_TRUE(fake_key(key, false));
  return mode_step(0);
}

TEST_F(ModeTest, EscapeQuitsFromTheAttractModeOnlyOnceReleased) {
  EXPECT_EQ(mode_step(AttractReset) & ModeMask, Attract);
  EXPECT_EQ(mode_step(0) & ModeMask, Attract);
  EXPECT_EQ(hold_then_release(SDLK_ESCAPE, 0), Quit);
  EXPECT_EQ(hold_then_release(SDLK_ESCAPE, Play), AttractReset);
  EXPECT_EQ(current_mode & ModeMask, AttractReset);
  EXPECT_EQ(mode_step(0) & ModeMask, Attract);  // the press is not seen twice
}

TEST_F(ModeTest, StartOnTheTitleScreenBeginsTheGameOnceReleased) {
  EXPECT_EQ(mode_step(AttractReset) & ModeMask, Attract);
  run_attract(-AttractTitleScreen);
  EXPECT_EQ(hold_then_release(SDLK_SPACE, 0), NewGame);
  EXPECT_EQ(mode_step(0) & ModeMask, Play);
  // Elsewhere in the sequence it jumps to the title screen, which waits
  // for another press.
  EXPECT_EQ(mode_step(AttractReset) & ModeMask, Attract);
  EXPECT_EQ(hold_then_release(SDLK_SPACE, 0), Attract);
  EXPECT_EQ(attract_state, AttractTitleScreen);
  EXPECT_EQ(mode_step(0), Attract);
}

TEST_F(ModeTest, NewGameStartsAtStageFourWithTheDigitKeyHeld) {
  EXPECT_EQ(mode_step(NewGame) & ModeMask, Play);
  EXPECT_EQ(stage, 0);
  EXPECT_EQ(mode_frames, 0);
  ASSERT_TRUE(fake_key(SDLK_4, true));
  EXPECT_EQ(mode_step(NewGame) & ModeMask, Play);
  EXPECT_EQ(stage, 3);
  EXPECT_EQ(score, 3);
  EXPECT_DOUBLE_EQ(difficulty, 6.0);
}

TEST_F(ModeTest, StartPausesOnlyWhenAllowedAndResumesOnRelease) {
  stage_tick = 50;
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  EXPECT_EQ(mode_step(Play) & ModeMask, Play);  // first 120 ticks: ignored
  stage_tick = 200;
  player_phase = 4;
  EXPECT_EQ(mode_step(0) & ModeMask, Play);  // dashing: ignored
  EXPECT_EQ(stage_tick, 201);
  player_phase = 0;
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_EQ(hold_then_release(SDLK_SPACE, 0), Paused);
  const int tick = stage_tick;
  EXPECT_EQ(tick, 202);  // the tick of the press ran
  EXPECT_EQ(mode_step(0), Paused);
  EXPECT_EQ(stage_tick, tick);  // nothing runs while paused
  EXPECT_EQ(hold_then_release(SDLK_SPACE, 0), Play);
  EXPECT_EQ(mode_step(0) & ModeMask, Play);
  EXPECT_EQ(stage_tick, tick + 1);
  EXPECT_EQ(hold_then_release(SDLK_ESCAPE, Paused), AttractReset);
}

TEST_F(ModeTest, GameOverEntersTheRankingThenHandsOverToTheAttractSequence) {
  score = 4321;
  record.scores[0] = 5000;
  EXPECT_EQ(mode_step(GameOver) & ModeMask, AfterRanking);
  EXPECT_EQ(last_rank, 1);
  EXPECT_EQ(record.scores[1], 4321);
  EXPECT_EQ(mode_step(0) & ModeMask, Attract);
}

TEST_F(ModeTest, PlayTickScoresEveryFourthTickAndSetsTheLevel) {
  score = 0;
  difficulty = 0.99995;
  stage_tick = -1;  // the player's update turns it into tick 0
  EXPECT_EQ(play_tick(), Play);
  EXPECT_EQ(score, 10);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(play_tick(), Play);  // tick 1
  EXPECT_EQ(level, 2);           // difficulty passed 1.0 on the tick before
  EXPECT_EQ(score, 10);
  for (int i = 0; i < 3; i++)
    play_tick();
  EXPECT_EQ(stage_tick, 4);
  EXPECT_EQ(score, 20);
  EXPECT_DOUBLE_EQ(fade_level, 0.96);
}

TEST_F(ModeTest, FrameSkipSettingLeavesFramesUndrawn) {
  frame_skip = 3;
  frame_number = 0;
  mode_step(Play);
  int results[6];
  for (int& r : results)
    r = mode_step(0);
  // frame 0 was the first call; frames 1..6 follow
  for (int i = 0; i < 6; i++)
    EXPECT_EQ((results[i] & FrameSkipped) != 0, (i + 1) % 2 != 0) << "frame " << i + 1;

  // Automatic: a late frame is skipped, and the next compares with its tick.
  frame_skip = 1;
  frame_number = 1;
  const int before = tick_now();
  last_frame_tick = before - 5;
  EXPECT_NE(mode_step(0) & FrameSkipped, 0);
  EXPECT_GE(last_frame_tick, before);
}

// A frame left undrawn (the frame skip setting) leaves nothing behind: what
// was queued for it is not drawn in the next frame, which shows its own.
TEST_F(ModeTest, ASkippedFrameLeavesNothingForTheNext) {
  const Rgba white = {1, 1, 1, 1};
  const unsigned int stale = coded_texture(7), fresh = coded_texture(9);
  frame_skip = 3;
  frame_number = 1;  // every other frame is drawn: this one is not
  begin_frame();
  queue_draw(0, 300, 1000, 128, 128, 0, &white, static_cast<int>(stale), 0);
  ASSERT_NE(end_frame(Play, Play, nullptr) & FrameSkipped, 0);
  begin_frame();
  queue_draw(0, 300, 1000, 128, 128, 0, &white, static_cast<int>(fresh), 0);
  const auto prims = capture(GameView, [] { EXPECT_EQ(end_frame(Play, Play, nullptr) & FrameSkipped, 0); });
  std::string codes = " ";
  for (const SeenQuad& q : quads_seen(prims))
    codes += std::to_string(q.code) + " ";
  EXPECT_NE(codes.find(" 9 "), std::string::npos) << codes;
  EXPECT_EQ(codes.find(" 7 "), std::string::npos) << codes;
}

TEST_F(ModeTest, ADrawnFrameShowsTheClearColour) {
  glClearColor(0.01f, 0.02f, 0.1f, 0.0f);
  frame_skip = 2;
  EXPECT_EQ(mode_step(Attract), Attract);
  EXPECT_EQ(mode_step(0), Attract);
  unsigned char pixel[3] = {};
  ASSERT_TRUE(screen_pixel(320, 240, pixel));
  EXPECT_NEAR(pixel[0], 3, 1);
  EXPECT_NEAR(pixel[1], 5, 1);
  EXPECT_NEAR(pixel[2], 26, 1);
}

TEST_F(ModeTest, LoadProgressShowsItsGrey) {
  for (double g : {0.9, 0.5, 0.0}) {
    show_load_progress(g);
    unsigned char pixel[3] = {};
    ASSERT_TRUE(screen_pixel(10, 10, pixel));
    EXPECT_NEAR(pixel[0], g * 255, 1);
    EXPECT_EQ(pixel[0], pixel[2]);
  }
}

// Audio on SDL's dummy driver with a track of the game playing, so that the
// mixer's own state shows what the mode machine told it.
void start_a_track() {
  static bool opened = false;
  if (!opened) {
    open_audio();
    opened = true;
  }
  set_music_enabled(1);
  load_music("resources/BreakingNow.ogg");
  ASSERT_EQ(music_loaded(), 1);
  music_command(MusicPlay);
  ASSERT_EQ(Mix_PlayingMusic(), 1);
  ASSERT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(ModeTest, PauseIsAllowedAfterStageTick120AndHoldsTheMusicUntilPlayResumes) {
  start_a_track();
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  stage_tick = 119;
  next_spawn_tick = 65000;  // the timetable's own music cues stay out of it
  EXPECT_EQ(mode_step(Play) & ModeMask, Play);  // the tick made it 120: not yet
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_EQ(mode_step(0) & ModeMask, Play);  // no pause waits for the release
  ASSERT_EQ(stage_tick, 121);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  EXPECT_EQ(mode_step(0) & ModeMask, Play);  // tick 122: held, the pause to come
  EXPECT_EQ(Mix_PausedMusic(), 1);
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_EQ(mode_step(0), Paused);
  EXPECT_EQ(mode_step(0), Paused);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  ASSERT_TRUE(fake_key(SDLK_SPACE, true));
  EXPECT_EQ(mode_step(0), Paused);
  EXPECT_EQ(mode_step(0), Paused);
  EXPECT_EQ(Mix_PausedMusic(), 1);  // still held: the pause lasts until the release
  ASSERT_TRUE(fake_key(SDLK_SPACE, false));
  EXPECT_EQ(mode_step(0), Play);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Game over holds it again.
  EXPECT_EQ(mode_step(GameOver) & ModeMask, AfterRanking);
  EXPECT_EQ(Mix_PausedMusic(), 1);
}

TEST_F(ModeTest, TheAttractSequenceStopsAndReleasesTheMusic) {
  start_a_track();
  EXPECT_EQ(mode_step(AttractReset) & ModeMask, Attract);
  EXPECT_EQ(Mix_PlayingMusic(), 1);  // the reset frame only sets the sequence back
  EXPECT_EQ(mode_step(0) & ModeMask, Attract);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(music_loaded(), 0);
}

// Where a model-view matrix takes a world point, in eye coordinates.
void to_eye(const GLdouble m[16], double x, double y, double z, double eye[3]) {
  for (int r = 0; r < 3; r++)
    eye[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

// Where a world point shows in the window (x right, y up from the bottom).
void to_window(double x, double y, double z, double* wx, double* wy) {
  GLdouble mv[16], proj[16], wz;
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glGetIntegerv(GL_VIEWPORT, vp);
  gluProject(x, y, z, mv, proj, vp, wx, wy, &wz);
}

// The camera sits above the road by a quarter of camera_y's rise over 240 and
// looks at a point 9600 ahead that drops by five times it; the overlays are
// then turned to lie square to that line of sight.
TEST_F(ModeTest, TheCameraAndTheOverlaysFollowCameraY) {
  for (double height : {340.0, 100.0}) {
    SCOPED_TRACE(height);
    const double t = height - 240;
    camera_y = height;
    // A skipped frame leaves the camera alone on the model-view matrix.
    frame_skip = 3;
    frame_number = 1;
    ASSERT_NE(run_frame(GameOver) & FrameSkipped, 0);
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    double eye[3];
    to_eye(m, 0, 240 + t * 0.25, 0, eye);  // the eye itself
    EXPECT_NEAR(eye[0], 0, 1e-3);
    EXPECT_NEAR(eye[1], 0, 1e-3);
    EXPECT_NEAR(eye[2], 0, 1e-3);
    double wx, wy;
    to_window(0, 240 - t * 5, 9600, &wx, &wy);  // the point looked at
    EXPECT_NEAR(wx, 320, 0.01);
    EXPECT_NEAR(wy, 240, 0.01);
    double above_x, above_y;
    to_window(0, 240 - t * 5 - 100, 9600, &above_x, &above_y);
    EXPECT_NEAR(above_x, 320, 0.01);
    EXPECT_GT(above_y, wy + 1);  // smaller y is higher on the screen

    // A drawn frame ends in the overlay transform.
    frame_skip = 2;
    ASSERT_EQ(run_frame(GameOver) & FrameSkipped, 0);
    to_window(0, 240, 120, &wx, &wy);
    EXPECT_NEAR(wx, 320, 0.01);
    EXPECT_NEAR(wy, 240, 0.01);
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    double centre[3], corner[3];
    to_eye(m, 0, 240, 120, centre);
    to_eye(m, 100, 300, 120, corner);
    EXPECT_NEAR(corner[2], centre[2], 1e-3);  // square to the line of sight
    EXPECT_NEAR(centre[2], -120, 1e-3);
  }
}

// Start-up reads the file's options and lets them take effect.
class StartUpTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_EQ(open_test_window(), 0) << SDL_GetError();
    ASSERT_EQ(symlink(BRAXEL_BUILD_DIR "/resources", "resources"), 0);
  }
  void TearDown() override {
    prefs_record = nullptr;
    TempDirTest::TearDown();
  }
};

TEST_F(StartUpTest, OptionsFromTheFileTakeEffect) {
  Prefs file = {};
  set_default_keys(&file);
  file.music_on = 0;
  file.object_resolution = 1;
  file.frame_skip = 5;
  file.texture_smoothing = 1;
  file.coin_count = 7;
  file.check_word = 7;
  ASSERT_TRUE(write_file_bytes(PrefsFileName,
                               std::string(reinterpret_cast<const char*>(&file), sizeof file)));
  start_up();
  EXPECT_EQ(coins, 7);
  EXPECT_EQ(shape_detail, 1);
  EXPECT_EQ(frame_skip, 5);
  GLint filter = 0;
  glBindTexture(GL_TEXTURE_2D, texture_table[0]);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR);
  // Music off: a track is neither loaded nor played.
  load_music("resources/BreakingNow.ogg");
  EXPECT_EQ(music_loaded(), 0);
  music_command(MusicPlay);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}
