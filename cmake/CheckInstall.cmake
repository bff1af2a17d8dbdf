cmake_minimum_required(VERSION 3.25)
# Checks that every file of the installation that StageInstall.cmake made (prefix PREFIX below the
# staging folder STAGE) lands where the programs and the desktop look for it. Run by CTest
# (Install.Layout).
set(prefix ${STAGE}${PREFIX})

set(expected
  bin/TessaroCenter
  bin/TessaroAgent
  bin/updater
  bin/TessaroSimBus
  bin/ToolkitGallery
  ${PLUGIN_DIR}/libserver.so
  ${PLUGIN_DIR}/libhttpweld.so
  share/TessaroCenter/log.conf
  share/TessaroCenter/param_base.xml
  share/TessaroCenter/simulator/units.json
  share/TessaroCenter/gallery/Pages.xml
  share/applications/TessaroCenter.desktop
  share/icons/hicolor/scalable/apps/TessaroCenter.svg
  share/applications/ToolkitGallery.desktop
  share/icons/hicolor/scalable/apps/ToolkitGallery.svg)
set(missing)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
# The udev rule where udev reads it, whatever the prefix.
set(rule ${STAGE}${UDEV_RULES_DIR}/60-tessaro.rules)
if(NOT EXISTS ${rule})
  list(APPEND missing ${UDEV_RULES_DIR}/60-tessaro.rules)
endif()

# The whole resources tree, minus the desktop files kept beside it.
file(GLOB_RECURSE resources RELATIVE ${SOURCE_DIR}/resources ${SOURCE_DIR}/resources/*)
foreach(file IN LISTS resources)
  if(NOT file MATCHES "^linux/" AND NOT EXISTS ${prefix}/share/TessaroCenter/${file})
    list(APPEND missing share/TessaroCenter/${file})
  endif()
endforeach()
if(EXISTS ${prefix}/share/TessaroCenter/linux)
  list(APPEND missing "share/TessaroCenter/linux (should not be installed)")
endif()
foreach(program TessaroCenter ToolkitGallery)
  execute_process(COMMAND test -x ${prefix}/bin/${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    list(APPEND missing "bin/${program} is not executable")
  endif()
endforeach()

foreach(program TessaroCenter ToolkitGallery)
  set(desktop)
  if(EXISTS ${prefix}/share/applications/${program}.desktop)
    file(STRINGS ${prefix}/share/applications/${program}.desktop desktop)
  endif()
  foreach(line "Exec=${program}" "Icon=${program}")
    if(NOT line IN_LIST desktop)
      list(APPEND missing "${line} in ${program}.desktop")
    endif()
  endforeach()
endforeach()

# The udev rule names the family's vendor id.
file(STRINGS ${SOURCE_DIR}/velmarausblib/src/UsbTypes.h vendor REGEX "FamilyVendorId = 0x")
string(REGEX REPLACE ".*0x([0-9A-Fa-f]+).*" "\\1" vendor "${vendor}")
string(TOLOWER "${vendor}" vendor)
set(rules)
if(EXISTS ${rule})
  file(READ ${rule} rules)
endif()
if(NOT rules MATCHES "ATTR{idVendor}==\"${vendor}\", TAG\\+=\"uaccess\"")
  list(APPEND missing "the vendor id ${vendor} with TAG+=\"uaccess\" in 60-tessaro.rules")
endif()

if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "The installation lacks:\n  ${text}")
endif()
