# Installs a program's menu entry and icon when the program was built: the entry of a program the
# build folder left out would start nothing. Run at install time (cmake/Install.cmake) with PROGRAM
# (the built program's path), DESKTOP_FILE, ICON_FILE, APPLICATIONS_DIR and ICONS_DIR (below the
# prefix).
if(EXISTS "${PROGRAM}")
  file(INSTALL "${DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${APPLICATIONS_DIR}")
  file(INSTALL "${ICON_FILE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${ICONS_DIR}")
endif()
