# cmake -DFUZZER=<program> -DSEEDS=<seed corpus> -DWORK=<folder> -DRUNS=<count> -P RunFuzzTarget.cmake
# Runs a libFuzzer target a fixed number of times with seed 1 over its seed corpus. The inputs it
# finds go to WORK, emptied first, so that every run starts from the seeds alone and repeats; a
# crashing input is written to WORK/crash-<hash>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
endif()
