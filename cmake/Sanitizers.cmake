# Sanitizer builds. TESSARO_SANITIZE names the sanitizers every target is built with, the JUCE
# modules included, so that our code and JUCE agree on the instrumented layout: "address,undefined"
# or "thread" (ThreadSanitizer cannot be combined with AddressSanitizer). Empty: no sanitizer.
set(TESSARO_SANITIZE "" CACHE STRING "Sanitizers of this build: address,undefined or thread")
# The link option of the shared libraries that makes every symbol resolve when they are linked;
# none under a clang sanitizer, whose run-time clang links into the programs only (a library
# takes it from the program that loads it).
set(TESSARO_NO_UNDEFINED -Wl,--no-undefined)
if(NOT TESSARO_SANITIZE)
  return()
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(TESSARO_NO_UNDEFINED "")
endif()
if(TESSARO_SANITIZE MATCHES "thread" AND TESSARO_SANITIZE MATCHES "address")
  message(FATAL_ERROR "TESSARO_SANITIZE: ThreadSanitizer cannot be combined with AddressSanitizer")
endif()

add_compile_options(-fsanitize=${TESSARO_SANITIZE} -fno-omit-frame-pointer)
add_link_options(-fsanitize=${TESSARO_SANITIZE})
# Built with clang, an AddressSanitizer build links the fuzz targets of fuzz/ as real fuzzers beside
# the tests (fuzz/CMakeLists.txt); tessaro_fuzz_instrumentation() instruments what they link.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND TESSARO_SANITIZE MATCHES "address")
  set(TESSARO_LIBFUZZER ON)
endif()
# An undefined-behaviour finding ends the program, so the test fails.
if(TESSARO_SANITIZE MATCHES "undefined")
  add_compile_options(-fno-sanitize-recover=undefined)
  # The checks on every pointer use (null, alignment, vptr, pointer arithmetic) double the compile
  # time at -O0 (docs/build-time.md); a null dereference still stops the program under
  # AddressSanitizer. Empty: every check of -fsanitize=undefined.
  set(TESSARO_UNDEFINED_SKIPPED "null,nonnull-attribute,returns-nonnull-attribute,pointer-overflow,alignment,vptr"
      CACHE STRING "Checks of -fsanitize=undefined left out of this build")
  if(TESSARO_UNDEFINED_SKIPPED)
    add_compile_options(-fno-sanitize=${TESSARO_UNDEFINED_SKIPPED})
    add_link_options(-fno-sanitize=${TESSARO_UNDEFINED_SKIPPED})
  endif()
endif()

# tessaro_sanitizer_runtime_options(): compiles the run-time options of the sanitizers (and their
# suppression files in cmake/sanitizers) into every executable, so that a test behaves the same
# under CTest, under its discovery, from the shell and in the programs it starts. Called once all
# targets exist.
function(tessaro_sanitizer_runtime_options)
  set(dir ${PROJECT_SOURCE_DIR}/cmake/sanitizers)
  add_library(sanitizer_runtime_options OBJECT ${dir}/RuntimeOptions.cpp)
  target_compile_definitions(sanitizer_runtime_options PRIVATE
    TESSARO_SANITIZER_SUPPRESSIONS_DIR="${dir}")
  tessaro_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:sanitizer_runtime_options>)
    endif()
  endforeach()
endfunction()

# tessaro_fuzz_instrumentation(): compiles the fuzz targets, the libraries each names as fuzzed
# (TESSARO_FUZZED, fuzz/CMakeLists.txt) and the JUCE modules (the MIDI import reads its files
# through JUCE) with libFuzzer's coverage instrumentation, and marks them
# (TESSARO_FUZZ_INSTRUMENTED) for the precompiled headers. What else they link (the widget stack
# around the GUI files' builder, the test programs, the programs) does not need it: it costs a
# quarter of a compilation and slows every instrumented function. Called once all targets exist,
# before tessaro_build_speed().
function(tessaro_fuzz_instrumentation)
  get_property(fuzz_targets GLOBAL PROPERTY TESSARO_FUZZ_TARGETS)
  set(instrumented velmara_juce)
  foreach(target IN LISTS fuzz_targets)
    get_target_property(fuzzed ${target} TESSARO_FUZZED)
    list(APPEND instrumented ${target} ${fuzzed})
  endforeach()
  list(REMOVE_DUPLICATES instrumented)
  foreach(item IN LISTS instrumented)
    get_target_property(type ${item} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${item} PRIVATE -fsanitize=fuzzer-no-link)
      set_target_properties(${item} PROPERTIES TESSARO_FUZZ_INSTRUMENTED TRUE)
    endif()
  endforeach()
endfunction()
