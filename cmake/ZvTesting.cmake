# Tests: every test has a time limit well above the slowest suite, so a hang fails the run instead
# of eating the CI budget, and runs under the offscreen platform (plus the sanitizer options in a
# sanitizer build).
set(ZV_TEST_TIMEOUT 300 CACHE STRING "Seconds after which CTest stops a test")
# Also the default for a test registered with a plain add_test().
set(DART_TESTING_TIMEOUT ${ZV_TEST_TIMEOUT})
include(CTest)

# zv_register_test(<name> <command> [args...]): a CTest test with the project's limit and environment.
function(zv_register_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set(environment QT_QPA_PLATFORM=offscreen ${ZV_SANITIZER_ENV})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ZV_TEST_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# zv_add_qtest(<source> LIBS <libs...>): one QtTest executable per source, registered with CTest.
function(zv_add_qtest source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE ZV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                             ZV_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  zv_warnings(${name})
  zv_register_test(${name} ${name})
endfunction()
