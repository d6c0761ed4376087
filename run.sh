#!/usr/bin/env bash
# Installs what is missing, builds, and starts Звездослов.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
if [ -x build/bin/zvezdoslov ]; then
  exec build/bin/zvezdoslov "$@"
fi
exec build/bin/zvezdoslov-cli --help
