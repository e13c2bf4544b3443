# The Debian 12 packages that building, running and testing the game need, for play.sh and test.sh.

PACKAGES=(
  clang-19 lld-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 libstdc++-12-dev
  cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev libbullet-dev libfreetype-dev libharfbuzz-dev fonts-mplus
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libboost1.81-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that the equivalents of these are installed: ${PACKAGES[*]}"
    return
  fi

  local missing=() package
  for package in "${PACKAGES[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
