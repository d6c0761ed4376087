#!/usr/bin/env bash
# Configures (once) and builds the project in build/: the given targets, or everything.
#   scripts/build.sh                        # programs, data tree, tests, benchmarks
#   scripts/build.sh zvezdoslov datatree    # only the program and its data
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
