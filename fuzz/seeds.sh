#!/usr/bin/env bash
# Writes the seed corpora fuzz/corpus/<name>/ from the shipped files: the
# stage sources, the timetable the stage compiler makes of them, the
# preferences a new player gets, and a few answer sets of the settings
# dialogue. Run it again when the shipped files change:
#   fuzz/seeds.sh STAGEC
# where STAGEC is a built braxel_stagec (build/tools/stagegen/braxel_stagec).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
stagec=${1:?usage: fuzz/seeds.sh path/to/braxel_stagec}
corpus=$repo/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Little-endian 32-bit words, as braxel.pref holds them.
words() {
  local v
  for v in "$@"; do
    v=$((v & 0xffffffff))
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24)))"
  done
}
zeros() { head -c "$1" /dev/zero; }

for name in prefs settings stagec stagedump timetable; do
  rm -rf "${corpus:?}/$name"
  mkdir -p "$corpus/$name"
done

# prefs: the record of a new player after the first exit (default keys and
# options, one coin), one with a ranking, one cut short, one with bytes past
# the record.
new_record() {
  words 273 276 275 274 122 120 304 32
  zeros 1504
  words 1 3 2 0
  zeros 16
  words 1          # coin_count
  zeros 40         # scores
  zeros 288        # dates
  zeros 32
  words 1          # check_word: coins ^ scores[0] ^ scores[9]
  zeros 600
}
new_record > "$corpus/prefs/new.pref"
{
  words 105 106 108 107 306 308 304 32
  zeros 1504
  words 0 4 7 1
  zeros 16
  words 12
  words 98000 75000 50000 20000 10000 5000 1000 500 120 0
  for d in 24/01/02 24/01/03 24/02/10 24/03/01 24/03/02 24/04/05 24/05/06 24/06/07 24/06/08; do
    printf '%s' "$d"; zeros $((32 - ${#d}))
  done
  zeros 32
  words $((12 ^ 98000))
  zeros 600
} > "$corpus/prefs/ranked.pref"
head -c 100 "$corpus/prefs/new.pref" > "$corpus/prefs/short.pref"
{ cat "$corpus/prefs/new.pref"; printf 'bytes past the record'; } > "$corpus/prefs/long.pref"

# settings: the four option words of a new file, then what a player types.
answers() { { words 1 3 2 0; printf "$2"; } > "$corpus/settings/$1"; }
answers confirm '1\n0\n2\n1\n1\n0\n'
answers again_and_keys '0\n1\n3\n6\n0\n1\n0\n2\n1\n1\n1\n5\n3\n'
answers refused_lines 'x\n\n 1\n9\n1\n12\n0\n7\n2\n4\n3\n1\n1\n4\n0\n'
answers ends_early '1\n0\n'
{ words 7 -1 0 99; printf '1\n1\n0\n0\n1\n0\n'; } > "$corpus/settings/odd_values"

# stagec: the shortest and the longest shipped stage, one file of two
# stages, and numbers written every way the reader takes them.
cp "$repo/stages/stage6.stg" "$repo/stages/stage3.stg" "$corpus/stagec/"
{ cat "$repo/stages/stage7.stg"; printf 'stage 4\n'; cat "$repo/stages/stage4.stg"; } > "$corpus/stagec/two_stages.stg"
printf 'stage 2\n0x10 Spawner look=Swooper param1=Manta start_age=-0x7f pos=1e3,-0.5,0x7ff8000000000123\n  vel=-0,1e-300,inf interval=16 lifetime=48\n65000 TallFigure start_age=1 pos=320,100,4800 aux=320,240,240\n' \
  > "$corpus/stagec/numbers.stg"

# stagedump and timetable: the timetable the stage compiler makes.
ASAN_OPTIONS=detect_leaks=0 "$stagec" --data "$work/stgseq.data" "$repo/stages" > /dev/null
# stagedump: the whole file is long for a fuzzer; stage 0's used records
# (the rest is read as zeros), and stage 0 to stage 1's first records.
head -c 5500 "$work/stgseq.data" > "$corpus/stagedump/stage0"
head -c 12000 "$work/stgseq.data" > "$corpus/stagedump/stage0_and_1"
# timetable: each stage's used records, after the byte that picks the stage
# and the player (never, demo, hunter by turns) and the difficulty the stage
# starts at (two per stage, in tenths).
used=(55 58 60 77 15 22 12 9)
players=(0 3 7)
for s in 0 1 2 3 4 5 6 7; do
  {
    printf "$(printf '\\%03o\\%03o' $((s | players[s % 3] << 3)) $((20 * s)))"
    dd if="$work/stgseq.data" bs=100 skip=$((s * 100)) count="${used[s]}" status=none
  } > "$corpus/timetable/stage$s"
done
du -sh "$corpus"
