# zv_add_qtest(<source> LIBS <libs...>): one QtTest executable per source, registered with CTest
# and run under the offscreen platform.
function(zv_add_qtest source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE ZV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                             ZV_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  zv_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
