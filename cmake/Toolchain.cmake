# Compiler settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -ffp-contract=off)
# Floating point stays exact: never -ffast-math.
# clang's -Wall also warns of a member function that hides a base's function of the same name
# (gcc's does not): the widgets override one of the same-named hooks their bases declare.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-overloaded-virtual)
endif()
# gcc 12's flow warnings, optimising, flag paths that cannot run once the standard library is
# inlined into a caller: std::string's copies as a memcpy of 2^63 bytes or a pointer overflow, a
# string member of a table row or a std::optional's value read behind its own test as "maybe
# uninitialized" (GCC bugs 105329, 105651, 80635). They stay on unoptimised and in clang's build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow>
                      $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>
                      $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds>
                      $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
endif()
# A warning in the project's code fails its build (scripts/test.sh turns this on; JUCE's modules are
# exempt, thirdparty/juce). Toolchain.AWarningFailsTheBuild checks it.
option(TESSARO_WARNINGS_AS_ERRORS "Fail the build on a compiler warning in the project's code" OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${TESSARO_WARNINGS_AS_ERRORS})

# mold links the test programs, each with the static JUCE library, several times faster than the
# default linker.
find_program(TESSARO_MOLD mold)
if(TESSARO_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Thin static libraries: an archive names its objects instead of holding a second copy of them
# (about 1.3 GB per sanitizer build).
foreach(language C CXX)
  set(CMAKE_${language}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${language}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# __FILE__ relative to the source tree: a unity build includes each source by its absolute path,
# which would make every file that logs differ from one clone to the next for the compiler cache.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
