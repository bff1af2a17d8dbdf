include(CTest)

# The command that runs a test program under an X display (scripts/with-display.sh): a display of
# the test's own from the X servers scripts/test.sh starts, else a virtual X server per test.
set(TESSARO_WITH_DISPLAY ${PROJECT_SOURCE_DIR}/scripts/with-display.sh)

# tessaro_add_tests(<name> SOURCES ... LIBS ... [SINGLE_THREADED] [RUN_WITH <command...>]): one
# GoogleTest executable per library, each of its test suites a CTest test <name>.<suite> labelled
# <name> (ctest -L <name>), which runs the suite's tests in one process. RUN_WITH wraps the listing
# and every test (for instance ${TESSARO_WITH_DISPLAY} for tests that need a display). SINGLE_THREADED says that no test of the program starts a thread that
# runs our code: ThreadSanitizer builds leave such programs out (the global property
# TESSARO_SINGLE_THREADED_TESTS lists them, and the configure step of such a build prints them).
function(tessaro_add_tests name)
  cmake_parse_arguments(ARG "SINGLE_THREADED" "" "SOURCES;LIBS;RUN_WITH" ${ARGN})
  if(ARG_SINGLE_THREADED)
    set_property(GLOBAL APPEND PROPERTY TESSARO_SINGLE_THREADED_TESTS ${name})
    if(TESSARO_SANITIZE MATCHES "thread")
      return()
    endif()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TESSARO_TEST_TARGETS ${name})
  set(properties LABELS ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                 ENVIRONMENT "TESSARO_DATA_DIR=${PROJECT_SOURCE_DIR}/resources")
  if(TESSARO_WITH_DISPLAY IN_LIST ARG_RUN_WITH)
    list(APPEND properties RESOURCE_GROUPS display:1)
  endif()
  # ThreadSanitizer's memory layout needs address-space randomisation off on some kernels.
  if(TESSARO_SANITIZE MATCHES "thread")
    list(PREPEND ARG_RUN_WITH setarch ${CMAKE_SYSTEM_PROCESSOR} -R)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  # Not position-independent: a PIE carries a dynamic relocation for every pointer in the
  # sanitizers' static data (millions of them), which nearly doubles its size and the time every
  # test process takes to start. ThreadSanitizer keeps the compiler's default.
  if(NOT TESSARO_SANITIZE MATCHES "thread")
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  target_compile_definitions(${name} PRIVATE
    TESSARO_TEST_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
  # After each link: one CTest test per test suite (cmake/DiscoverSuites.cmake).
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${ctest_file}
    COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
            -D "TEST_TARGET=${name}"
            -D "TEST_EXECUTOR=${ARG_RUN_WITH}"
            -D "TEST_PROPERTIES=${properties}"
            -D "CTEST_FILE=${ctest_file}"
            -D "REPORT_DIR=${PROJECT_BINARY_DIR}/test-reports"
            -P ${PROJECT_SOURCE_DIR}/cmake/DiscoverSuites.cmake
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [==[${ctest_file}]==])\n"
    "  include([==[${ctest_file}]==])\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
