# The Windows headers as every Windows target here uses them: the wide functions, without the rarely
# used parts and without the min/max macros that break std::min and std::max. Link it PRIVATE, or
# PUBLIC where the target's own headers include <windows.h>.
add_library(brimsel-windows-definitions INTERFACE)
target_compile_definitions(brimsel-windows-definitions INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
