# The Debian package of the installation (cmake/Install.cmake), made by scripts/package.sh with
# `cpack -G DEB` in a Release build folder configured with the prefix /usr. Its dependencies are
# those dpkg-shlibdeps finds for the libraries the programs and plug-ins link, and the ones they
# load at run time or read files of, named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessarocenter)
# The programs' own version, all four parts (CPack's default keeps three).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velmara)
# Whoever ships the package names a reachable maintainer here.
set(TESSARO_PACKAGE_MAINTAINER "TessaroCenter maintainers <tessarocenter@velmara.invalid>"
    CACHE STRING "The Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${TESSARO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "control center for Tessaro USB audio interfaces")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "TessaroCenter shows and changes everything a Tessaro USB audio interface\n"
       "offers: inputs, mixers, outputs, clock and settings. TessaroAgent watches\n"
       "the units and serves a local HTTP API, advertised by DNS-SD. Both work on\n"
       "simulated units without hardware.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time (libusb, avahi's libdns_sd, the X libraries JUCE opens), and the
# packages whose files the program data links to (resources/fonts, resources/dictionary).
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS libusb-1.0-0 libavahi-compat-libdnssd1
       libxext6 libxrandr2 libxinerama1 libxcursor1 libxrender1 fonts-inter fonts-font-awesome
       hunspell-en-us)
# DNS-SD advertising, and opening manuals and links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "avahi-daemon, xdg-utils")

# The package's documentation, which Debian asks of every package: the copyright notice and a
# changelog (compressed, without a time stamp of its own).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
string(TIMESTAMP TESSARO_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
install(FILES ${TESSARO_RESOURCES_DIR}/linux/copyright DESTINATION ${doc_dir})
install(CODE "execute_process(COMMAND gzip -n -9 -c ${PROJECT_BINARY_DIR}/changelog
                              OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${doc_dir})

# The udev rule has an absolute destination (/usr/lib/udev/rules.d).
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
# CPack installs what the build folder built (package.sh builds the installed targets only) instead
# of building every test program first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

add_test(NAME Package.Version
         COMMAND ${CMAKE_COMMAND} -DHEADER=${TESSARO_VERSION_HEADER}
                 -DCPACK_CONFIG=${PROJECT_BINARY_DIR}/CPackConfig.cmake -DCHANGELOG=${PROJECT_BINARY_DIR}/changelog
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckPackageVersion.cmake)
