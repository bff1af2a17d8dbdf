# The installation's folders below its prefix. They stay relative, so that a program finds its
# plug-ins and data from its own place (<prefix>/bin) whatever --prefix or DESTDIR installs it.
include(GNUInstallDirs)
set(TESSARO_INSTALL_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/TessaroCenter)
set(TESSARO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/TessaroCenter)
foreach(folder CMAKE_INSTALL_BINDIR TESSARO_INSTALL_PLUGIN_DIR TESSARO_INSTALL_DATA_DIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "${folder} (${${folder}}) must be relative to the install prefix: the "
                        "programs find their plug-ins and data from their own place")
  endif()
endforeach()
