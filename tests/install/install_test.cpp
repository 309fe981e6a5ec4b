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
#include <memory>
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
// As root, unprivileged tells it to run as nobody, to whom a folder can be
// read-only.
pid_t start(const std::string& command, const std::vector<std::string>& env,
            const std::string& out, const std::string& err,
            const std::vector<std::string>& args = {}, const std::string& cwd = "",
            bool unprivileged = false) {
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
    if (unprivileged && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
      _exit(126);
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

// The class of the window with the title (the desktop entry's
// StartupWMClass is matched against it).
std::string window_class(const char* title) {
  XClassHint hint = {};
  const Window window = window_titled(title);
  if (window == 0 || !XGetClassHint(test_display(), window, &hint))
    return "";
  const std::string name = hint.res_class != nullptr ? hint.res_class : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return name;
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
                         GameWindow* win, bool unprivileged = false) {
    pid_ = start(command, env, path() + "/out.txt", path() + "/err.txt", args, cwd, unprivileged);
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
    const int status = wait_exit(pid_, 30);
    EXPECT_EQ(status, 0) << read_file_bytes(path() + "/err.txt");
    if (status >= 0)
      pid_ = -1;
  }

  // Ends the game as the system does (SIGTERM, which the game takes as the
  // window's close); it ends with 0.
  void end_and_wait() {
    kill(pid_, SIGTERM);
    const int status = wait_exit(pid_, 30);
    EXPECT_EQ(status, 0) << read_file_bytes(path() + "/err.txt");
    if (status >= 0)
      pid_ = -1;
  }

  // Starts the installed braxel_window and waits for the title picture in a
  // window of 640x480 times the scale; then closes it.
  void play_until_title(const std::string& install, const std::vector<std::string>& env,
                        int scale, bool unprivileged = false) {
    GameWindow win = {};
    ASSERT_NO_FATAL_FAILURE(start_until_shown(install + "/games/braxel_window", env, {"stray"}, "",
                                              "BRAXEL-SDL", scale, title_picture_shows, &win,
                                              unprivileged));
    // The game is started with no arguments, whatever the command is given.
    EXPECT_EQ(command_line(pid_), std::vector<std::string>{program(install, "braxel_window")});
    EXPECT_EQ(window_class("BRAXEL-SDL"), "braxel");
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

// A window manager with the desktop's full-screen protocol, on the test's
// screen until destroyed.
class WindowManager {
 public:
  WindowManager() {
    const std::string display = std::string("DISPLAY=") + getenv("DISPLAY");
    pid_ = start("/usr/bin/openbox", {display, "HOME=/nonexistent", "PATH=/usr/bin:/bin"}, "/dev/null",
                 "/dev/null", {"--sm-disable"});
    Display* dpy = test_display();
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until && !running_) {
      Atom type;
      int format;
      unsigned long items, after;
      unsigned char* data = nullptr;
      running_ = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, AnyPropertyType, &type,
                                    &format, &items, &after, &data) == Success &&
                 items == 1;
      if (data != nullptr)
        XFree(data);
      if (!running_)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~WindowManager() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    XSync(test_display(), False);
  }
  bool running() const { return running_; }

 private:
  pid_t pid_;
  bool running_ = false;
};

// Full screen, with and without a window manager: the whole picture, centred
// at the largest whole multiple that fits the 1920x1080 screen (2x, 1280x960
// at 320,60), black around it, in a window of the class the desktop entry
// names.
TEST_F(InstalledGame, FullScreenShowsTheWholePictureCentredAtAWholeMultiple) {
  for (bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "with a window manager" : "without a window manager");
    std::unique_ptr<WindowManager> wm;
    if (managed) {
      wm = std::make_unique<WindowManager>();
      ASSERT_TRUE(wm->running());
    }
    const std::string home = path() + (managed ? "/managed" : "/bare");
    fs::create_directories(home);
    const GameWindow picture = {320, 60, 1280, 960};
    pid_ = start(Prefix + "/games/braxel", session(home), path() + "/out.txt", path() + "/err.txt");
    bool shown = false;
    const auto until = Clock::now() + std::chrono::seconds(90);
    while (!shown && Clock::now() < until) {
      shown = title_picture_shows(picture, 2);
      if (!shown)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(shown) << read_file_bytes(path() + "/err.txt");
    expect_whole_pixel_blocks(picture, 2);
    // Black beyond each side of the picture, up to the screen's edges.
    const struct {
      int x, y;
    } beyond[] = {{319, 540}, {1600, 540}, {960, 59}, {960, 1020}, {0, 0}, {1919, 1079}};
    for (const auto& at : beyond) {
      unsigned char rgb[3] = {9, 9, 9};
      ASSERT_TRUE(screen_pixel(at.x, at.y, rgb));
      EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 0) << at.x << "," << at.y;
    }
    unsigned char inside[3];
    ASSERT_TRUE(screen_pixel(321, 61, inside));
    EXPECT_NE(inside[0] + inside[1] + inside[2], 0);
    EXPECT_EQ(window_class("BRAXEL-SDL"), "braxel");
    ASSERT_NO_FATAL_FAILURE(end_and_wait());
  }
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

// A data folder that exists and cannot be written is played in without
// saving, with one line that says so; nothing is written there.
TEST_F(InstalledGame, PlaysInAReadOnlyDataFolderWithoutSaving) {
  const std::string home = path() + "/home";
  const std::string folder = home + "/.local/share/braxel";
  fs::create_directories(folder);
  fs::create_symlink(fs::canonical(Prefix).string() + "/share/braxel/resources", folder + "/resources");
  ASSERT_EQ(chmod(path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  play_until_title(Prefix, session(home, {"BRAXEL_SCALE=1", "MESA_SHADER_CACHE_DISABLE=true"}), 1, true);
  const std::string err = read_file_bytes(path() + "/err.txt");
  EXPECT_EQ(err.rfind("braxel_window: the data folder " + folder +
                          " is read-only: playing without saving, nothing will be saved\n", 0),
            0u)
      << err;
  EXPECT_EQ(names_in(folder), std::set<std::string>{"resources"});
}

// A file that is not there gets the viewer's one line, naming where it was
// looked for; more than one file gets the usage. No record is made.
TEST_F(InstalledGame, ReplayCommandRefusesWithOneLine) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;  // "@" stands for the test's folder
  } cases[] = {
      {{}, 2, "braxel_replay: @/home/.local/share/braxel/last.replay is not there: no game has been played "
              "in this data folder yet; play one first\n"},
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

// The commands are ours: --help and --version are answered on standard
// output, any other option is refused with one line, before anything starts.
TEST(InstalledCommands, AnswerHelpAndVersionAndRefuseOtherOptions) {
  const Output version = run("dpkg-deb -f " + Package + "/braxel.deb Version");
  const std::string number = version.out.substr(0, version.out.find('\n'));
  for (const char* name : {"braxel", "braxel_window", "braxelsetting", "braxel_replay"}) {
    SCOPED_TRACE(name);
    const std::string command = "HOME=/nonexistent " + Root + "/games/" + name;
    const Output help = run(command + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind(std::string("usage: ") + name + " [--help | --version]", 0), 0u) << help.out;
    for (const char* part : {"\nFiles, in the data folder", "\nEnvironment:\n", "braxel.pref", "BRAXEL_PLAY_DIR"})
      EXPECT_NE(help.out.find(part), std::string::npos) << part;
    if (std::string(name) != "braxelsetting") {
      EXPECT_NE(help.out.find("\nKeys"), std::string::npos);
    }

    const Output v = run(command + " --version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, std::string(name) + " (braxel) " + number + "\n");

    const Output bad = run(command + " --fullscreen");
    EXPECT_EQ(bad.status, 64);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, std::string(name) + ": unknown option --fullscreen (see " + name + " --help)\n");
  }
}

// No display (none named, or one that cannot be opened): the installed
// commands, on the compatibility layer, and the programs run directly, on
// SDL 1.2, say so in one line and end at once with a nonzero code. A data
// folder whose name starts with "-" is made and entered all the same.
TEST_F(InstalledGame, WithoutADisplayTheGameEndsWithOneLine) {
  const std::string dir = fs::canonical(path()).string();
  const std::string replay = dir + "/run.replay";
  ASSERT_NO_FATAL_FAILURE(record(Prefix, replay));
  const struct {
    const char* program;  // under the install
    bool takes_file;
  } programs[] = {
      {"games/braxel", false},          {"games/braxel_window", false},
      {"games/braxel_replay", true},    {"libexec/braxel/braxel", false},
      {"libexec/braxel/braxel_window", false}, {"libexec/braxel/braxel_replay", true},
  };
  const struct {
    const char* display;  // "": none
    const char* why;
  } displays[] = {{"", "(DISPLAY is not set)"},
                  {"DISPLAY=:97", "(the display \":97\" cannot be opened)"},
                  {"DISPLAY=:", "(the display \":\" cannot be opened)"}};
  for (const auto& d : displays)
    for (const auto& p : programs) {
      const char* display = d.display;
      SCOPED_TRACE(std::string(p.program) + " " + display);
      fs::remove_all(dir + "/-home");
      std::vector<std::string> env = {"HOME=-home", "PATH=/usr/bin:/bin", "SDL_AUDIODRIVER=dummy"};
      if (display[0] != '\0')
        env.push_back(display);
      std::vector<std::string> args;
      if (p.takes_file)
        args.push_back(replay);
      const auto started = Clock::now();
      const pid_t pid = start(Prefix + "/" + p.program, env, dir + "/out.txt", dir + "/err.txt", args, dir);
      const int status = wait_exit(pid, 20);
      if (status < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
      EXPECT_EQ(status, 1);
      EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
      const std::string err = read_file_bytes(dir + "/err.txt");
      EXPECT_EQ(err, std::string("Couldn't initialize SDL: no display to show the game on ") + d.why + "\n");
      if (p.program[0] == 'g') {
        std::error_code ec;
        EXPECT_EQ(fs::read_symlink(dir + "/-home/.local/share/braxel/resources", ec),
                  fs::path(fs::canonical(Prefix).string() + "/share/braxel/resources"));
      }
    }
}

// A data folder named with a leading "-" (BRAXEL_PLAY_DIR, or a HOME so
// named) is made, linked and entered as a folder, never taken for an option.
TEST_F(InstalledGame, DataFoldersWhoseNamesStartWithADash) {
  const std::string setting = Prefix + "/games/braxelsetting";
  const Output named = run("cd " + path() + " && BRAXEL_PLAY_DIR=--help HOME=/nonexistent " + setting +
                           " </dev/null");
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.err, "");
  EXPECT_TRUE(fs::is_directory(path() + "/--help"));
  const Output home = run("cd " + path() + " && HOME=-home " + setting + " </dev/null");
  EXPECT_EQ(home.status, 0) << home.err;
  EXPECT_EQ(home.err, "");
  EXPECT_TRUE(fs::is_directory(path() + "/-home/.local/share/braxel"));
}

TEST(InstalledFiles, DesktopEntryAndMetainfoValidate) {
  const Output desktop =
      run("desktop-file-validate " + Prefix + "/share/applications/org.braxel.braxel.desktop");
  EXPECT_EQ(desktop.status, 0) << desktop.out << desktop.err;
  EXPECT_EQ(desktop.out + desktop.err, "");
  const Output appstream = run("appstreamcli validate --pedantic --no-net " + Prefix +
                               "/share/metainfo/org.braxel.braxel.metainfo.xml");
  EXPECT_EQ(appstream.status, 0) << appstream.out << appstream.err;
  EXPECT_EQ(appstream.out.find("P: "), std::string::npos) << appstream.out;
  const std::string metainfo = read_file_bytes(Prefix + "/share/metainfo/org.braxel.braxel.metainfo.xml");
  for (const char* command : {"braxel", "braxel_window", "braxelsetting", "braxel_replay"})
    EXPECT_NE(metainfo.find(std::string("<binary>") + command + "</binary>"), std::string::npos) << command;

  // What the entry starts and shows is installed.
  const std::string entry = read_file_bytes(Prefix + "/share/applications/org.braxel.braxel.desktop");
  for (const char* line : {"\nExec=braxel_window\n", "\nExec=braxel\n", "\nIcon=braxel\n", "\nStartupWMClass=braxel\n"})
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

// The command lines of the README's sh blocks, run as written from the
// repository's top folder by a newcomer with a fresh HOME, in the order they
// stand. A line that starts the game (scripts/play.sh, and with braxel) must
// show its window, which is then closed; scripts/test.sh is this suite, and
// the apt-get lines change the machine (the package test installs with dpkg
// into a root of its own instead): for those the test checks only that what
// they name is there.
TEST_F(InstalledGame, TheReadmesCommandsRunAsWritten) {
  const std::string top = BRAXEL_SOURCE_DIR;
  if (fs::path(BRAXEL_BUILD_DIR) != fs::path(top) / "build")
    GTEST_SKIP() << "the README's lines name the build folder build/";
  std::vector<std::string> lines;
  bool in_block = false;
  const std::string readme = read_file_bytes(top + "/README.md");
  for (size_t at = 0; at < readme.size();) {
    size_t end = readme.find('\n', at);
    if (end == std::string::npos)
      end = readme.size();
    const std::string line = readme.substr(at, end - at);
    at = end + 1;
    if (line.rfind("```", 0) == 0)
      in_block = !in_block && line == "```sh";
    else if (in_block && !line.empty())
      lines.push_back(line);
  }
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0].rfind("scripts/play.sh   #", 0), 0u);
  EXPECT_EQ(lines[1].rfind("scripts/test.sh   #", 0), 0u);

  const std::string home = path() + "/home";
  fs::create_directories(home + "/.local/share/braxel");
  ASSERT_NO_FATAL_FAILURE(record(Prefix, home + "/.local/share/braxel/last.replay"));
  std::vector<std::string> env = session(home, {"BRAXEL_SCALE=1", "BUILD_DIR=" + std::string(BRAXEL_BUILD_DIR)});
  env[1] = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    std::string command = line.substr(0, line.find("  #"));
    command.erase(command.find_last_not_of(' ') + 1);
    if (command.rfind("scripts/test.sh", 0) == 0) {
      EXPECT_EQ(access((top + "/scripts/test.sh").c_str(), X_OK), 0);
    } else if (command.rfind("sudo apt-get install ", 0) == 0) {
      const Output debs = run("cd " + top + " && ls " + command.substr(command.rfind(' ') + 1));
      EXPECT_EQ(std::count(debs.out.begin(), debs.out.end(), '\n'), 3) << debs.out;
    } else if (command.rfind("sudo apt-get remove ", 0) == 0) {
      for (const char* name : {"braxel", "braxel-data", "braxel-tools"})
        EXPECT_NE(command.find(std::string(" ") + name), std::string::npos) << name;
    } else {
      const bool game = command == "scripts/play.sh" || command == "scripts/play.sh braxel";
      std::vector<std::string> args = {"-c", command};
      pid_ = start("/bin/sh", env, path() + "/out.txt", path() + "/err.txt", args, top);
      if (game) {
        const auto until = Clock::now() + std::chrono::seconds(120);
        GameWindow win = {};
        while (!find_window("BRAXEL-SDL", &win) && Clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(find_window("BRAXEL-SDL", &win)) << read_file_bytes(path() + "/err.txt");
        ASSERT_TRUE(close_window_titled("BRAXEL-SDL"));
      }
      const int status = wait_exit(pid_, 300);
      if (status < 0)
        kill(pid_, SIGKILL);
      EXPECT_EQ(status, 0) << read_file_bytes(path() + "/out.txt") << read_file_bytes(path() + "/err.txt");
      pid_ = -1;
    }
  }
}

// The packages: what they say of themselves. Only the game's links SDL and
// OpenGL, only the tools' link cairo and fontconfig, the data is for every
// architecture; each carries its copyright file and changelog.
TEST(Package, DeclareTheirSectionsAndTheLibrariesTheyLink) {
  const struct {
    const char* name;
    const char* section;
    const char* architecture;
    std::vector<const char*> depends, not_depends;
  } packages[] = {
      {"braxel", "games", "amd64",
       {"libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2", "libglu1", "libc6", "braxel-data (= "},
       {"cairo", "fontconfig"}},
      {"braxel-data", "games", "all", {}, {"lib"}},
      {"braxel-tools", "devel", "amd64", {"libcairo2", "libfontconfig1", "libc6"}, {"braxel-data"}},
  };
  std::string version;
  for (const auto& p : packages) {
    SCOPED_TRACE(p.name);
    const Output fields = run("dpkg-deb -f " + Package + "/" + p.name + ".deb Package Section Architecture Version");
    ASSERT_EQ(fields.status, 0) << fields.err;
    EXPECT_NE(fields.out.find(std::string("Package: ") + p.name + "\n"), std::string::npos) << fields.out;
    EXPECT_NE(fields.out.find(std::string("Section: ") + p.section + "\n"), std::string::npos) << fields.out;
    if (std::string(p.architecture) == "all")
      EXPECT_NE(fields.out.find("Architecture: all\n"), std::string::npos) << fields.out;
    else
      EXPECT_EQ(fields.out.find("Architecture: all\n"), std::string::npos) << fields.out;
    const Output depends = run("dpkg-deb -f " + Package + "/" + p.name + ".deb Depends");
    for (const char* lib : p.depends)
      EXPECT_NE(depends.out.find(lib), std::string::npos) << lib << " in\n" << depends.out;
    for (const char* lib : p.not_depends)
      EXPECT_EQ(depends.out.find(lib), std::string::npos) << lib << " in\n" << depends.out;
    const size_t at = fields.out.find("Version: ");
    ASSERT_NE(at, std::string::npos);
    version = fields.out.substr(at + 9, fields.out.find('\n', at) - at - 9);
    EXPECT_TRUE(fs::exists(Root + "/share/doc/" + p.name + "/copyright"));
    EXPECT_TRUE(fs::exists(Root + "/share/doc/" + p.name + "/changelog.gz"));
  }
  const Output game = run("dpkg-deb -f " + Package + "/braxel.deb Depends Recommends");
  EXPECT_NE(game.out.find("braxel-data (= " + version + ")"), std::string::npos) << game.out;
  EXPECT_NE(game.out.find("Recommends: libsdl1.2-compat"), std::string::npos) << game.out;
  // The newest release of the metainfo is the packages' version.
  const std::string metainfo = read_file_bytes(Root + "/share/metainfo/org.braxel.braxel.metainfo.xml");
  EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << version;
}

// The three packages installed with dpkg into a root of their own, the game
// started from the menu entry's command there, and the packages removed:
// nothing of theirs is left.
TEST_F(InstalledGame, PackagesInstallPlayFromTheMenuAndRemoveCleanly) {
  const std::string sys = path() + "/sys";
  fs::create_directories(sys + "/var/lib/dpkg/info");
  fs::create_directories(sys + "/var/lib/dpkg/updates");
  write_file_bytes(sys + "/var/lib/dpkg/status", "");
  const std::string dpkg = "PATH=/usr/sbin:/usr/bin:/sbin:/bin dpkg --root=" + sys + " --force-not-root ";
  const Output in = run(dpkg + "--force-depends -i " + Package + "/braxel-data.deb " + Package + "/braxel.deb " +
                        Package + "/braxel-tools.deb");
  ASSERT_EQ(in.status, 0) << in.out << in.err;

  // The menu entry's command, found where PATH finds the game's commands.
  const std::string entry = read_file_bytes(sys + "/usr/share/applications/org.braxel.braxel.desktop");
  const size_t at = entry.find("\nExec=");
  ASSERT_NE(at, std::string::npos);
  const std::string command = entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
  ASSERT_TRUE(fs::exists(sys + "/usr/games/" + command)) << command;
  const std::string home = path() + "/home";
  fs::create_directories(home);
  GameWindow win = {};
  ASSERT_NO_FATAL_FAILURE(start_until_shown(sys + "/usr/games/" + command, session(home, {"BRAXEL_SCALE=1"}),
                                            {}, "", "BRAXEL-SDL", 1, title_picture_shows, &win));
  ASSERT_NO_FATAL_FAILURE(close_and_wait("BRAXEL-SDL"));
  expect_data_folder(home + "/.local/share/braxel", sys + "/usr");

  const Output out = run(dpkg + "--purge braxel braxel-tools braxel-data");
  ASSERT_EQ(out.status, 0) << out.out << out.err;
  std::vector<std::string> left;
  if (fs::exists(sys + "/usr"))
    for (const auto& e : fs::recursive_directory_iterator(sys + "/usr"))
      if (!e.is_directory())
        left.push_back(e.path().string());
  EXPECT_EQ(left, std::vector<std::string>{});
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
