# What `cmake --install` puts where (the folders below the prefix: cmake/InstallLayout.cmake):
# programs in bin/ (with TessaroSimBus, the simulated units' bus they start, and the toolkit gallery), the plug-in libraries the agent loads in lib/TessaroCenter/plugins, the program data in
# share/TessaroCenter, the menu entries with their icons, and the udev rule that gives the seat's user
# access to the units in /usr/lib/udev/rules.d, where udev reads it, whatever the prefix.

# A program or plug-in this build folder did not build (scripts/run.sh builds only what it runs) is
# left out with a message naming the command that builds it.
function(tessaro_install_built destination)
  foreach(target IN LISTS ARGN)
    install(TARGETS ${target} DESTINATION ${destination} OPTIONAL)
    install(CODE "if(NOT EXISTS \"$<TARGET_FILE:${target}>\")
  message(STATUS \"Not installed: ${target} was not built (cmake --build ${PROJECT_BINARY_DIR} --target ${target})\")
endif()")
  endforeach()
endfunction()

if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  install(CODE "message(STATUS \"Installing a ${CMAKE_BUILD_TYPE} build; the README's Install section \"
  \"says how to build and install Release programs (build-release/)\")")
endif()
tessaro_install_built(${CMAKE_INSTALL_BINDIR} TessaroCenter TessaroAgent updater TessaroSimBus ToolkitGallery)
tessaro_install_built(${TESSARO_INSTALL_PLUGIN_DIR} server httpweld)
# The program data's links (to files of other packages) are made again where they land
# (cmake/InstallDataLinks.cmake.in). No other file of the data has a link's name.
file(GLOB_RECURSE resources LIST_DIRECTORIES false CONFIGURE_DEPENDS RELATIVE ${TESSARO_RESOURCES_DIR}
     ${TESSARO_RESOURCES_DIR}/*)
set(TESSARO_DATA_LINKS)
set(link_exclusions)
foreach(file IN LISTS resources)
  if(IS_SYMLINK ${TESSARO_RESOURCES_DIR}/${file} AND NOT file MATCHES "^linux/")
    list(APPEND TESSARO_DATA_LINKS ${file})
    get_filename_component(name ${file} NAME)
    list(APPEND link_exclusions PATTERN ${name} EXCLUDE)
  endif()
endforeach()
install(DIRECTORY ${TESSARO_RESOURCES_DIR}/ DESTINATION ${TESSARO_INSTALL_DATA_DIR}
        PATTERN linux EXCLUDE ${link_exclusions})
configure_file(${PROJECT_SOURCE_DIR}/cmake/InstallDataLinks.cmake.in
               ${PROJECT_BINARY_DIR}/InstallDataLinks.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/InstallDataLinks.cmake)

set(linux_resources ${TESSARO_RESOURCES_DIR}/linux)
foreach(program TessaroCenter ToolkitGallery)
  install(CODE "set(PROGRAM \"$<TARGET_FILE:${program}>\")
set(DESKTOP_FILE \"${linux_resources}/${program}.desktop\")
set(ICON_FILE \"${linux_resources}/${program}.svg\")
set(APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
set(ICONS_DIR \"${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps\")
include(\"${PROJECT_SOURCE_DIR}/cmake/InstallMenuEntry.cmake\")")
endforeach()
set(TESSARO_UDEV_RULES_DIR /usr/lib/udev/rules.d)
set(TESSARO_UDEV_RULE ${linux_resources}/60-tessaro.rules)
configure_file(${PROJECT_SOURCE_DIR}/cmake/InstallUdevRule.cmake.in
               ${PROJECT_BINARY_DIR}/InstallUdevRule.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/InstallUdevRule.cmake)

# The tests install this build below a staging folder (DESTDIR) with a prefix of their own, check
# the layout and start the installed programs from there: once per run of scripts/test.sh, in the
# AddressSanitizer build; the ThreadSanitizer build's programs are the same code.
if(TESSARO_SANITIZE MATCHES "thread")
  return()
endif()
set(stage ${PROJECT_BINARY_DIR}/install-stage)
set(stage_prefix /opt/tessaro-check)
add_test(NAME Install.Stage
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSTAGE=${stage} -DPREFIX=${stage_prefix}
                 -P ${PROJECT_SOURCE_DIR}/cmake/StageInstall.cmake)
add_test(NAME Install.Layout
         COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DPREFIX=${stage_prefix} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DPLUGIN_DIR=${TESSARO_INSTALL_PLUGIN_DIR} -DUDEV_RULES_DIR=${TESSARO_UDEV_RULES_DIR}
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
add_test(NAME Install.Programs
         COMMAND ${TESSARO_WITH_DISPLAY} ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_installed.py
                 ${stage}${stage_prefix})
add_test(NAME Install.Clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage})
add_test(NAME Install.MenuEntries
         COMMAND ${CMAKE_COMMAND} -DSTAGE=${PROJECT_BINARY_DIR}/menu-entry-stage
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckMenuEntryInstall.cmake)
set_tests_properties(Install.Stage PROPERTIES FIXTURES_SETUP installed)
set_tests_properties(Install.Layout Install.Programs PROPERTIES FIXTURES_REQUIRED installed)
set_tests_properties(Install.Clean PROPERTIES FIXTURES_CLEANUP installed)
# The control center's program tests take any agent running for their own.
set_tests_properties(Install.Programs PROPERTIES RESOURCE_GROUPS display:1 RESOURCE_LOCK agent-program
                                                 TIMEOUT 300)
