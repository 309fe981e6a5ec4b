#!/usr/bin/env bash
# Makes the pictures of docs/screenshots/ from the real game: builds it, then
# plays the built game under a private Xvfb from a fresh data folder, with
# key presses sent through XTest (xdotool), and captures its window
# (ImageMagick's import):
#   title.png    the title screen
#   stage.png    the first stage in play, the shot button held
#   boss.png     the first stage's boss, the mothership with its satellites
#   ranking.png  the ranking, with the score of that game at the top
# The game is played with automatic frame skipping and 30 coins (a player's
# file after some games), so that a player who only holds the shot button
# reaches the boss. The moments are seconds after the game's start; when a
# picture misses its moment (a much slower or faster machine), set it:
#   SHOT_STAGE=25 SHOT_BOSS=175 SHOT_TITLE=15
# The ranking is taken once its page stands still. Look at the pictures
# before committing them.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
case "$build" in /*) ;; *) build=$repo/$build ;; esac
out=$repo/docs/screenshots

if [ "${1:-}" != --on-xvfb ]; then
  "$repo/scripts/install-deps.sh" "$repo/scripts/packages/extra/screenshots.txt"
  cmake -S "$repo" -B "$build"
  cmake --build "$build" -j"$(nproc)"
  mkdir -p "$out"
  exec "$repo/scripts/with-xvfb.sh" "$0" --on-xvfb
fi

play=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$play"' EXIT
export BRAXEL_PLAY_DIR=$play BRAXEL_SCALE=1

# Starts the game and waits for its window; the pointer rests on it so that
# the keys go there.
start_game() {
  "$build/braxel-launch" "$build/braxel_window" "$build/resources" >>"$play/game.log" 2>&1 &
  game=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --name '^BRAXEL-SDL$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "screenshots: the game's window did not open" >&2; cat "$play/game.log" >&2; exit 1; }
  xdotool mousemove --window "$window" 320 240
  started=$(date +%s%N)
}

# Ends the game as the window's close button does; it saves braxel.pref.
stop_game() {
  kill -TERM "$game"
  wait "$game" || true
  game=
}

# Waits until the game has run for the given seconds.
until_second() {
  while [ $(( ($(date +%s%N) - started) / 1000000000 )) -lt "$1" ]; do
    sleep 0.1
  done
}

shot() {
  until_second "$2"
  import -window "$window" "$out/$1.png"
  echo "docs/screenshots/$1.png at ${2}s"
}

# The ranking page is the one picture of the attract sequence after its first
# seconds that stands still for more than a second (the HUD's frame rate at
# the bottom aside): it is taken then.
shot_when_still() {
  until_second "$2"
  local same=0 tries=0
  import -window "$window" -crop 640x400+0+0 +repage "$play/before.png"
  while [ "$same" -lt 3 ]; do
    sleep 0.5
    import -window "$window" -crop 640x400+0+0 +repage "$play/now.png"
    if [ "$(compare -metric AE "$play/before.png" "$play/now.png" null: 2>&1)" = 0 ]; then
      same=$((same + 1))
    else
      same=0
    fi
    mv "$play/now.png" "$play/before.png"
    tries=$((tries + 1))
    if [ "$tries" -gt 120 ]; then
      echo "screenshots: the $1 page never stood still" >&2
      exit 1
    fi
  done
  import -window "$window" "$out/$1.png"
  echo "docs/screenshots/$1.png when it stood still"
}

press() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
  sleep 0.5
}

# A 32-bit little-endian word into braxel.pref at the offset.
poke() {
  printf "\\$(printf %o $(($2 & 255)))\\$(printf %o $((($2 >> 8) & 255)))\\000\\000" |
    dd of="$play/braxel.pref" bs=1 seek=$(($1)) conv=notrunc status=none
}

# The first start makes braxel.pref; the settings program turns on automatic
# frame skipping (music on, no smoothing, detail x4, frame skip automatic,
# confirmed, keys unchanged); then 30 coins with their check word (the
# ranking is still empty).
start_game
sleep 2
stop_game
printf '1\n0\n2\n0\n1\n0\n' | "$build/braxel-launch" "$build/braxelsetting" >/dev/null
poke 0x620 30
poke 0x78C 30

# A game: START twice (title screen, then the game), the shot button held;
# after the boss, Right held as well answers "No" at the next continue
# question, and the game ends in the ranking.
start_game
sleep 4
press space
press space
xdotool keydown z
shot stage "${SHOT_STAGE:-25}"
shot boss "${SHOT_BOSS:-175}"
xdotool keydown Right
sleep 60
xdotool keyup Right keyup z
stop_game
best=$(od -A n -t d4 -j $((0x624)) -N 4 "$play/braxel.pref" | tr -d ' ')
if [ "$best" -le 0 ]; then
  echo "screenshots: the game did not reach the ranking; the ranking picture would be empty" >&2
  exit 1
fi

# The attract sequence: the title screen, then after the demonstration the
# ranking with that game's score.
start_game
shot title "${SHOT_TITLE:-15}"
shot_when_still ranking 30
stop_game
