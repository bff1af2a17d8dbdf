# Fuzz targets need clang's libFuzzer. When clang is present, a sub-build (build/fuzz-build)
# compiles them with clang and AddressSanitizer, and CTest runs each one for a bounded time over
# its seed corpus in fuzz/corpus/<name> (new inputs go to build/fuzz-corpus/<name>).
option(TESSARO_BUILD_FUZZERS "Build and run the fuzz targets when clang is present" OFF)
find_program(TESSARO_CLANG clang)
find_program(TESSARO_CLANGXX clang++)
if(NOT TESSARO_BUILD_FUZZERS OR NOT TESSARO_CLANG OR NOT TESSARO_CLANGXX)
  return()
endif()

include(ExternalProject)
set(TESSARO_FUZZ_BUILD_DIR ${CMAKE_BINARY_DIR}/fuzz-build)
set(TESSARO_FUZZ_TARGETS controlnodes_fuzz ipc_frame_fuzz package_fuzz)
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
    -DTESSARO_FUZZING=ON
    -DTESSARO_BUILD_BENCHMARKS=OFF
    "-DCMAKE_C_FLAGS=-fsanitize=address,fuzzer-no-link"
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,fuzzer-no-link"
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${TESSARO_FUZZ_BUILD_DIR} --parallel 4 ${fuzz_build_targets}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

# tessaro_add_fuzz_test(<target> <seconds>): runs the fuzz target over its corpus.
function(tessaro_add_fuzz_test target seconds)
  string(REGEX REPLACE "_fuzz$" "" name ${target})
  set(work_corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  file(MAKE_DIRECTORY ${work_corpus})
  add_test(NAME Fuzz.${name}
           COMMAND ${TESSARO_FUZZ_BUILD_DIR}/fuzz/${target} -max_total_time=${seconds}
                   -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   ${work_corpus} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(Fuzz.${name} PROPERTIES TIMEOUT 120)
endfunction()

tessaro_add_fuzz_test(controlnodes_fuzz 20)
tessaro_add_fuzz_test(ipc_frame_fuzz 20)
