#!/usr/bin/env bash
# Runs the checks of .clang-tidy, three files at a time. An argument is a pattern for the files:
# tools/tidy.sh features/lives
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# Of the build, the checks need only the compile commands and the headers that it makes.
cmake --preset release >/dev/null
cmake --build --preset release --target boltara_precompiled boltara_schema_headers
run-clang-tidy-19 -quiet -j 3 -p build/release "$PWD/(src|tests|tools)/.*${1:-}"
