include(CTest)
include(GoogleTest)

# tessaro_add_tests(<name> SOURCES ... LIBS ... [RUN_WITH <command...>]): one GoogleTest
# executable per library, its tests registered with CTest and labelled <name> (ctest -L <name>).
# RUN_WITH wraps the discovery and every test (for instance xvfb-run for tests that need a display).
function(tessaro_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;RUN_WITH" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # ThreadSanitizer's memory layout needs address-space randomisation off on some kernels.
  if(TESSARO_SANITIZE MATCHES "thread")
    list(PREPEND ARG_RUN_WITH setarch ${CMAKE_SYSTEM_PROCESSOR} -R)
  endif()
  if(ARG_RUN_WITH)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${ARG_RUN_WITH})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TESSARO_TEST_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
  # NO_PRETTY_VALUES keeps parameter dumps (with addresses) out of the test names.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "TESSARO_DATA_DIR=${PROJECT_SOURCE_DIR}/resources" LABELS ${name})
endfunction()
