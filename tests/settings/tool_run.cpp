/*
 * Starts braxelsetting as a child process and collects everything it prints into a ToolRun.
 * Standard input is always a pipe; standard output is a pipe or a raw pseudo-terminal. run_tool
 * and run_tool_on_terminal both go through run, which forks, execs the tool, then feeds input and
 * drains output in one poll loop until the output ends or the timeout fires. sjis turns expected
 * UTF-8 text into CP932 bytes with iconv, so a test can compare it against pipe output.
 */
#include "tool_run.h"

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

const int TimeoutMs = 20000;

// Feeds input and drains output at the same time, so neither side can block
// the other; gives up (and kills the tool) after TimeoutMs without progress.
ToolRun run(const std::string& input, bool terminal, const char* locale) {
  ToolRun result;
  // With SIGPIPE ignored, a write to a tool that has already exited fails with EPIPE instead of
  // killing the test process; the loop then closes the input.
  signal(SIGPIPE, SIG_IGN);
  int in_pipe[2];
  int out_fd = -1;
  int child_out = -1;
  if (pipe(in_pipe) != 0)
    return result;
  if (terminal) {
    struct termios tio;
    // Raw mode keeps the terminal from translating newlines, so "\r\n" reaches out exactly as the
    // tool wrote it.
    cfmakeraw(&tio);
    if (openpty(&out_fd, &child_out, nullptr, &tio, nullptr) != 0)
      return result;
  } else {
    int out_pipe[2];
    if (pipe(out_pipe) != 0)
      return result;
    out_fd = out_pipe[0];
    child_out = out_pipe[1];
  }
  const pid_t pid = fork();
  // The child moves its pipe and terminal ends onto standard input and output and closes the
  // originals, so the parent alone holds the input's write end and closing it gives the tool end
  // of file.
  if (pid == 0) {
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(child_out, STDOUT_FILENO);
    close(in_pipe[0]);
    close(in_pipe[1]);
    close(child_out);
    close(out_fd);
    if (locale != nullptr) {
      setenv("LC_ALL", locale, 1);
      setenv("LANG", locale, 1);
    }
    execl(BRAXELSETTING_PATH, BRAXELSETTING_PATH, static_cast<char*>(nullptr));
    // Reached only when execl fails, so 127 becomes the exit code the test sees.
    _exit(127);
  }
  close(in_pipe[0]);
  // Until the parent closes its copy of the child's output end, reads on out_fd would never report
  // end of output.
  close(child_out);
  int in_fd = in_pipe[1];
  // Non-blocking, so a large write returns partly done instead of stalling while the tool's output
  // fills up.
  fcntl(in_fd, F_SETFL, O_NONBLOCK);
  size_t written = 0;
  // With no input, the pipe is closed at once and the tool reads end of file immediately.
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  while (out_fd >= 0) {
    struct pollfd fds[2] = {{out_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
    // Once the input is closed, only out_fd is polled.
    const int ready = poll(fds, in_fd >= 0 ? 2 : 1, TimeoutMs);
    if (ready == 0) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    if (ready < 0 && errno != EINTR)
      break;
    if (fds[0].revents != 0) {
      char buf[4096];
      const ssize_t n = read(out_fd, buf, sizeof buf);
      if (n > 0) {
        result.out.append(buf, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {  // a terminal reports its end with EIO
        close(out_fd);
        out_fd = -1;
      }
    }
    if (in_fd >= 0 && fds[1].revents != 0) {
      const ssize_t n = write(in_fd, input.data() + written, input.size() - written);
      if (n > 0)
        written += static_cast<size_t>(n);
      // Partial writes advance written; for example, 16 bytes sent as 10 and then 6 close the pipe
      // after the second write.
      if ((n < 0 && errno != EAGAIN) || written == input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
  }
  if (in_fd >= 0)
    close(in_fd);
  if (out_fd >= 0)
    close(out_fd);
  int status = 0;
  // exit_code stays -1 after a signal or a timeout.
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && !result.timed_out)
    result.exit_code = WEXITSTATUS(status);
  return result;
}

}  // namespace

ToolRun run_tool(const std::string& input) { return run(input, false, nullptr); }

ToolRun run_tool_on_terminal(const std::string& input, const char* locale) {
  return run(input, true, locale);
}

std::string sjis(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1))
    abort();
  // The UTF-8 input is never shorter than its CP932 form, so this buffer leaves room to spare.
  std::string out(utf8.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  char* o = &out[0];
  size_t out_left = out.size();
  if (iconv(cd, &in, &in_left, &o, &out_left) == static_cast<size_t>(-1))
    abort();
  out.resize(out.size() - out_left);
  iconv_close(cd);
  return out;
}
