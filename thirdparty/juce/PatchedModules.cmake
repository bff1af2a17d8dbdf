# JUCE modules built from a patched copy: each patch file in patches/ is named
# <module>-<what>.patch and applies with `patch -p1` inside the modules folder. At configure time
# the named modules are copied from the installed JUCE into the build tree and their patches
# applied; a patch that does not apply stops the configure. The copy is made again only when the
# patches or the installed module change.

set(VELMARA_JUCE_PATCH_DIR "${CMAKE_CURRENT_LIST_DIR}/patches")
set(VELMARA_JUCE_PATCHED_MODULES_DIR "${CMAKE_BINARY_DIR}/juce-patched")

# velmara_patch_juce_modules(<out var>): copies and patches the modules, sets <out var> to the
# list of patched module names.
function(velmara_patch_juce_modules out_var)
  find_program(VELMARA_PATCH_PROGRAM patch REQUIRED)
  file(GLOB patches CONFIGURE_DEPENDS "${VELMARA_JUCE_PATCH_DIR}/*.patch")
  list(SORT patches)
  # An edited patch configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patches})
  set(modules "")
  foreach(patch_file IN LISTS patches)
    get_filename_component(name "${patch_file}" NAME)
    string(REGEX MATCH "^juce_[a-z_]+" module "${name}")
    if(NOT module)
      message(FATAL_ERROR "JUCE patch ${name}: the name does not start with a module name")
    endif()
    list(APPEND modules "${module}")
    list(APPEND "patches_of_${module}" "${patch_file}")
  endforeach()
  list(REMOVE_DUPLICATES modules)

  foreach(module IN LISTS modules)
    set(source "/usr/share/juce/modules/${module}")
    set(copy "${VELMARA_JUCE_PATCHED_MODULES_DIR}/${module}")
    if(NOT EXISTS "${source}/${module}.h")
      message(FATAL_ERROR "JUCE patch: the module ${module} is not installed at ${source}")
    endif()
    # What the copy is made of: the installed module's files and the patches, by content.
    file(GLOB_RECURSE module_files LIST_DIRECTORIES false "${source}/*")
    list(SORT module_files)
    set(stamp "")
    foreach(module_file IN LISTS module_files)
      file(SHA256 "${module_file}" digest)
      string(APPEND stamp "${digest}")
    endforeach()
    string(SHA256 stamp "${stamp}")
    foreach(patch_file IN LISTS "patches_of_${module}")
      file(SHA256 "${patch_file}" digest)
      string(APPEND stamp " ${digest}")
    endforeach()
    set(stamp_file "${VELMARA_JUCE_PATCHED_MODULES_DIR}/${module}.stamp")
    if(EXISTS "${stamp_file}")
      file(READ "${stamp_file}" previous)
      if(previous STREQUAL stamp)
        continue()
      endif()
    endif()
    file(REMOVE_RECURSE "${copy}" "${stamp_file}")
    file(COPY "${source}" DESTINATION "${VELMARA_JUCE_PATCHED_MODULES_DIR}")
    foreach(patch_file IN LISTS "patches_of_${module}")
      execute_process(
        COMMAND "${VELMARA_PATCH_PROGRAM}" -p1 --batch --forward --no-backup-if-mismatch -i "${patch_file}"
        WORKING_DIRECTORY "${VELMARA_JUCE_PATCHED_MODULES_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
      if(NOT result EQUAL 0)
        file(REMOVE_RECURSE "${copy}")
        message(FATAL_ERROR "JUCE patch ${patch_file} does not apply to ${source}:\n${output}")
      endif()
    endforeach()
    file(WRITE "${stamp_file}" "${stamp}")
    message(STATUS "JUCE module ${module} patched: ${patches_of_${module}}")
  endforeach()
  set(${out_var} "${modules}" PARENT_SCOPE)
endfunction()
