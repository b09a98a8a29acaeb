# Puts the shipped data files beside a program after each build. The schedule is copied when the
# shipped one is newer; the position file only when there is none, since the program rewrites it.
function(brimsel_data_files target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
            -DSOURCE=${PROJECT_SOURCE_DIR}/data
            -DDESTINATION=$<TARGET_FILE_DIR:${target}>
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyDataFiles.cmake
        VERBATIM)
endfunction()
