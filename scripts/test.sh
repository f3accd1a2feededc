#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build and runs every test in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
# The window and screenshot tests need a display: without one, give them a virtual one with
# the software GL renderer (they skip themselves when no display can be opened at all).
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 ctest --preset asan
else
  ctest --preset asan
fi
