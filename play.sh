#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

source "$root/tools/packages.sh"
install_missing_packages

(
  cd "$root"
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target boltara boltara-drive
)
exec "$root/build/release/boltara" "$@"
