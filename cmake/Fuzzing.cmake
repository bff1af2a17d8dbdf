# Bounded fuzzing of the fuzz targets of fuzz/ with clang's libFuzzer. A clang AddressSanitizer
# build (TESSARO_LIBFUZZER, cmake/Sanitizers.cmake) links them as libFuzzer programs itself; another
# build with TESSARO_BUILD_FUZZERS on compiles them in a clang sub-build (<build>/fuzz-build: an
# AddressSanitizer and UndefinedBehaviorSanitizer build of the fuzz targets and the libraries they
# link). Either way CTest runs each one (FuzzRuns.<name>, label fuzz) over its seed corpus in
# fuzz/corpus/<name>: every seed whole, then a fixed number of runs with a fixed seed, within a time.
option(TESSARO_BUILD_FUZZERS "Build the fuzz targets with clang and run each for a bounded number of runs" OFF)
set(TESSARO_FUZZ_RUNS 20000 CACHE STRING "Runs of each fuzz target in its test")
set(TESSARO_FUZZ_SECONDS 5 CACHE STRING "Longest time of each fuzz target's runs in its test")
set(TESSARO_FUZZ_MAX_LEN 4096 CACHE STRING "Largest input the fuzz targets' tests make (seeds run whole)")
get_property(TESSARO_FUZZ_TARGETS GLOBAL PROPERTY TESSARO_FUZZ_TARGETS)

# The test FuzzRuns.<name> of the fuzz target <name>_fuzz, run from the program's path.
function(_tessaro_fuzz_runs target program)
  string(REGEX REPLACE "_fuzz$" "" name ${target})
  add_test(NAME FuzzRuns.${name}
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=${program}
                   -DSEEDS=${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}
                   -DWORK=${CMAKE_BINARY_DIR}/fuzz-corpus/${name}
                   -DRUNS=${TESSARO_FUZZ_RUNS}
                   -DSECONDS=${TESSARO_FUZZ_SECONDS}
                   -DMAX_LEN=${TESSARO_FUZZ_MAX_LEN}
                   -P ${PROJECT_SOURCE_DIR}/cmake/RunFuzzTarget.cmake)
  set_tests_properties(FuzzRuns.${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
endfunction()

if(TESSARO_LIBFUZZER)
  foreach(target IN LISTS TESSARO_FUZZ_TARGETS)
    _tessaro_fuzz_runs(${target} $<TARGET_FILE:${target}>)
  endforeach()
  return()
endif()
if(NOT TESSARO_BUILD_FUZZERS)
  return()
endif()
find_program(TESSARO_CLANG clang)
find_program(TESSARO_CLANGXX clang++)
if(NOT TESSARO_CLANG OR NOT TESSARO_CLANGXX)
  message(FATAL_ERROR "TESSARO_BUILD_FUZZERS needs clang and libFuzzer (scripts/install-deps.sh installs them)")
endif()

include(ExternalProject)
set(TESSARO_FUZZ_BUILD_DIR ${CMAKE_BINARY_DIR}/fuzz-build)
set(fuzz_build_targets)
foreach(target IN LISTS TESSARO_FUZZ_TARGETS)
  list(APPEND fuzz_build_targets --target ${target})
endforeach()

ExternalProject_Add(fuzzers
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TESSARO_FUZZ_BUILD_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS
    -DCMAKE_C_COMPILER=${TESSARO_CLANG}
    -DCMAKE_CXX_COMPILER=${TESSARO_CLANGXX}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_UNITY_BUILD=ON
    -DTESSARO_SANITIZE=address,undefined
    -DTESSARO_BUILD_BENCHMARKS=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${TESSARO_FUZZ_BUILD_DIR} ${fuzz_build_targets}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

foreach(target IN LISTS TESSARO_FUZZ_TARGETS)
  _tessaro_fuzz_runs(${target} ${TESSARO_FUZZ_BUILD_DIR}/fuzz/${target})
endforeach()
