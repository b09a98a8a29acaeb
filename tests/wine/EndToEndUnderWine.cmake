# The end-to-end cases against the Windows build, under Wine: the same driver and cases as the
# Linux build's, through the Wine launcher, in a prefix made once per test run. Included by
# tests/e2e when BRIMSEL_WINDOWS_PROGRAM names the built .exe.
set(WineTests ${PROJECT_SOURCE_DIR}/tests/wine)
set(WinePrefix ${PROJECT_BINARY_DIR}/wine/prefix)

add_test(NAME wine.e2e.prefix COMMAND ${WineTests}/make-wine-prefix.sh ${WinePrefix})
set_tests_properties(wine.e2e.prefix PROPERTIES FIXTURES_SETUP wine-e2e-prefix LABELS wine TIMEOUT 180)
add_test(NAME wine.e2e.prefix.end COMMAND ${WineTests}/end-wine-prefix.sh ${WinePrefix})
set_tests_properties(wine.e2e.prefix.end PROPERTIES FIXTURES_CLEANUP wine-e2e-prefix LABELS wine TIMEOUT 30)

# A prefix without a desktop of its own: each program starts its desktop on the test's display, and
# sees the monitors that the test made there.
set(WinePerProgramPrefix ${PROJECT_BINARY_DIR}/wine/prefix-per-program)
add_test(NAME wine.e2e.prefix-per-program
    COMMAND ${WineTests}/make-wine-prefix.sh ${WinePerProgramPrefix} 96 per-program)
set_tests_properties(wine.e2e.prefix-per-program PROPERTIES
    FIXTURES_SETUP wine-e2e-prefix-per-program LABELS wine TIMEOUT 180)
add_test(NAME wine.e2e.prefix-per-program.end COMMAND ${WineTests}/end-wine-prefix.sh ${WinePerProgramPrefix})
set_tests_properties(wine.e2e.prefix-per-program.end PROPERTIES
    FIXTURES_CLEANUP wine-e2e-prefix-per-program LABELS wine TIMEOUT 30)

# The launcher's program and prefix: a discovered test takes one environment variable only. The
# programs that hold a file open and read a message box are built in the Windows tree beside it.
get_filename_component(WindowsTree ${BRIMSEL_WINDOWS_PROGRAM} DIRECTORY)
target_compile_definitions(brimsel-e2e-driver PRIVATE
    BRIMSEL_E2E_WINDOWS_PROGRAM="${BRIMSEL_WINDOWS_PROGRAM}"
    BRIMSEL_E2E_WINE_PREFIX="${WinePrefix}"
    BRIMSEL_E2E_WINE_PER_PROGRAM_PREFIX="${WinePerProgramPrefix}"
    BRIMSEL_E2E_WINDOWS_FILE_HOLDER="${WindowsTree}/tests/wine/brimsel-hold-file.exe"
    BRIMSEL_E2E_WINDOWS_BOX_READER="${WindowsTree}/tests/wine/brimsel-message-box-text.exe")
gtest_discover_tests(brimsel-e2e-tests
    TEST_PREFIX wine.
    PROPERTIES
        LABELS wine
        TIMEOUT 180
        FIXTURES_REQUIRED wine-e2e-prefix
        # One at a time: the prefix has one Windows desktop, with one active window on it.
        RESOURCE_LOCK wine-desktop
        ENVIRONMENT BRIMSEL_E2E_LAUNCHER=wine
    DISCOVERY_TIMEOUT 30)

gtest_discover_tests(brimsel-e2e-monitor-tests
    TEST_PREFIX wine.
    PROPERTIES
        LABELS wine
        TIMEOUT 180
        FIXTURES_REQUIRED wine-e2e-prefix-per-program
        # One at a time: the programs of the prefix share its server and desktop.
        RESOURCE_LOCK wine-desktop-per-program
        ENVIRONMENT BRIMSEL_E2E_LAUNCHER=wine-per-program
    DISCOVERY_TIMEOUT 30)

