#pragma once
// Trial data the display draws: properties 1 to 4 are the screen's X, Y,
// colour and radius, and the objects carry the names given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "display/TrialPlayerEngine.h"
#include "display/prjObjectDisplay.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"

namespace quovix::test {

// The small screen the display's window tests give the program.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

inline void screenPropertiesOneToFour(std::vector<std::string> objectNames) {
    objectNames.insert(objectNames.begin(), std::string());
    CurrentQuosGP.strObjectNames = std::move(objectNames);
    dblScreenPropertyXGP = 1;
    dblScreenPropertyYGP = 2;
    dblScreenPropertyColourGP = 3;
    dblScreenPropertyRadiusGP = 4;
}

// Three objects, Ant, Bee and Cat, drawn by properties 1 to 4; nothing of the
// display's state is left behind.
class DisplayDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTrialData();
        clearRecordedErrors();
        CurrentQuosGP = CurrentQuosRecord{};
        screenPropertiesOneToFour({"Ant", "Bee", "Cat"});
    }
    void TearDown() override {
        resetTrialData();
        resetScreenProperties();
        resetCurrentEnvironment();
        bytDisplayPixelsGP.resize(0, 0);
        blnSaveBitmapsGP = false;
        clearRecordedErrors();
    }
};

}  // namespace quovix::test
