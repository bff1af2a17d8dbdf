# cmake -DTEST_EXECUTABLE=<program> -DTEST_TARGET=<name> -DCTEST_FILE=<file> -DREPORT_DIR=<folder>
#       [-DTEST_EXECUTOR=<command;...>] [-DTEST_PROPERTIES=<name;value;...>]
#       [-DSKIPPED_SUITES=<suite>;...] -P DiscoverSuites.cmake
# (run after each link of the program, from tessaro_add_tests)
# Lists the GoogleTest program's tests and writes CTEST_FILE: one CTest test per test suite,
# named <name>.<suite>, which runs the suite's enabled tests in one process and writes its
# results to REPORT_DIR/<name>.<suite>.json. Its time limit grows with the suite's size. It has no
# COST: CTest takes a test's timings from its cost data (scripts/test-costs.txt in a fresh build
# folder, run_tests in scripts/env.sh) only for a test without one. The suites of SKIPPED_SUITES
# get no test.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${TEST_EXECUTOR} ${TEST_EXECUTABLE} --gtest_list_tests
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${output}${errors}")
endif()

# "Suite." lines (typed suites add "  # TypeParam = ..."), then "  Case" lines, each perhaps with
# "  # GetParam() = ...".
set(suites)
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  ([^ #]+)" AND suite)
    set(case ${CMAKE_MATCH_1})
    if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT case MATCHES "^DISABLED_" AND NOT suite IN_LIST SKIPPED_SUITES)
      if(NOT suite IN_LIST suites)
        list(APPEND suites ${suite})
        set(count_${suite} 0)
      endif()
      math(EXPR count_${suite} "${count_${suite}} + 1")
    endif()
  endif()
endforeach()

set(script "")
foreach(suite IN LISTS suites)
  set(name "${TEST_TARGET}.${suite}")
  string(REPLACE "/" "-" file_suite "${suite}")
  set(report "${REPORT_DIR}/${TEST_TARGET}.${file_suite}.json")
  math(EXPR timeout "${count_${suite}} * 120")
  if(timeout LESS 300)
    set(timeout 300)
  endif()
  set(command)
  foreach(word IN LISTS TEST_EXECUTOR ITEMS ${TEST_EXECUTABLE} "--gtest_filter=${suite}.*"
                                              "--gtest_output=json:${report}")
    string(APPEND command " [==[${word}]==]")
  endforeach()
  set(properties)
  foreach(word IN LISTS TEST_PROPERTIES)
    string(APPEND properties " [==[${word}]==]")
  endforeach()
  string(APPEND script "add_test([==[${name}]==]${command})\n"
         "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${timeout}"
         "${properties})\n")
endforeach()
file(WRITE ${CTEST_FILE} "${script}")
