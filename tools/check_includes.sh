#!/usr/bin/env bash
# Refuses an include that goes the wrong way. A module under src/ may include its own headers and
# those of the modules that it USES, directly or through others; and USES may point only at earlier
# layers or, from a feature, at other features, never in a circle.
set -euo pipefail
cd "$(dirname "$0")/.."

LAYERS=(engine platform framework contracts ui board ostra features devtools app)

declare -A folder uses rank
for i in "${!LAYERS[@]}"; do rank[${LAYERS[i]}]=$i; done
for list in src/*/CMakeLists.txt src/features/*/CMakeLists.txt; do
  [[ $list != src/app/* ]] || continue # It may use everything.
  call=$(tr '\n' ' ' <"$list" | grep -o 'boltara_module([^)]*)')
  name=$(sed -E 's/boltara_module\( *([a-z_0-9]+).*/\1/' <<<"$call")
  folder[$name]=$(dirname "${list#src/}")
  uses[$name]=$(sed -nE 's/LIBRARIES.*//; s/\)//; s/.*USES//p' <<<"$call")
done

status=0
complain() { echo "$*" >&2; status=1; }

declare -A reached
reach() {
  local used
  for used in ${uses[$1]}; do
    [[ -v reached[$used] ]] || { reached[$used]=1; reach "$used"; }
  done
}

for name in "${!folder[@]}"; do
  reached=()
  reach "$name"
  [[ ! -v reached[$name] ]] || complain "src/${folder[$name]} uses itself in a circle"

  allowed=${folder[$name]}
  for used in "${!reached[@]}"; do
    ((${rank[${folder[$used]%%/*}]} <= ${rank[${folder[$name]%%/*}]})) ||
      complain "src/${folder[$name]} may not use $used, which is a later layer"
    allowed+="|${folder[$used]}"
  done
  if grep -rn '^#include "' "src/${folder[$name]}" | grep -vE "#include \"($allowed|generated)/|\"version.h" >&2; then
    complain "src/${folder[$name]} does not use the modules of the includes above"
  fi
done
exit $status
