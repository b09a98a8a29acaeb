# The Windows headers as every Windows target here uses them: the wide functions, without the rarely
# used parts and without the min/max macros that break std::min and std::max.
function(brimsel_windows_definitions target scope)
    target_compile_definitions(${target} ${scope} UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endfunction()
