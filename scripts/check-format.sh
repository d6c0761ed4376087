#!/usr/bin/env bash
# Fails, naming the files, when a C++ file differs from what clang-format (.clang-format) makes of it.
# scripts/format.sh fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/format-files.sh
unformatted=()
while IFS= read -r -d '' file; do
  if ! clang-format --dry-run -Werror "$file" 2>/dev/null; then
    unformatted+=("$file")
  fi
done < <(zv_format_files)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Не по .clang-format (${#unformatted[@]}; scripts/format.sh исправит):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "Формат кода в порядке."
