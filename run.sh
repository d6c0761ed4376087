#!/usr/bin/env bash
# Installs what is missing, builds the program and its data tree (not the tests or benchmarks: those
# are ./test.sh's), then starts Звездослов.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
echo "Сборка программы…"
if ! scripts/build.sh zvezdoslov datatree; then
  echo "Программа не собралась (ошибки выше); запуск отменён." >&2
  exit 1
fi
exec build/bin/zvezdoslov "$@"
