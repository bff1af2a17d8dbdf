# The installation's folders below its prefix. They stay relative, so that a program finds its
# plug-ins and data from its own place (<prefix>/bin) whatever --prefix or DESTDIR installs it.
include(GNUInstallDirs)
# The plug-ins are the agent's own, not libraries for other programs: one folder for every prefix,
# so that a build folder configured for /usr/local (scripts/run.sh) installed with --prefix /usr
# puts them where the package does (GNUInstallDirs' LIBDIR follows the prefix of the configuration).
# They lie one folder below lib/TessaroCenter: CPack's Debian generator takes a library right
# below lib/<folder> for one of the dynamic linker's and makes the package run ldconfig when it is
# installed and removed, which the plug-ins, loaded by their full path, never need.
set(TESSARO_INSTALL_PLUGIN_DIR lib/TessaroCenter/plugins)
set(TESSARO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/TessaroCenter)
foreach(folder CMAKE_INSTALL_BINDIR TESSARO_INSTALL_PLUGIN_DIR TESSARO_INSTALL_DATA_DIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "${folder} (${${folder}}) must be relative to the install prefix: the "
                        "programs find their plug-ins and data from their own place")
  endif()
endforeach()
