include(CTest)

# The command that runs a test program under an X display (scripts/with-display.sh): a display of
# the test's own from the X servers scripts/test.sh starts, else a virtual X server per test.
set(TESSARO_WITH_DISPLAY ${PROJECT_SOURCE_DIR}/scripts/with-display.sh)

# The main of every test program (cmake/testing/TestMain.cpp): GoogleTest's, failing the program
# when JUCE's leak detector reports objects alive at exit.
add_library(tessaro_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/testing/TestMain.cpp)
target_link_libraries(tessaro_test_main PUBLIC GTest::gtest)
target_compile_features(tessaro_test_main PUBLIC cxx_std_20)

# tessaro_add_leak_report_check(): a test program that leaves a JUCE object alive must fail, in
# builds whose JUCE counts its objects (debug builds). Called once JUCE's library exists.
function(tessaro_add_leak_report_check)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" OR TESSARO_SANITIZE MATCHES "thread")
    return()
  endif()
  set(dir ${PROJECT_SOURCE_DIR}/cmake/testing)
  add_executable(leak_report_check ${dir}/LeakReport_check.cpp)
  target_link_libraries(leak_report_check PRIVATE velmara_juce tessaro_test_main)
  add_test(NAME TestMain.LeakReportFailsTheProgram
           COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:leak_report_check> -P ${dir}/ExpectLeakFailure.cmake)
  set_tests_properties(TestMain.LeakReportFailsTheProgram PROPERTIES LABELS leak_report_check)
endfunction()

# With TESSARO_WARNINGS_AS_ERRORS, a source of the project that warns must fail its build: the test
# builds a target of this build folder, outside the default build, whose source warns.
if(TESSARO_WARNINGS_AS_ERRORS)
  add_library(warning_check OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/testing/Warning_check.cpp)
  add_test(NAME Toolchain.AWarningFailsTheBuild
           COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${PROJECT_BINARY_DIR} -D TARGET=warning_check
                   -P ${CMAKE_CURRENT_LIST_DIR}/testing/ExpectWarningFailure.cmake)
endif()

# tessaro_add_tests(<name> SOURCES ... LIBS ... [SINGLE_THREADED] [RUN_WITH <command...>]): one
# GoogleTest executable per library, each of its test suites a CTest test <name>.<suite> labelled
# <name> (ctest -L <name>), which runs the suite's tests in one process. RUN_WITH wraps the listing
# and every test (for instance ${TESSARO_WITH_DISPLAY} for tests that need a display). SINGLE_THREADED says that no test of the program starts a thread that
# runs our code: ThreadSanitizer builds leave such programs out (the global property
# TESSARO_SINGLE_THREADED_TESTS lists them, and the configure step of such a build prints them).
# SINGLE_THREADED_SUITES names suites of a threaded program that start no thread of ours but ones
# tested under ThreadSanitizer elsewhere (docs/build-time.md): ThreadSanitizer builds leave them out.
# WINDOW says that the tests drive widgets, views or the window: ThreadSanitizer builds leave such
# programs out, and with them the GUI stack they alone need, unless TESSARO_TSAN_WINDOW_TESTS is on
# (the global property TESSARO_WINDOW_TESTS lists them; docs/build-time.md has the reasons).
function(tessaro_add_tests name)
  cmake_parse_arguments(ARG "SINGLE_THREADED;WINDOW" "" "SOURCES;LIBS;RUN_WITH;SINGLE_THREADED_SUITES" ${ARGN})
  if(ARG_SINGLE_THREADED)
    set_property(GLOBAL APPEND PROPERTY TESSARO_SINGLE_THREADED_TESTS ${name})
    if(TESSARO_SANITIZE MATCHES "thread")
      return()
    endif()
  endif()
  if(ARG_WINDOW)
    set_property(GLOBAL APPEND PROPERTY TESSARO_WINDOW_TESTS ${name})
    if(TESSARO_SANITIZE MATCHES "thread" AND NOT TESSARO_TSAN_WINDOW_TESTS)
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
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock tessaro_test_main)
  # Not position-independent: a PIE carries a dynamic relocation for every pointer in the
  # sanitizers' static data (millions of them), which nearly doubles its size and the time every
  # test process takes to start. ThreadSanitizer keeps the compiler's default.
  if(NOT TESSARO_SANITIZE MATCHES "thread")
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  tessaro_test_paths(${name} PRIVATE TESSARO_TEST_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)
  set(skipped_suites)
  if(TESSARO_SANITIZE MATCHES "thread")
    set(skipped_suites ${ARG_SINGLE_THREADED_SUITES})
  endif()
  # After each link: one CTest test per test suite (cmake/DiscoverSuites.cmake).
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${ctest_file}
    COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
            -D "TEST_TARGET=${name}"
            -D "TEST_EXECUTOR=${ARG_RUN_WITH}"
            -D "TEST_PROPERTIES=${properties}"
            -D "SKIPPED_SUITES=${skipped_suites}"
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

