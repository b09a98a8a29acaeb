# The end-to-end cases against the Windows build, under Wine: the same driver and cases as the
# Linux build's, through the Wine launcher, in a prefix made once per test run. Included by
# tests/e2e when BRIMSEL_WINDOWS_PROGRAM names the built .exe.
set(WineTests ${PROJECT_SOURCE_DIR}/tests/wine)
set(WinePrefix ${PROJECT_BINARY_DIR}/wine/prefix)

add_test(NAME wine.e2e.prefix COMMAND ${WineTests}/make-wine-prefix.sh ${WinePrefix})
set_tests_properties(wine.e2e.prefix PROPERTIES FIXTURES_SETUP wine-e2e-prefix LABELS wine TIMEOUT 180)
add_test(NAME wine.e2e.prefix.end COMMAND ${WineTests}/end-wine-prefix.sh ${WinePrefix})
set_tests_properties(wine.e2e.prefix.end PROPERTIES FIXTURES_CLEANUP wine-e2e-prefix LABELS wine TIMEOUT 30)

# The launcher's program and prefix: a discovered test takes one environment variable only.
target_compile_definitions(brimsel-e2e-driver PRIVATE
    BRIMSEL_E2E_WINDOWS_PROGRAM="${BRIMSEL_WINDOWS_PROGRAM}"
    BRIMSEL_E2E_WINE_PREFIX="${WinePrefix}")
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
