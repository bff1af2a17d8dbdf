# What `cmake --install` puts where: programs in bin/, the plug-in libraries the agent loads in
# lib/TessaroCenter, the program data in share/TessaroCenter, and the desktop integration (menu
# entry, icon, udev rule giving the seat's user access to the units).
include(GNUInstallDirs)
set(TESSARO_INSTALL_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/TessaroCenter)

install(TARGETS TessaroCenter TessaroAgent updater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS server httpweld LIBRARY DESTINATION ${TESSARO_INSTALL_PLUGIN_DIR})
install(DIRECTORY ${TESSARO_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/TessaroCenter
        PATTERN linux EXCLUDE)

set(linux_resources ${TESSARO_RESOURCES_DIR}/linux)
install(FILES ${linux_resources}/TessaroCenter.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_resources}/TessaroCenter.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${linux_resources}/60-tessaro.rules DESTINATION lib/udev/rules.d)

# Installs into a fresh prefix and checks the layout.
add_test(NAME Install.Layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DPLUGIN_DIR=${TESSARO_INSTALL_PLUGIN_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
