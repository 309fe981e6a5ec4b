// The installed game as a player gets it: the build installed into a
// temporary prefix and, separately, the Debian package unpacked into a
// temporary root (both made by make-package.sh before these cases run). The
// installed commands are started with a fresh HOME on a 1920x1080 screen:
// the title picture must appear in a window of the right size and
// braxel.pref must be made in the player's data folder; the replay viewer
// must show a recorded game there and write nothing. Then the launcher's
// refusals, the shipped desktop files, manual pages, the tools' help and the
// package's own data.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "screen.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string Package = BRAXEL_PACKAGE_DIR;
const std::string Prefix = Package + "/prefix";  // cmake --install
const std::string Root = Package + "/root/usr";  // the .deb, unpacked
const int RecordSize = 2536;

struct Output {
  int status;
  std::string out, err;
};

// Runs a shell command line and collects its exit code and both streams.
Output run(const std::string& command) {
  char err_path[] = "/tmp/braxel-install-err-XXXXXX";
  const int fd = mkstemp(err_path);
  close(fd);
  Output o{-1, "", ""};
  FILE* p = popen((command + " 2>" + err_path).c_str(), "r");
  if (p == nullptr)
    return o;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    o.out.append(buf, n);
  const int status = pclose(p);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.err = read_file_bytes(err_path);
  unlink(err_path);
  return o;
}

// The environment of a player's session: a fresh HOME, the test's X server,
// no sound card, plus the given variables.
std::vector<std::string> session(const std::string& home, std::vector<std::string> more = {}) {
  std::vector<std::string> env = {"HOME=" + home, "PATH=/usr/bin:/bin", "SDL_AUDIODRIVER=dummy",
                                  "LIBGL_ALWAYS_SOFTWARE=1"};
  if (const char* display = getenv("DISPLAY"))
    env.push_back(std::string("DISPLAY=") + display);
  env.insert(env.end(), more.begin(), more.end());
  return env;
}

// Starts the command with its arguments in the session, from the folder
// cwd (the test's own when empty), with stdout and stderr to files.
pid_t start(const std::string& command, const std::vector<std::string>& env,
            const std::string& out, const std::string& err,
            const std::vector<std::string>& args = {}, const std::string& cwd = "") {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> envp;
    for (const std::string& e : env)
      envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv = {const_cast<char*>(command.c_str())};
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0)
      _exit(126);
    const int null_in = open("/dev/null", O_RDONLY);
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null_in, 0);
    dup2(o, 1);
    dup2(e, 2);
    execve(command.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

// Exit code, or -1 when the process is still running after the time.
int wait_exit(pid_t pid, int seconds) {
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

struct GameWindow {
  int x, y, w, h;
};

// The game's window on the screen, by its title, once it is shown.
bool find_window(const char* title, GameWindow* found) {
  Display* dpy = test_display();
  const Window window = window_titled(title);
  XWindowAttributes a;
  Window child;
  if (window == 0 || !XGetWindowAttributes(dpy, window, &a) || a.map_state != IsViewable)
    return false;
  XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &found->x, &found->y, &child);
  found->w = a.width;
  found->h = a.height;
  return true;
}

// The pixel at a point of the game's 640x480 picture, in a window that shows
// it at the given scale.
bool picture_pixel(const GameWindow& win, int scale, int x, int y, unsigned char rgb[3]) {
  return screen_pixel(win.x + x * scale + scale / 2, win.y + y * scale + scale / 2, rgb);
}

// The title picture: the sky over its upper part, the green chequered ground
// over its lower part, and at the sides, beyond the square picture, the dark
// blue the frame is cleared to. The loading screens are grey, and the
// stages of the demonstration fill the whole width.
bool title_picture_shows(const GameWindow& win, int scale) {
  unsigned char sky[3], ground[3], side[3];
  if (!picture_pixel(win, scale, 160, 24, sky) || !picture_pixel(win, scale, 200, 450, ground) ||
      !picture_pixel(win, scale, 24, 240, side))
    return false;
  const bool blue = sky[2] > sky[0] + 40 && sky[2] >= sky[1];
  const bool green = ground[1] > ground[0] + 40 && ground[1] > ground[2] + 40;
  const bool frame = abs(side[0] - 3) <= 2 && abs(side[1] - 5) <= 2 && abs(side[2] - 26) <= 2;
  return blue && green && frame;
}

// Scaled to whole multiples with the nearest pixel: every picture pixel is a
// block of scale x scale equal screen pixels, and the blocks differ.
void expect_whole_pixel_blocks(const GameWindow& win, int scale) {
  Display* dpy = test_display();
  const int size = 48 * scale;
  XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), win.x + 64 * scale, win.y + 300 * scale,
                            size, size, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  int uneven = 0;
  std::set<unsigned long> colours;
  for (int by = 0; by < size; by += scale)
    for (int bx = 0; bx < size; bx += scale) {
      const unsigned long first = XGetPixel(image, bx, by);
      colours.insert(first);
      for (int dy = 0; dy < scale; dy++)
        for (int dx = 0; dx < scale; dx++)
          uneven += XGetPixel(image, bx + dx, by + dy) != first;
    }
  XDestroyImage(image);
  EXPECT_EQ(uneven, 0);
  EXPECT_GT(colours.size(), 4u);
}

