#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only those missing.
# Safe to run again: when everything is present it changes nothing and touches no network.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format python3 git
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev libstb-dev
  libopenal-dev libsndfile1-dev libicu-dev libtinygltf-dev
  fonts-dejavu-core libboost-dev
  libimgui-dev libsimdjson-dev python3-jsonschema
  xvfb xauth libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
