#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and runs every test in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
