#!/usr/bin/env bash
# Times the real program from its start to its first picture in a window, on a new install each
# time, and prints each start and the median in milliseconds. Run it under a display, for example
#   xvfb-run -s '-screen 0 1280x2400x24' tests/window/start_to_first_picture.sh build/release/boltara
# Wall-clock figures: take them on a quiet machine.
set -euo pipefail
program=$(readlink -f "$1")
starts=${2:-9}

times=()
for ((i = 0; i < starts; i++)); do
  data=$(mktemp -d)
  pipe=$(mktemp -d)
  mkfifo "$pipe/out"
  begun=$(date +%s%N)
  # Started by itself so that it is stopped by its own process id and no other program's.
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} timeout 60 "$program" --data "$data" --size 540x1170 \
    >"$pipe/out" 2>&1 &
  game=$!
  while IFS= read -r line; do
    if [[ $line == *"The first picture is on the screen"* ]]; then
      times+=($((($(date +%s%N) - begun) / 1000000)))
      break
    fi
  done <"$pipe/out"
  kill "$game" 2>/dev/null || true
  wait "$game" || true
  rm -rf "$data" "$pipe"
done
printf '%s\n' "${times[@]}"
echo "median: $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((${#times[@]} + 1) / 2))p") ms"
