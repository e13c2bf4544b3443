#!/usr/bin/env bash
# Runs the checks of .clang-tidy on a release build. An argument is a pattern for the files to check.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

cmake --preset release >/dev/null
cmake --build --preset release
run-clang-tidy-19 -quiet -p build/release "$PWD/(src|tests|tools)/.*${1:-}"
