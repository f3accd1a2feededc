#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game.
# Extra arguments go to the game (for example --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target colour-toy
exec build/release/App/colour-toy "$@"
