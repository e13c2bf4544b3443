#!/usr/bin/env bash
# Installs what is missing, checks format and include direction, then builds and tests the release
# and the sanitize preset. Arguments go to CTest: ./test.sh -R board
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

source tools/packages.sh
install_missing_packages

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 64 -P "$(nproc)" clang-format-19 --dry-run --Werror
tools/check_includes.sh

for preset in release sanitize; do
  cmake --preset $preset
  cmake --build --preset $preset
  # The tests run side by side, so each keeps the software rasteriser to two threads.
  LP_NUM_THREADS=2 ctest --preset $preset --parallel "$(nproc)" "$@"
done
