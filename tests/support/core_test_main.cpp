/*
 * Runs the core tests: the early-end guard, the temporary folders, and then Google Test.
 */
#include <gtest/gtest.h>

#include "support/EarlyProcessEnd.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    quovix::test::guardAgainstAnEarlyProcessEnd();
    quovix::test::makeHermeticEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
