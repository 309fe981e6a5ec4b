/*
 * Runs a test body in a forked child whose standard output and error go through two pipes, and
 * returns both texts with the child's exit code. When the tests run as root, the child first hands
 * the folder and everything under it to user 65534 and becomes that user. The parent reads
 * standard output to its end, then standard error, then waits for the child.
 */
#include "player_run.h"

#include "child_exit.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

std::string read_all(int fd) {
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0)
    text.append(buf, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

ChildRun run_as_player(const std::string& dir, const std::function<int()>& body) {
  const uid_t player = 65534;
  // Flushing before the fork keeps text still buffered in the parent from being printed a second
  // time by the child.
  fflush(stdout);
  fflush(stderr);
  int out_fds[2];
  int err_fds[2];
  if (pipe(out_fds) != 0 || pipe(err_fds) != 0)
    return {"pipe failed", "", -1};
  const pid_t child = fork();
  if (child == 0) {
    dup2(out_fds[1], 1);
    dup2(err_fds[1], 2);
    close(out_fds[0]);
    close(err_fds[0]);
    if (geteuid() == 0) {
      if (lchown(dir.c_str(), player, player) != 0)
        _exit(120);
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        (void)!lchown(entry.path().c_str(), player, player);
      // Supplementary groups and the group are dropped before the user id, since after setuid the
      // child no longer has the right to change them.
      if (setgroups(0, nullptr) != 0 || setgid(player) != 0 || setuid(player) != 0)
        _exit(121);
    }
    const int result = body();
    fflush(stdout);
    fflush(stderr);
    child_exit(result);
  }
  close(out_fds[1]);
  close(err_fds[1]);
  // Both outputs are short: the child never fills the second pipe while
  // the first is read.
  ChildRun run = {read_all(out_fds[0]), read_all(err_fds[0]), -1};
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal keeps result -1.
  if (WIFEXITED(status))
    run.result = WEXITSTATUS(status);
  return run;
}