# tessaro_add_no_display_test(<program> <filter> [ENV <name=value>...]): the program's tests that
# the GoogleTest filter selects, run without an X display, skip saying so instead of ending the
# program (test <program>.WithoutADisplay, labelled <program>).
function(tessaro_add_no_display_test program filter)
  cmake_parse_arguments(ARG "" "" "ENV" ${ARGN})
  if(NOT TARGET ${program})
    return()
  endif()
  set(command env -u DISPLAY ${ARG_ENV} $<TARGET_FILE:${program}> --gtest_filter=${filter})
  if(TESSARO_SANITIZE MATCHES "thread")
    list(PREPEND command setarch ${CMAKE_SYSTEM_PROCESSOR} -R)
  endif()
  add_test(NAME ${program}.WithoutADisplay COMMAND ${command})
  # The summary is printed only by a program that ran to its end.
  set_tests_properties(${program}.WithoutADisplay PROPERTIES
    LABELS ${program}
    ENVIRONMENT "TESSARO_DATA_DIR=${PROJECT_SOURCE_DIR}/resources"
    PASS_REGULAR_EXPRESSION "needs an X display.*\\[  SKIPPED \\] [1-9][0-9]* tests?, listed below")
endfunction()

# tessaro_test_paths(<target> <PRIVATE|PUBLIC> <macro> <path> [<macro> <path>]...): macros that name
# paths of this clone and build (program data, programs, plug-ins; generator expressions allowed) for
# the target's code (PUBLIC: and its dependents'). The paths are compiled into one generated file of
# the target, outside its unity batches; every other compilation gets each macro as a definition
# that reads its path through an assembler name. No other compile command carries a path of the
# clone, so the compiler cache serves them to every clone. Definitions, not a forced header: GCC
# takes a precompiled header only when it is the first file included. The declaration in the
# definition takes the linkage of the namespace it is read in: in an unnamed one, clang would warn
# that an internal variable has no definition (its assembler name finds it all the same).
function(tessaro_test_paths target scope first_macro)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_${first_macro})
  # Used inside an unnamed namespace, the macro's block-scope declaration has internal linkage for
  # clang, which warns that it is never defined: the asm label binds it to the generated definition,
  # which clang cannot see. The warning is off for the targets that use the macros.
  target_compile_options(${target} ${scope} $<$<CXX_COMPILER_ID:Clang>:-Wno-undefined-internal>)
  set(source "// Generated by tessaro_test_paths (cmake/Testing.cmake).\nextern \"C\" {\n")
  set(pairs ${first_macro} ${ARGN})
  while(pairs)
    list(POP_FRONT pairs macro path)
    set(symbol kPathOf_${target}_${macro})
    target_compile_definitions(${target} ${scope}
      "${macro}=([] { extern const char* const ${symbol} __asm__(\"${symbol}\")\\; return ${symbol}\\; }())")
    string(APPEND source "extern const char* const ${symbol};\nconst char* const ${symbol} = \"${path}\";\n")
  endwhile()
  string(APPEND source "}\n")
  file(GENERATE OUTPUT ${base}.cpp CONTENT "${source}")
  target_sources(${target} PRIVATE ${base}.cpp)
  set_source_files_properties(${base}.cpp TARGET_DIRECTORY ${target} PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON GENERATED ON)
endfunction()
