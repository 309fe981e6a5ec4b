#!/usr/bin/env bash
# Runs one test case of a program that needs X against the Xvfb its CTest
# fixture started (BRAXEL_XVFB_STATE names the fixture's state file), with
# SDL's dummy audio driver and Mesa's software OpenGL. Without the variable
# (listing the tests at build time) the program runs as it is.
if [ -n "${BRAXEL_XVFB_STATE:-}" ]; then
  if ! read -r number _ <"$BRAXEL_XVFB_STATE"; then
    echo "on-xvfb: no X server recorded in $BRAXEL_XVFB_STATE" >&2
    exit 2
  fi
  export DISPLAY=":$number"
fi
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
exec "$@"
