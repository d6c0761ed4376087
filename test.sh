#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the sanitizer build
# (ASan+UBSan, build-asan/) and runs the whole suite again there; last, checks the code's format.
#   ZV_SKIP_SANITIZE=1 ./test.sh   leaves out the sanitizer build and run
#   ZV_SKIP_FORMAT=1 ./test.sh     leaves out the format check
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

echo "== Сборка"
scripts/build.sh
echo "== Тесты"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j 2

if [ "${ZV_SKIP_SANITIZE:-0}" = 1 ]; then
  echo "== Сборка с ASan+UBSan пропущена (ZV_SKIP_SANITIZE=1)"
else
  echo "== Сборка с ASan+UBSan"
  scripts/build-asan.sh
  echo "== Тесты под ASan+UBSan"
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j 2
fi

if [ "${ZV_SKIP_FORMAT:-0}" = 1 ]; then
  echo "== Проверка формата пропущена (ZV_SKIP_FORMAT=1)"
else
  echo "== Проверка формата"
  scripts/check-format.sh
fi
