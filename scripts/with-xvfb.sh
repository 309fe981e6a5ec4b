#!/usr/bin/env bash
# Runs a command against a private Xvfb server (24-bit, Mesa software GL) with
# SDL's dummy audio driver, then stops the server. Exit code is the command's.
# The screen is 1024x768x24, or BRAXEL_XVFB_SCREEN (WIDTHxHEIGHTxDEPTH).
set -u
if [ $# -eq 0 ]; then
  echo "usage: $0 command [args...]" >&2
  exit 2
fi
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/display"
# -displayfd lets the server pick a free display number and tell us which;
# -noreset keeps it from resetting (and turning clients away) each time its
# last client leaves.
Xvfb -displayfd 3 -noreset -screen 0 "${BRAXEL_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
if ! read -r -t 20 number <"$fifo_dir/display"; then
  echo "with-xvfb: Xvfb did not start" >&2
  exit 2
fi
export DISPLAY=":$number"
# Under load the server can take a moment to answer its first clients.
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
"$@"
