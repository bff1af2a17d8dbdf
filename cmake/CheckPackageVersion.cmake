cmake_minimum_required(VERSION 3.25)
# Checks that the Debian package of a build folder carries the version the programs show
# (kProgramVersion in HEADER): the version of its CPack configuration (CPACK_CONFIG) and the first
# line of its changelog (CHANGELOG). Run by CTest (Package.Version).
file(STRINGS ${HEADER} line REGEX "kProgramVersion = ")
if(NOT line MATCHES "\"([^\"]+)\"")
  message(FATAL_ERROR "No kProgramVersion in ${HEADER}")
endif()
set(program ${CMAKE_MATCH_1})
include(${CPACK_CONFIG})
if(DEFINED CPACK_DEBIAN_PACKAGE_VERSION)
  set(package ${CPACK_DEBIAN_PACKAGE_VERSION})
else()
  set(package ${CPACK_PACKAGE_VERSION})
endif()
file(READ ${CHANGELOG} changelog)
string(REGEX MATCH "^tessarocenter \\(([^)]*)\\)" _ "${changelog}")
set(changelog_version "${CMAKE_MATCH_1}")
if(NOT package STREQUAL program OR NOT changelog_version STREQUAL program)
  message(FATAL_ERROR "The programs' version is ${program}; the package's is ${package}, its "
                      "changelog's \"${changelog_version}\"")
endif()
message(STATUS "The package carries the programs' version ${program}")
