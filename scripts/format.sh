#!/usr/bin/env bash
# Formats every C++ file in place with clang-format (.clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/format-files.sh
zv_format_files | xargs -0 -r clang-format -i
