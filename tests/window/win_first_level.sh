#!/usr/bin/env bash
# Wins level 1 in the real window with real pointer events. That level cannot be lost, so it is
# enough to click all over the model and to keep turning it.
set -euo pipefail

data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --data "$data" --size 270x585 &
game=$!
trap 'kill $game 2>/dev/null; wait; rm -rf "$data"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Boltara 3D")

point() { xdotool mousemove --window "$window" "$@"; }

click_all_over() {
  local steps=() x y
  for y in $(seq 130 16 350); do
    for x in $(seq 55 16 215); do
      steps+=(mousemove --window "$window" "$x" "$y" click --delay 40 1)
    done
  done
  xdotool "${steps[@]}"
}

turn() {
  point 60 380 mousedown 1
  for x in $(seq 75 15 180); do point "$x" 380 sleep 0.05; done
  xdotool mouseup 1 sleep 0.5
}

while ((SECONDS < 400)); do
  click_all_over
  kill -0 $game
  grep -qs '"_win"' "$data/journal.jsonl" && exit 0
  turn
done
echo "Level 1 was not won" >&2
exit 1