// The yellow REPLAY mark in the top left corner of the picture.
bool replay_mark_shows(const GameWindow& win, int scale) {
  Display* dpy = test_display();
  XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), win.x + 8 * scale, win.y + 4 * scale,
                            102 * scale, 20 * scale, AllPlanes, ZPixmap);
  if (image == nullptr)
    return false;
  bool yellow = false;
  for (int y = scale / 2; y < 20 * scale && !yellow; y += scale)
    for (int x = scale / 2; x < 102 * scale && !yellow; x += scale) {
      const unsigned long p = XGetPixel(image, x, y);
      yellow = ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) < 140;
    }
  XDestroyImage(image);
  return yellow;
}

// The program a process runs and its arguments, from /proc.
std::vector<std::string> command_line(pid_t pid) {
  const std::string bytes = read_file_bytes("/proc/" + std::to_string(pid) + "/cmdline");
  std::vector<std::string> args;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find('\0', at);
    args.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 1;
  }
  return args;
}

// Where an install keeps a program, as its command finds it.
std::string program(const std::string& install, const char* name) {
  return fs::canonical(install).string() + "/libexec/braxel/" + name;
}

// Names in a folder.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

class InstalledGame : public TempDirTest {
 protected:
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    TempDirTest::TearDown();
  }

  // Starts an installed command with its arguments from the folder cwd and
  // waits for its window, of 640x480 times the scale, to show what `shows`
  // looks for.
  void start_until_shown(const std::string& command, const std::vector<std::string>& env,
                         const std::vector<std::string>& args, const std::string& cwd,
                         const char* title, int scale, bool (*shows)(const GameWindow&, int),
                         GameWindow* win) {
    pid_ = start(command, env, path() + "/out.txt", path() + "/err.txt", args, cwd);
    ASSERT_GT(pid_, 0);
    bool shown = false;
    const auto until = Clock::now() + std::chrono::seconds(90);
    while (!shown && Clock::now() < until) {
      shown = find_window(title, win) && win->w == 640 * scale && win->h == 480 * scale &&
              shows(*win, scale);
      if (!shown)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(shown) << title << ": window " << win->w << "x" << win->h << "; it printed:\n"
                       << read_file_bytes(path() + "/out.txt")
                       << read_file_bytes(path() + "/err.txt");
  }

  // Closes the window as a player does; the program ends with 0.
  void close_and_wait(const char* title) {
    ASSERT_TRUE(close_window_titled(title));
    EXPECT_EQ(wait_exit(pid_, 30), 0) << read_file_bytes(path() + "/err.txt");
    pid_ = -1;
  }

  // Starts the installed braxel_window and waits for the title picture in a
  // window of 640x480 times the scale; then closes it.
  void play_until_title(const std::string& install, const std::vector<std::string>& env,
                        int scale) {
    GameWindow win = {};
    ASSERT_NO_FATAL_FAILURE(start_until_shown(install + "/games/braxel_window", env, {"--stray"}, "",
                                              "BRAXEL-SDL", scale, title_picture_shows, &win));
    // The game is started with no arguments, whatever the command is given.
    EXPECT_EQ(command_line(pid_), std::vector<std::string>{program(install, "braxel_window")});
    expect_whole_pixel_blocks(win, scale);
    ASSERT_NO_FATAL_FAILURE(close_and_wait("BRAXEL-SDL"));
  }

  // Starts the installed braxel_replay with the arguments from the folder
  // cwd and waits for the replay in a window of 640x480 times the scale; the
  // viewer must have been given `file`. Then closes it.
  void watch_replay(const std::string& install, const std::vector<std::string>& env,
                    const std::string& cwd, const std::vector<std::string>& args, int scale,
                    const std::string& file) {
    GameWindow win = {};
    ASSERT_NO_FATAL_FAILURE(start_until_shown(install + "/games/braxel_replay", env, args, cwd,
                                              "BRAXEL-SDL REPLAY", scale, replay_mark_shows, &win));
    EXPECT_EQ(command_line(pid_), (std::vector<std::string>{program(install, "braxel_replay"), file}));
    ASSERT_NO_FATAL_FAILURE(close_and_wait("BRAXEL-SDL REPLAY"));
    const std::string out = read_file_bytes(path() + "/out.txt");
    EXPECT_NE(out.find("Replay recorded "), std::string::npos) << out;
  }

  // A game of the hunter's, recorded by the installed simulator on the
  // installed timetable.
  static void record(const std::string& install, const std::string& file) {
    const Output o = run(install + "/bin/braxelsim --bot hunter --max-ticks 600 --schedule " + install +
                         "/share/braxel/resources/stgseq.data --record " + file);
    ASSERT_EQ(o.status, 0) << o.out << o.err;
  }

  // The data folder holds the record the game made and the link to the
  // resources of the install it was started from.
  static void expect_data_folder(const std::string& folder, const std::string& install) {
    EXPECT_EQ(read_file_bytes(folder + "/braxel.pref").size(), static_cast<size_t>(RecordSize));
    std::error_code ec;
    EXPECT_EQ(fs::read_symlink(folder + "/resources", ec), fs::path(install + "/share/braxel/resources"));
  }

  pid_t pid_ = -1;
};

