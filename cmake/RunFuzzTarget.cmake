# cmake -DFUZZER=<program> -DSEEDS=<seed corpus> -DWORK=<folder> -DRUNS=<count> -DSECONDS=<seconds>
#       -DMAX_LEN=<bytes> -P RunFuzzTarget.cmake
# Runs a libFuzzer target over its seed corpus: every seed once at its full size (the deep and long
# inputs), then RUNS runs with seed 1 on inputs mutated up to MAX_LEN bytes, which stay fast, for at
# most SECONDS seconds. The inputs it finds go to WORK, emptied first, so that every run starts from
# the seeds alone and repeats; a crashing input is written to WORK/crash-<hash>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(options -seed=1 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=${WORK}/)
foreach(phase "-runs=0" "-runs=${RUNS};-max_total_time=${SECONDS};-max_len=${MAX_LEN};-print_final_stats=1")
  execute_process(COMMAND ${FUZZER} ${phase} ${options} ${WORK} ${SEEDS} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
  endif()
endforeach()
