# cmake -D PROGRAM=<test program> -P ExpectLeakFailure.cmake: the program's tests pass, yet it must
# end with a failure that names JUCE's leak report.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "a JUCE object alive at exit left the exit status 0:\n${output}")
endif()
foreach(text "[  PASSED  ] 1 test" "*** Leaked objects detected" "the test program fails")
  string(FIND "${output}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "\"${text}\" is missing from the output:\n${output}")
  endif()
endforeach()