# At 144 DPI, in a prefix of its own.
set(WineHighDpiPrefix ${PROJECT_BINARY_DIR}/wine/prefix-144)
add_test(NAME wine.e2e.prefix-144 COMMAND ${WineTests}/make-wine-prefix.sh ${WineHighDpiPrefix} 144)
set_tests_properties(wine.e2e.prefix-144 PROPERTIES FIXTURES_SETUP wine-e2e-prefix-144 LABELS wine TIMEOUT 180)
add_test(NAME wine.e2e.prefix-144.end COMMAND ${WineTests}/end-wine-prefix.sh ${WineHighDpiPrefix})
set_tests_properties(wine.e2e.prefix-144.end PROPERTIES FIXTURES_CLEANUP wine-e2e-prefix-144 LABELS wine TIMEOUT 30)

add_executable(brimsel-wine-high-dpi-tests ${WineTests}/HighDpiTest.cpp)
target_compile_definitions(brimsel-wine-high-dpi-tests PRIVATE
    BRIMSEL_E2E_WINDOWS_PROGRAM="${BRIMSEL_WINDOWS_PROGRAM}"
    BRIMSEL_WINE_HIGH_DPI_PREFIX="${WineHighDpiPrefix}")
target_link_libraries(brimsel-wine-high-dpi-tests PRIVATE brimsel-e2e-driver GTest::gtest_main)
target_link_libraries(brimsel-wine-high-dpi-tests PRIVATE brimsel-warnings-as-errors)
add_test(NAME wine.HighDpi COMMAND brimsel-wine-high-dpi-tests)
set_tests_properties(wine.HighDpi PROPERTIES
    LABELS wine TIMEOUT 180 FIXTURES_REQUIRED wine-e2e-prefix-144)

# Both builds in one folder, one copy's save held at its flush (tests/e2e/SyncGate.cpp, preloaded)
# while the other copy saves. They share the prefix's desktop with the cases above.
add_library(brimsel-sync-gate MODULE ${PROJECT_SOURCE_DIR}/tests/e2e/SyncGate.cpp)
target_compile_features(brimsel-sync-gate PRIVATE cxx_std_20)
target_link_libraries(brimsel-sync-gate PRIVATE brimsel-warnings-as-errors)
add_executable(brimsel-e2e-two-builds-tests ${PROJECT_SOURCE_DIR}/tests/e2e/TwoBuildsTest.cpp)
target_compile_definitions(brimsel-e2e-two-builds-tests PRIVATE
    BRIMSEL_E2E_NATIVE_PROGRAM="$<TARGET_FILE:todays-brimsel>"
    BRIMSEL_E2E_WINDOWS_PROGRAM="${BRIMSEL_WINDOWS_PROGRAM}"
    BRIMSEL_E2E_WINE_PREFIX="${WinePrefix}"
    BRIMSEL_E2E_WINDOWS_FILE_HOLDER="${WindowsTree}/tests/wine/brimsel-hold-file.exe"
    BRIMSEL_E2E_WINDOWS_BOX_READER="${WindowsTree}/tests/wine/brimsel-message-box-text.exe"
    BRIMSEL_E2E_SYNC_GATE="$<TARGET_FILE:brimsel-sync-gate>")
target_link_libraries(brimsel-e2e-two-builds-tests PRIVATE brimsel-e2e-driver GTest::gtest_main)
add_dependencies(brimsel-e2e-two-builds-tests todays-brimsel brimsel-sync-gate)
target_link_libraries(brimsel-e2e-two-builds-tests PRIVATE brimsel-warnings-as-errors)
gtest_discover_tests(brimsel-e2e-two-builds-tests
    TEST_PREFIX wine.
    PROPERTIES
        LABELS wine
        TIMEOUT 180
        FIXTURES_REQUIRED wine-e2e-prefix
        RESOURCE_LOCK wine-desktop
    DISCOVERY_TIMEOUT 30)
