# AddressSanitizer + UndefinedBehaviorSanitizer build, with gcc or clang:
#   cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_SANITIZE=ON -DZV_BENCHMARKS=OFF
# Everything the build compiles is instrumented. The first fault stops the process with a stack trace,
# and ZV_SANITIZER_ENV holds the run-time options every test (and the data-tree generator) runs with.
set(ZV_SANITIZER_ENV "")
if(NOT ZV_SANITIZE)
  return()
endif()
if(ZV_FUZZ)
  message(FATAL_ERROR "ZV_SANITIZE and ZV_FUZZ exclude each other: fuzzing builds are sanitized already")
endif()

# -O1 keeps the run fast enough for the whole suite while the stacks stay readable.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g)
add_link_options(-fsanitize=address,undefined)

set(ZV_SANITIZER_ENV
  "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0")

# Programs run by the build itself (the data-tree generator) get the same options.
list(JOIN ZV_SANITIZER_ENV " " _zv_sanitizer_env_words)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env ${_zv_sanitizer_env_words}")
