# cmake -D BUILD_DIR=<build folder> -D TARGET=<target> -P ExpectWarningFailure.cmake: building the
# target, whose source has an unused variable and nothing else amiss, must fail on that warning.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "a warning left the build of ${TARGET} passing:\n${output}")
endif()
# gcc: [-Werror=unused-variable]; clang: [-Werror,-Wunused-variable].
if(NOT output MATCHES "error: unused variable" OR NOT output MATCHES "-Werror[=,](-W)?unused-variable")
  message(FATAL_ERROR "the build of ${TARGET} failed, but not on its warning:\n${output}")
endif()
