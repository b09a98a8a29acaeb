# Measures the program's start-up beside its baseline's, each standing in a fresh directory with the
# shipped data, as a user's copy would: the program rewrites its position file there on every close.
# Wants FIRST_FRAME, PROGRAM, BASELINE, DATA and RUNS. Optional: LAUNCHER, the command that runs
# both (wine for the Windows build), and OUTPUT, the file that takes the figures.

string(RANDOM LENGTH 8 suffix)
set(run "$ENV{TMPDIR}")
if(NOT run)
    set(run "/tmp")
endif()
set(run "${run}/brimsel-first-frame-${suffix}")
file(MAKE_DIRECTORY "${run}/program" "${run}/baseline")
file(COPY "${PROGRAM}" "${DATA}/nittei.txt" "${DATA}/ichi.txt" DESTINATION "${run}/program")
file(COPY "${BASELINE}" DESTINATION "${run}/baseline")
get_filename_component(programName "${PROGRAM}" NAME)
get_filename_component(baselineName "${BASELINE}" NAME)

if(OUTPUT)
    set(outputArguments OUTPUT_FILE "${OUTPUT}")
endif()
execute_process(
    COMMAND "${FIRST_FRAME}" --runs ${RUNS} --log "${run}/programs.log" --work "${run}"
        --program ours "${run}/program" ${LAUNCHER} "./${programName}"
        --program baseline "${run}/baseline" ${LAUNCHER} "./${baselineName}"
    ${outputArguments}
    RESULT_VARIABLE result
    TIMEOUT 900)
if(EXISTS "${run}/programs.log")
    file(READ "${run}/programs.log" log)
endif()
file(REMOVE_RECURSE "${run}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The start-up benchmark failed (${result}). The programs wrote:\n${log}")
endif()
