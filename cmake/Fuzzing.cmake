# Fuzz targets need clang's libFuzzer. With TESSARO_BUILD_FUZZERS on (scripts/test.sh, so CI, sets
# it), a clang sub-build (build/fuzz-build) compiles the targets below, and only the libraries they
# link, with AddressSanitizer, and CTest runs each one (Fuzz.<name>) over its seed corpus in
# fuzz/corpus/<name>: every seed whole, then a fixed number of runs with a fixed seed.
#
# A new target: <name>_fuzz.cpp in fuzz/, its entry in fuzz/CMakeLists.txt, its name in the list
# below, and its seeds in fuzz/corpus/<name>/.
option(TESSARO_BUILD_FUZZERS "Build the fuzz targets with clang and run each for a bounded number of runs" OFF)
set(TESSARO_FUZZ_RUNS 20000 CACHE STRING "Runs of each fuzz target in its test")
set(TESSARO_FUZZ_MAX_LEN 4096 CACHE STRING "Largest input the fuzz targets' tests make (seeds run whole)")
if(NOT TESSARO_BUILD_FUZZERS)
  return()
endif()
find_program(TESSARO_CLANG clang)
find_program(TESSARO_CLANGXX clang++)
if(NOT TESSARO_CLANG OR NOT TESSARO_CLANGXX)
  message(FATAL_ERROR "TESSARO_BUILD_FUZZERS needs clang and libFuzzer (scripts/install-deps.sh installs them)")
endif()

set(TESSARO_FUZZ_TARGETS
  astr_fuzz
  audiosample_fuzz
  controlnodes_fuzz
  expression_fuzz
  guibuild_fuzz
  http_request_fuzz
  identifier_fuzz
  ipc_frame_fuzz
  ipc_message_fuzz
  logconf_fuzz
  logtoml_fuzz
  package_fuzz
  paramxml_fuzz
  preferences_fuzz
  preset_archive_fuzz
  units_fuzz
  xliff_fuzz
  xml_fuzz
  zipfile_fuzz
)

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
    -DTESSARO_FUZZING=ON
    -DTESSARO_BUILD_BENCHMARKS=OFF
    "-DCMAKE_C_FLAGS=-fsanitize=address,fuzzer-no-link"
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,fuzzer-no-link"
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${TESSARO_FUZZ_BUILD_DIR} --parallel 4 ${fuzz_build_targets}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

foreach(target IN LISTS TESSARO_FUZZ_TARGETS)
  string(REGEX REPLACE "_fuzz$" "" name ${target})
  add_test(NAME Fuzz.${name}
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=${TESSARO_FUZZ_BUILD_DIR}/fuzz/${target}
                   -DSEEDS=${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}
                   -DWORK=${CMAKE_BINARY_DIR}/fuzz-corpus/${name}
                   -DRUNS=${TESSARO_FUZZ_RUNS}
                   -DMAX_LEN=${TESSARO_FUZZ_MAX_LEN}
                   -P ${PROJECT_SOURCE_DIR}/cmake/RunFuzzTarget.cmake)
  set_tests_properties(Fuzz.${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
endforeach()