TEST_F(InstalledGame, PlaysInTheDefaultDataFolderAtTheLargestScaleThatFits) {
  const std::string home = path() + "/home";
  ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
  // 1920x1080: 2x (1280x960) leaves room for a panel and a title bar, 3x does not.
  play_until_title(Prefix, session(home), 2);
  const std::string folder = home + "/.local/share/braxel";
  expect_data_folder(folder, Prefix);

  // The settings program edits the same record; input that ends at once
  // leaves it as it was.
  const std::string before = read_file_bytes(folder + "/braxel.pref");
  const pid_t setting = start(Prefix + "/games/braxelsetting", session(home), path() + "/s.txt",
                              path() + "/s.err");
  EXPECT_EQ(wait_exit(setting, 30), 0);
  EXPECT_NE(read_file_bytes(path() + "/s.txt").find("Read Succeed.\r\n"), std::string::npos);
  EXPECT_EQ(read_file_bytes(folder + "/braxel.pref"), before);
}

TEST_F(InstalledGame, PackagePlaysInXdgDataHomeAtTheScaleAskedFor) {
  const std::string home = path() + "/home";
  const std::string xdg = path() + "/xdg";
  ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
  play_until_title(Root, session(home, {"XDG_DATA_HOME=" + xdg, "BRAXEL_SCALE=1"}), 1);
  expect_data_folder(xdg + "/braxel", Root);
  EXPECT_FALSE(fs::exists(home + "/.local"));
}

