#!/usr/bin/env bash
# Builds the release preset (every target), runs each benchmark briefly so a broken one fails
# here, then installs the framework into a temporary prefix and builds and runs the example game
# against the installed package, as another project would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

# The rendering benchmarks open a window: give them a virtual display when there is none.
display=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display=(xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1)
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for bench in build/release/bench/bench_*; do
  name=$(basename "$bench")
  if ! "${display[@]}" "$bench" --benchmark_min_time=0.01 >"$logs/$name.log" 2>&1; then
    cat "$logs/$name.log"
    echo "benchmark $name failed" >&2
    exit 1
  fi
  echo "benchmark $name ran"
done

prefix="$logs/prefix"
cmake --install build/release --prefix "$prefix" >/dev/null
cmake -S examples/hello-game -B "$logs/hello-game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$logs/hello-game"
"$logs/hello-game/hello-game"
echo "the example game built and ran against the installed package"
