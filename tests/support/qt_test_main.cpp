#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/EarlyProcessEnd.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    quovix::test::guardAgainstAnEarlyProcessEnd();
    // Settings and desktop folders must point at the temporary folder before
    // the application object exists: QSettings reads them once per process.
    quovix::test::makeHermeticEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
