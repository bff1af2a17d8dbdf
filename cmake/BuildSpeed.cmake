# Compile-time measures for every library and test program of tessaro_add_library: precompiled
# headers shared between targets, unity builds, and in ThreadSanitizer builds only what the
# threaded tests and the programs need. docs/development.md, "Build time", has the figures.
#
# Precompiled headers, each compiled once and reused (REUSE_FROM) by every target of its kind:
# JUCE's GUI module with boost.signals2 for the libraries that link JUCE, the same with GoogleTest for
# their test programs, GoogleTest alone for the other test programs. GCC takes a precompiled header
# only where the options and macros that shape code agree, so each donor compiles with the flags of
# the targets that reuse it: -fPIC for libraries, -fPIE for programs, and Poco's definitions
# (_XOPEN_SOURCE and others) for the targets that link Poco. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns them off.
set(TESSARO_PCH_STANDARD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility>
  <vector>)
set(TESSARO_PCH_JUCE <juce_gui_basics/juce_gui_basics.h> <boost/signals2/signal.hpp>)
set(TESSARO_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# Unity builds join this many sources of a target into one compilation (scripts/test.sh turns them
# on with CMAKE_UNITY_BUILD; a developer's build keeps one compilation per file).
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# _tessaro_pch_donor(<juce> <tests> <poco> <out>): the name of the target that compiles the
# precompiled header of that kind, made on first use.
function(_tessaro_pch_donor juce tests poco out)
  set(name tessaro_pch)
  set(headers ${TESSARO_PCH_STANDARD})
  set(libraries)
  foreach(part juce tests poco)
    if(${part})
      string(APPEND name _${part})
    endif()
  endforeach()
  if(juce)
    list(APPEND headers ${TESSARO_PCH_JUCE})
    list(APPEND libraries velmara_juce Boost::headers)
  endif()
  if(tests)
    list(APPEND headers ${TESSARO_PCH_TESTS})
    list(APPEND libraries GTest::gmock)
  endif()
  if(poco)
    list(APPEND libraries Poco::Foundation)
  endif()
  set(${out} ${name} PARENT_SCOPE)
  if(TARGET ${name})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header ${name}.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  if(tests)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE)
  endif()
  target_link_libraries(${name} PRIVATE ${libraries})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Whether the usage requirements of <wanted> (definitions, include folders) reach the compilation of
# <target>: through what it links, and what those export in turn (a $<LINK_ONLY:...> entry exports
# nothing). The answer goes to <out>.
function(_tessaro_compiles_with target wanted out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(exported ${item} INTERFACE_LINK_LIBRARIES)
    if(exported)
      list(FILTER exported EXCLUDE REGEX "^\\$<LINK_ONLY:")
      list(APPEND queue ${exported})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# tessaro_build_speed(): applies the measures above to the static libraries and test programs that
# tessaro_add_library and tessaro_add_tests recorded. Called once all targets exist.
function(tessaro_build_speed)
  set_target_properties(velmara_juce PROPERTIES UNITY_BUILD OFF)  # its modules cannot be joined
  get_property(libraries GLOBAL PROPERTY TESSARO_LIBRARY_TARGETS)
  get_property(tests GLOBAL PROPERTY TESSARO_TEST_TARGETS)

  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    foreach(target IN LISTS libraries tests)
      get_target_property(own ${target} PRECOMPILE_HEADERS)
      if(own)  # a library with a header of its own keeps it
        continue()
      endif()
      _tessaro_compiles_with(${target} velmara_juce uses_juce)
      _tessaro_compiles_with(${target} Poco::Foundation uses_poco)
      if(target IN_LIST tests)
        set(is_test TRUE)
      else()
        set(is_test FALSE)
      endif()
      if(uses_juce OR is_test)
        _tessaro_pch_donor(${uses_juce} ${is_test} ${uses_poco} donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
      endif()
    endforeach()
  endif()

  # A ThreadSanitizer build runs only the threaded tests: the libraries are built only where those
  # tests or the programs need them.
  if(TESSARO_SANITIZE MATCHES "thread")
    set_target_properties(${libraries} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()
