# Sourced by check-format.sh and format.sh: the C++ files clang-format looks after, NUL-separated.
zv_format_files() {
  find src tests tools bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z
}
