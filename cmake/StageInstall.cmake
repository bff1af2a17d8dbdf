cmake_minimum_required(VERSION 3.25)
# Installs the build folder BUILD_DIR with the prefix PREFIX below the staging folder STAGE
# (DESTDIR), which it empties first. Run by CTest (Install.Stage).
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
