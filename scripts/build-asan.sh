#!/usr/bin/env bash
# Configures (once) and builds the sanitizer build in build-asan/: everything but the benchmarks,
# instrumented with ASan and UBSan (see cmake/ZvSanitize.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON -DZV_BENCHMARKS=OFF
fi
cmake --build build-asan
