#!/usr/bin/env bash
# The game as a web page.
#   scripts/web.sh              installs what is missing (Emscripten, chromium,
#                               the pinned node packages of web/), builds the
#                               desktop tree's timetable and resources and the
#                               page's sounds (WAV effects, MIDI tracks as Ogg),
#                               then the page into build-web/site/ (index.html
#                               and its files, for any static host)
#   scripts/web.sh serve [PORT] serves build-web/site/ on 127.0.0.1 (default 8000)
#   BUILD_DIR=dir               the desktop build folder (default: build)
#   WEB_BUILD_DIR=dir           the page's build folder (default: build-web)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
case "$build" in /*) ;; *) build=$repo/$build ;; esac
web_build=${WEB_BUILD_DIR:-$repo/build-web}
case "$web_build" in /*) ;; *) web_build=$repo/$web_build ;; esac
site=$web_build/site

if [ "${1:-}" = serve ]; then
  port=${2:-8000}
  if [ ! -f "$site/index.html" ]; then
    echo "web.sh: no page in $site; run scripts/web.sh first" >&2
    exit 1
  fi
  echo "Serving the page at http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi

lists=("$repo/scripts/packages/extra/web.txt")
# A node and npm of another origin may be installed; Debian's npm conflicts with it.
command -v npm > /dev/null || lists+=("$repo/scripts/packages/extra/npm.txt")
"$repo/scripts/install-deps.sh" "${lists[@]}"
if [ ! -d "$repo/web/node_modules/puppeteer-core" ]; then
  (cd "$repo/web" && npm ci --no-audit --no-fund)
fi

# The desktop tree gives the built-in timetable and the resources.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build"
fi
cmake --build "$build" -j"$(nproc)" --target stage_schedule
# The sounds the page plays in place of AIFF and MIDI, by the sound generator.
if ! grep -q '^BRAXEL_PAGE_AUDIO:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$repo" -B "$build" -DBRAXEL_PAGE_AUDIO=ON
fi
cmake --build "$build" -j"$(nproc)" --target page_audio
if [ ! -d "$build/resources" ] || [ ! -f "$build/resources/stgseq.data" ]; then
  cmake --build "$build" -j"$(nproc)"
fi

# Emscripten's linker step runs node tools that need Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$web_build/CMakeCache.txt" ]; then
  emcmake cmake -S "$repo/web" -B "$web_build" -DBRAXEL_DESKTOP_BUILD="$build"
fi
cmake --build "$web_build" -j"$(nproc)"
echo "The page is in $site; scripts/web.sh serve shows it."
