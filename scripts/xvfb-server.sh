#!/usr/bin/env bash
# The X server that the test cases of one test program share, as a CTest
# fixture: "start STATE" starts a private Xvfb (24-bit, no resets) and writes
# its display number and pid into the file STATE; "stop STATE" ends it.
# The screen is 1024x768x24, or BRAXEL_XVFB_SCREEN (WIDTHxHEIGHTxDEPTH).
# The server also ends by itself when the process that started this script
# (ctest) is gone, so an interrupted run leaves no server behind.
set -u
if [ $# -ne 2 ] || { [ "$1" != start ] && [ "$1" != stop ]; }; then
  echo "usage: $0 start|stop state-file" >&2
  exit 2
fi
state=$2

stop_server() {
  local number pid
  # Only a server this script started: the pid of a server that has gone may
  # since belong to another process.
  if [ -f "$state" ] && read -r number pid <"$state" &&
     [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
    kill "$pid" 2>/dev/null
  fi
  rm -f "$state"
}

if [ "$1" = stop ]; then
  stop_server
  exit 0
fi

stop_server
mkdir -p "$(dirname "$state")"
fifo_dir=$(mktemp -d)
trap 'rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
owner=$PPID
# -displayfd lets the server pick a free display number and tell us which;
# -noreset keeps it from resetting (and turning clients away) each time its
# last client leaves, as it does between test cases.
(
  Xvfb -displayfd 3 -noreset -screen 0 "${BRAXEL_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$fifo_dir/display" &
  server=$!
  echo "$server" >"$fifo_dir/pid"
  while kill -0 "$owner" 2>/dev/null && kill -0 "$server" 2>/dev/null; do
    sleep 1
  done
  if kill "$server" 2>/dev/null; then
    rm -f "$state"  # ended here: the run that started it is gone
  fi
) </dev/null >/dev/null 2>&1 &
if ! read -r -t 20 number <"$fifo_dir/display"; then
  echo "xvfb-server: Xvfb did not start" >&2
  exit 2
fi
for _ in $(seq 1 100); do
  [ -s "$fifo_dir/pid" ] && break
  sleep 0.05
done
echo "$number $(cat "$fifo_dir/pid")" >"$state"
# Under load the server can take a moment to answer its first clients.
for _ in $(seq 1 100); do
  DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && exit 0
  sleep 0.05
done
echo "xvfb-server: Xvfb on :$number does not answer" >&2
exit 2