// The replay command plays the last game of the data folder by default: the
// viewer is started there, with the installed resources, and writes nothing.
TEST_F(InstalledGame, ReplayShowsTheLastGameOfTheDataFolder) {
  const std::string home = path() + "/home";
  const std::string folder = home + "/.local/share/braxel";
  fs::create_directories(folder);
  ASSERT_NO_FATAL_FAILURE(record(Prefix, folder + "/last.replay"));
  watch_replay(Prefix, session(home), path(), {}, 2, fs::canonical(folder).string() + "/last.replay");
  EXPECT_EQ(names_in(folder), (std::set<std::string>{"last.replay", "resources"}));
  std::error_code ec;
  EXPECT_EQ(fs::read_symlink(folder + "/resources", ec), fs::path(Prefix + "/share/braxel/resources"));
}

// A relative FILE names the file from the folder the command is started in,
// not from the data folder the viewer runs in.
TEST_F(InstalledGame, PackageReplaysARelativeFileFromAnotherFolder) {
  const std::string home = path() + "/home";
  const std::string away = path() + "/away";
  fs::create_directories(home);
  fs::create_directories(away + "/games");
  ASSERT_NO_FATAL_FAILURE(record(Root, away + "/games/run.replay"));
  watch_replay(Root, session(home, {"BRAXEL_SCALE=1"}), away, {"games/run.replay"}, 1,
               fs::canonical(away).string() + "/games/run.replay");
  EXPECT_EQ(names_in(home + "/.local/share/braxel"), std::set<std::string>{"resources"});
}

// A file that is not there gets the viewer's one line, naming where it was
// looked for; more than one file gets the usage. No record is made.
TEST_F(InstalledGame, ReplayCommandRefusesWithOneLine) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;  // "@" stands for the test's folder
  } cases[] = {
      {{}, 2, "braxel_replay: @/home/.local/share/braxel/last.replay cannot be opened: No such file or directory\n"},
      {{"nothere.replay"}, 2, "braxel_replay: @/away/nothere.replay cannot be opened: No such file or directory\n"},
      {{"a.replay", "b.replay"}, 64, "usage: braxel_replay [FILE]\n"},
  };
  const std::string dir = fs::canonical(path()).string();
  fs::create_directories(dir + "/away");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    fs::remove_all(dir + "/home");
    fs::create_directories(dir + "/home");
    const pid_t pid = start(Prefix + "/games/braxel_replay", session(dir + "/home"), dir + "/out.txt",
                            dir + "/err.txt", c.args, dir + "/away");
    const int status = wait_exit(pid, 20);
    if (status < 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::string says = c.says;
    if (says.find('@') != std::string::npos)
      says.replace(says.find('@'), 1, dir);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(read_file_bytes(dir + "/err.txt"), says);
    EXPECT_EQ(read_file_bytes(dir + "/out.txt"), "");
    EXPECT_FALSE(fs::exists(dir + "/home/.local/share/braxel/braxel.pref"));
  }
}

struct Refusal {
  const char* name;
  void (*spoil)(const std::string& dir);  // dir: the test's folder, holding inst/ and home/
  const char* env;                        // one more variable ("@" stands for dir), or ""
  int status;
  const char* says;
};

