# The warnings of every target here, as targets to link PRIVATE. The program takes brimsel-warnings
# alone, so that a newer compiler's new warning never keeps a user from building it; the tests and
# benchmarks take brimsel-warnings-as-errors, so that a warning in them stops the build of the suite
# instead of scrolling by.
add_library(brimsel-warnings INTERFACE)
target_compile_options(brimsel-warnings INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion
    # A switch over an enumeration names every value: the message table has a text for each error.
    -Werror=switch)

add_library(brimsel-warnings-as-errors INTERFACE)
target_link_libraries(brimsel-warnings-as-errors INTERFACE brimsel-warnings)
target_compile_options(brimsel-warnings-as-errors INTERFACE -Werror
    # GCC 12 at -O3 warns of an overlapping copy inside std::string's own operator+ ("a" + text), in
    # its headers and never in ours: a false warning that GCC 13 no longer gives.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
