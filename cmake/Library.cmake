# Every library exports one include root of its own: a folder of the build tree that holds only the
# library's folder, linked at its path from the source root. Includes are written from the source
# root ("basictools/log/CLog.h"), so a file finds the headers of its own library and of the
# libraries it links, and an include that reaches up a layer fails to compile.
function(tessaro_include_root target dir)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${dir})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${relative} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${dir} ${root}/${relative} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# tessaro_add_library(<name> [DIR <folder>] [LIBS ...] [PRIVATE_LIBS ...] [TEST_LIBS ...]
#                     [TESTING_LIBS ...] [TEST_RUN_WITH <command...>]
#                     [SINGLE_THREADED_TESTS] [SINGLE_THREADED_SUITES <suite>...] [WINDOW_TESTS])
# One library per folder (DIR, by default the calling folder). Its *.cpp files, searched
# recursively (leaving out subfolders that hold a library of their own), form the static library
# (an interface library when there are none); files ending in
# _test.cpp form the test executable <name>_tests; a testing/ subfolder holds the test support of
# the library, <name>_testing, which its tests and the tests of the layers above link.
# SINGLE_THREADED_TESTS: no test of the library starts a thread that runs our code
# (tessaro_add_tests, SINGLE_THREADED).
# SINGLE_THREADED_SUITES: tessaro_add_tests, SINGLE_THREADED_SUITES.
# WINDOW_TESTS: the tests drive widgets, views or the window (tessaro_add_tests, WINDOW).
function(tessaro_add_library name)
  cmake_parse_arguments(ARG "SINGLE_THREADED_TESTS;WINDOW_TESTS" "DIR"
                        "LIBS;PRIVATE_LIBS;TEST_LIBS;TESTING_LIBS;TEST_RUN_WITH;SINGLE_THREADED_SUITES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is another library.
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS ${ARG_DIR}/*/CMakeLists.txt)
  foreach(nested IN LISTS nested_lists)
    get_filename_component(nested_dir ${nested} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${nested_dir}/")
  endforeach()
  set(sources)
  set(tests)
  set(testing)
  foreach(file IN LISTS found)
    if(file MATCHES "_test\\.cpp$")
      list(APPEND tests ${file})
    elseif(file MATCHES "^${ARG_DIR}/testing/")
      list(APPEND testing ${file})
    else()
      list(APPEND sources ${file})
    endif()
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY TESSARO_LIBRARY_TARGETS ${name})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    target_compile_features(${name} PUBLIC cxx_std_20)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
  tessaro_include_root(${name} ${ARG_DIR})

  set(test_libs ${name})
  if(IS_DIRECTORY ${ARG_DIR}/testing)
    if(testing)
      add_library(${name}_testing STATIC ${testing})
      set_property(GLOBAL APPEND PROPERTY TESSARO_LIBRARY_TARGETS ${name}_testing)
      target_link_libraries(${name}_testing PUBLIC ${name} ${ARG_TESTING_LIBS} GTest::gmock)
    else()
      add_library(${name}_testing INTERFACE)
      target_link_libraries(${name}_testing INTERFACE ${name} ${ARG_TESTING_LIBS} GTest::gmock)
    endif()
    list(APPEND test_libs ${name}_testing)
  endif()
  if(tests)
    set(single_threaded)
    if(ARG_SINGLE_THREADED_TESTS)
      set(single_threaded SINGLE_THREADED)
    endif()
    set(window)
    if(ARG_WINDOW_TESTS)
      set(window WINDOW)
    endif()
    tessaro_add_tests(${name}_tests SOURCES ${tests} LIBS ${test_libs} ${ARG_TEST_LIBS}
                      RUN_WITH ${ARG_TEST_RUN_WITH} ${single_threaded} ${window}
                      SINGLE_THREADED_SUITES ${ARG_SINGLE_THREADED_SUITES})
  endif()
endfunction()