const Refusal refusals[] = {
    {"NoResourceFolder", [](const std::string& d) { fs::remove_all(d + "/inst/share/braxel/resources"); },
     "", 66, "the game's resources are missing: "},
    {"AFileMissing", [](const std::string& d) { fs::remove(d + "/inst/share/braxel/resources/s1003.aif"); },
     "", 66, "resources/s1003.aif is missing or empty"},
    {"AnEmptyTimetable",
     [](const std::string& d) {
       fs::remove(d + "/inst/share/braxel/resources/stgseq.data");
       write_file_bytes(d + "/inst/share/braxel/resources/stgseq.data", "");
     },
     "", 66, "resources/stgseq.data is missing or empty"},
    {"AScaleOutOfRange", [](const std::string&) {}, "BRAXEL_SCALE=9", 64,
     "BRAXEL_SCALE must be auto or a whole number from 1 to 8, not \"9\""},
    {"ADataFolderThatCannotBeMade", [](const std::string& d) { write_file_bytes(d + "/file", "x"); },
     "XDG_DATA_HOME=@/file", 73, "cannot make the data folder"},
    {"AFolderOfThePlayersOwnInPlaceOfTheLink",
     [](const std::string& d) {
       fs::create_directories(d + "/home/.local/share/braxel/resources");
       write_file_bytes(d + "/home/.local/share/braxel/resources/mine", "x");
     },
     "", 73, "resources is not the link to the game's resources"},
};

// The name of a case in the test's name.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// An install whose command is a copy and whose programs and resource files
// are the real ones, spoilt one way at a time.
class BrokenInstall : public TempDirTest, public ::testing::WithParamInterface<Refusal> {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    const std::string resources = path() + "/inst/share/braxel/resources";
    fs::create_directories(path() + "/inst/games");
    fs::create_directories(resources);
    fs::create_directories(path() + "/home");
    fs::copy_file(Prefix + "/games/braxel_window", path() + "/inst/games/braxel_window");
    fs::create_symlink(Prefix + "/libexec", path() + "/inst/libexec");
    fs::copy_file(Prefix + "/share/braxel/resources.list", resources + ".list");
    for (const auto& e : fs::directory_iterator(Prefix + "/share/braxel/resources"))
      fs::create_symlink(e.path(), resources + "/" + e.path().filename().string());
  }
};

