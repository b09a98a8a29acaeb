// The tests that run the Windows program as a process of its own: brimsel-wine-program-tests PROGRAM
#include <gtest/gtest.h>

#include <cstdio>

#include "ProgramRun.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    winetests::programFile = argv[1];
    return RUN_ALL_TESTS();
}
