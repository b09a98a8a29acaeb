# The Windows build where no window system answers: the program ends with status 1 and says that it
# cannot create its window, naming it, rather than blaming a file. Run by ctest:
# cmake -DWINE_RUN=... -DPREFIX=... -DPROGRAM=... -P NoWindowSystem.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DISPLAY=:65432 ${WINE_RUN} ${PREFIX} ${PROGRAM}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    OUTPUT_QUIET
    TIMEOUT 60)
set(expected "The window system cannot create the program's window[.] Window: Form1")
if(NOT status EQUAL 1 OR NOT errors MATCHES "${expected}")
    message(FATAL_ERROR "expected status 1 and \"${expected}\", got status ${status} and: ${errors}")
endif()
