function(brimsel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion
        # A switch over an enumeration names every value: the message table has a text for each error.
        -Werror=switch)
endfunction()