// One line on standard error and the exit code; no game: nothing on
// standard output, no record made, nothing of the player's touched.
TEST_P(BrokenInstall, TheLauncherRefusesWithOneLineAndAnExitCode) {
  const Refusal& r = GetParam();
  r.spoil(path());
  std::vector<std::string> more;
  if (r.env[0] != '\0') {
    std::string env = r.env;
    const size_t at = env.find('@');
    if (at != std::string::npos)
      env.replace(at, 1, path());
    more.push_back(env);
  }
  const pid_t pid = start(path() + "/inst/games/braxel_window", session(path() + "/home", more),
                          path() + "/out.txt", path() + "/err.txt");
  const int status = wait_exit(pid, 20);
  if (status < 0) {  // the game started after all
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_EQ(status, r.status);
  const std::string err = read_file_bytes(path() + "/err.txt");
  EXPECT_EQ(err.rfind("braxel_window: ", 0), 0u) << err;
  EXPECT_NE(err.find(r.says), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(read_file_bytes(path() + "/out.txt"), "");
  EXPECT_FALSE(fs::exists(path() + "/home/.local/share/braxel/braxel.pref"));
  const std::string mine = path() + "/home/.local/share/braxel/resources/mine";
  if (fs::exists(mine)) {
    EXPECT_EQ(read_file_bytes(mine), "x");
  }
}

INSTANTIATE_TEST_SUITE_P(Launcher, BrokenInstall, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(InstalledFiles, DesktopEntryAndMetainfoValidate) {
  const Output desktop =
      run("desktop-file-validate " + Prefix + "/share/applications/org.braxel.Braxel.desktop");
  EXPECT_EQ(desktop.status, 0) << desktop.out << desktop.err;
  EXPECT_EQ(desktop.out + desktop.err, "");
  const Output appstream = run("appstreamcli validate --no-net " + Prefix +
                               "/share/metainfo/org.braxel.Braxel.metainfo.xml");
  EXPECT_EQ(appstream.status, 0) << appstream.out << appstream.err;

  // What the entry starts and shows is installed.
  const std::string entry = read_file_bytes(Prefix + "/share/applications/org.braxel.Braxel.desktop");
  for (const char* line : {"\nExec=braxel_window\n", "\nExec=braxel\n", "\nIcon=braxel\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  EXPECT_TRUE(fs::exists(Prefix + "/games/braxel_window"));
  EXPECT_TRUE(fs::exists(Prefix + "/games/braxel"));
}

// Every hicolor size holds the icon, drawn at that size (the PNG header's
// width and height).
TEST(InstalledFiles, TheIconComesAtEveryUsualSize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    SCOPED_TRACE(name);
    const std::string png = read_file_bytes(Prefix + "/share/icons/hicolor/" + name + "/apps/braxel.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const unsigned char* b = reinterpret_cast<const unsigned char*>(png.data());
    EXPECT_EQ((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19], size);
    EXPECT_EQ((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23], size);
  }
}

// Every command has a manual page, and every page renders without a warning.
TEST(InstalledFiles, ManualPagesRenderWithoutWarnings) {
  const struct {
    const char* command;
    const char* page;
  } pages[] = {
      {"games/braxel", "man6/braxel.6.gz"},
      {"games/braxel_window", "man6/braxel_window.6.gz"},
      {"games/braxelsetting", "man6/braxelsetting.6.gz"},
      {"games/braxel_replay", "man6/braxel_replay.6.gz"},
      {"bin/braxelsim", "man1/braxelsim.1.gz"},
      {"bin/braxel_stagec", "man1/braxel_stagec.1.gz"},
      {"bin/braxel_stagedump", "man1/braxel_stagedump.1.gz"},
  };
  int commands = 0;
  for (const char* dir : {"/games", "/bin"})
    for (const auto& e : fs::directory_iterator(Prefix + dir)) {
      (void)e;
      commands++;
    }
  EXPECT_EQ(commands, 7);
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    EXPECT_TRUE(fs::exists(Prefix + "/" + p.command));
    const Output o = run("MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l " + Prefix + "/share/man/" + p.page);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find("NAME"), std::string::npos);
    EXPECT_NE(o.out.find("SEE ALSO"), std::string::npos);
  }
}

TEST(InstalledFiles, ToolsPrintTheirUsageOnHelp) {
  for (const char* tool : {"braxelsim", "braxel_stagec", "braxel_stagedump"}) {
    SCOPED_TRACE(tool);
    const Output o = run(Prefix + "/bin/" + tool + " --help");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind(std::string("usage: ") + tool + " ", 0), 0u) << o.out;
    EXPECT_EQ(o.err, "");
  }
}

// The package: what it says of itself, and the same files as the install.
TEST(Package, DeclaresItsSectionAndTheLibrariesItLinks) {
  const Output fields = run("dpkg-deb -f " + Package + "/braxel.deb Section Depends Recommends Version");
  ASSERT_EQ(fields.status, 0) << fields.err;
  EXPECT_NE(fields.out.find("Section: games\n"), std::string::npos) << fields.out;
  for (const char* lib : {"libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2", "libglu1", "libc6"})
    EXPECT_NE(fields.out.find(lib), std::string::npos) << lib << " in\n" << fields.out;
  EXPECT_NE(fields.out.find("Recommends: libsdl1.2-compat"), std::string::npos) << fields.out;
  // The newest release of the metainfo is the package's version.
  const size_t at = fields.out.find("Version: ");
  ASSERT_NE(at, std::string::npos);
  const std::string version = fields.out.substr(at + 9, fields.out.find('\n', at) - at - 9);
  const std::string metainfo = read_file_bytes(Root + "/share/metainfo/org.braxel.Braxel.metainfo.xml");
  EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << version;
  EXPECT_TRUE(fs::exists(Root + "/share/doc/braxel/copyright"));
  EXPECT_TRUE(fs::exists(Root + "/share/doc/braxel/changelog.gz"));
}

std::set<std::string> tree(const std::string& top) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(top))
    names.insert(e.path().string().substr(top.size()));
  return names;
}

TEST(Package, HoldsTheSameFilesAsTheInstall) {
  EXPECT_EQ(tree(Root), tree(Prefix));
}

}  // namespace
