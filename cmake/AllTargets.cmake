# tessaro_all_targets(<out>): every target the project's folders define, folder by folder from the
# top. For the steps that apply to all of them once they exist.
function(tessaro_all_targets out)
  set(all)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
