// The trial player's engine against a surface that records what it is asked
// to do: the drawing order, tracks, which steps are shown, stopping, one play
// at a time, frames only from Play, the delay and the review notice.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DisplayTestSupport.h"
#include "common/ErrorReport.h"
#include "display/TrialPlayerEngine.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"

namespace quovix {
namespace {

// Holds the arguments of one drawDisk call; the default == lets tests compare whole disks.
struct Disk {
    std::int32_t x;
    std::int32_t y;
    float radius;
    std::int32_t colour;
    bool operator==(const Disk&) const = default;
};

// Records every call as a line of text; its pump may run what a test asks.
class RecordingSurface : public TrialPlayerSurface {
public:
    // A fixed picture size of 800 by 600.
    std::int32_t pictureWidth() override { return 800; }
    std::int32_t pictureHeight() override { return 600; }
    void clearArray(bool show) override { calls.push_back(show ? "clear shown" : "clear"); }
    void drawDisk(std::int32_t x, std::int32_t y, float radius, std::int32_t colour) override {
        disks.push_back({x, y, radius, colour});
        calls.push_back("disk");
    }
    void showArray() override { calls.push_back("show"); }
    void writeStepBox(std::int32_t step) override { calls.push_back("step box " + std::to_string(step)); }
    void printNames(std::int32_t trial, std::int32_t step) override {
        calls.push_back("names " + std::to_string(trial) + "/" + std::to_string(step));
    }
    void printText(std::int32_t across, std::int32_t down, const std::string& text) override {
        calls.push_back("text " + std::to_string(across) + "," + std::to_string(down) + " " + text);
    }
    // Refuses only the step set in refusedFrame, so the engine's handling of a failed frame save
    // can be tested.
    bool saveFrame(std::int32_t step) override {
        calls.push_back("frame " + std::to_string(step));
        return step != refusedFrame;
    }
    void wait(std::int32_t milliseconds) override { calls.push_back("wait " + std::to_string(milliseconds)); }
    // The pump count is passed on, so a test can act at one chosen pump, such as pump 6 during the
    // second step.
    void pump() override {
        ++pumps;
        if (onPump) onPump(pumps);
    }

    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    // Each "names t/s" call marks a step as shown; the prefix is stripped, leaving "t/s".
    std::vector<std::string> shownSteps() const {
        std::vector<std::string> shown;
        for (const std::string& c : calls)
            if (c.rfind("names ", 0) == 0) shown.push_back(c.substr(6));
        return shown;
    }

    std::vector<std::string> calls;
    std::vector<Disk> disks;
    int pumps = 0;
    std::function<void(int pump)> onPump;
    std::int32_t refusedFrame = 0;  // the step whose frame the disk refuses
};

// Three objects (radii 20, 40, 40), properties 1 X, 2 Y, 3 colour, 4 radius;
// object o of trial t at step s stands at (100 o + s, 10 t + s).
class TrialPlayerEngineTest : public test::DisplayDataTest {
protected:
    // Worked example: object 2 of trial 1 at step 2 is at (202, 12) with colour 2002 and radius
    // 40.
    void SetUp() override {
        DisplayDataTest::SetUp();
        const double radii[] = {20, 40, 40};
        for (int o = 1; o <= 3; ++o) {
            for (int t = 1; t <= 2; ++t) {
                for (int s = 1; s <= 5; ++s) {
                    dblTrialValuesGP(o, 1, t, s) = 100 * o + s;
                    dblTrialValuesGP(o, 2, t, s) = 10 * t + s;
                    dblTrialValuesGP(o, 3, t, s) = 1000 * o + s;
                    dblTrialValuesGP(o, 4, t, s) = radii[o - 1];
                }
            }
        }
        // Object 4 holds values but the set has three objects: never drawn.
        dblTrialValuesGP(4, 4, 1, 1) = 99;
        // No frames, no delay and no tracks unless a test turns them on.
        blnSaveBitmapsGP = false;
        player.lngStepDelay = 0;
        player.blnHideTracksFP = true;
    }
    TrialPlayerEngine player;
    RecordingSurface surface;
};

TEST_F(TrialPlayerEngineTest, LargestFirstEqualRadiiInNumberOrderOnlyTheSetsObjects) {
    // In trial 1, step 2, objects 2 and 3 (radius 40) are drawn first in number order, then object
    // 1 (radius 20); object 4 is never drawn.
    player.Player(surface, 1, 2, 2, true, true, false);
    ASSERT_EQ(surface.disks.size(), 3u);
    EXPECT_EQ(surface.disks[0], (Disk{202, 12, 40.0f, 2002}));
    EXPECT_EQ(surface.disks[1], (Disk{302, 12, 40.0f, 3002}));
    EXPECT_EQ(surface.disks[2], (Disk{102, 12, 20.0f, 1002}));
    // The clear comes after the first stop check, before the first disk.
    EXPECT_EQ(surface.calls.front(), "clear");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(TrialPlayerEngineTest, TheDiskGetsTheRadiusInSinglePrecisionAndBadValuesDrawNothing) {
    dblTrialValuesGP(1, 4, 1, 1) = 20.6;  // sorts as 21, drawn as 20.6
    // A NaN X for object 2 and a Y of 5e9 for object 3 each stop that object being drawn, so only
    // object 1 is left.
    dblTrialValuesGP(2, 1, 1, 1) = std::nan("");
    dblTrialValuesGP(3, 2, 1, 1) = 5e9;
    player.Player(surface, 1, 1, 1, true, true, false);
    ASSERT_EQ(surface.disks.size(), 1u);
    EXPECT_EQ(surface.disks[0].radius, 20.6f);
}

TEST_F(TrialPlayerEngineTest, TracksAreTheTrialsOwnEarlierStepsInTheColourOfTheStepBefore) {
    player.blnHideTracksFP = false;
    // In trial 2, step 4, each object's disk is followed by radius-3 dots at steps 1 to 3; for
    // object 2 these are (201, 21), (202, 22) and (203, 23), in colour 2003, the colour of step 3.
    player.Player(surface, 2, 4, 4, false, true, false);
    // Per object: its disk, then dots at steps 1 to 3 of trial 2.
    ASSERT_EQ(surface.disks.size(), 3u * 4u);
    EXPECT_EQ(surface.disks[0], (Disk{204, 24, 40.0f, 2004}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(surface.disks[static_cast<std::size_t>(i)], (Disk{200 + i, 20 + i, 3.0f, 2003}));
    // Step 1 has no earlier step: no dot at all.
    surface.disks.clear();
    player.Player(surface, 2, 1, 1, false, true, false);
    EXPECT_EQ(surface.disks.size(), 3u);
}

TEST_F(TrialPlayerEngineTest, WhichStepsAreShown) {
    struct Case {
        bool hideSteps;
        bool lastOnly;
        std::int32_t start;
        std::int32_t end;
        std::vector<std::string> shown;
        int stepBoxes;
    };
    // shown lists the "trial/step" of every name print, and stepBoxes counts step box writes; each
    // shown step also has exactly one show.
    for (const Case& c : {Case{false, false, 2, 4, {"1/2", "1/3", "1/4"}, 3},  // Play
                          Case{true, true, 2, 4, {"1/4"}, 0},                  // hidden steps: the last
                          Case{false, true, 2, 4, {"1/4"}, 1},                 // last position only
                          Case{false, true, 3, 3, {"1/3"}, 1},                 // Tracks' redraw
                          Case{false, false, 4, 3, {}, 0}}) {                  // end before start
        RecordingSurface recorder;
        player.Player(recorder, 1, c.start, c.end, c.hideSteps, c.lastOnly, false);
        EXPECT_EQ(recorder.shownSteps(), c.shown) << c.start << ".." << c.end;
        int boxes = 0;
        for (const std::string& call : recorder.calls) boxes += call.rfind("step box", 0) == 0;
        EXPECT_EQ(boxes, c.stepBoxes);
        EXPECT_EQ(recorder.count("show"), static_cast<int>(c.shown.size()));
    }
}

TEST_F(TrialPlayerEngineTest, StopIsTakenBeforeTheNextObjectAndALeftOverRequestStopsTheNextCall) {
    // Stop pressed during the second step's pumps.
    surface.onPump = [this](int pump) {
        // Pump 6 comes while step 2 is being drawn, so step 2 is never shown.
        if (pump == 6) player.blnStopPlayingFP = true;
    };
    player.Player(surface, 1, 1, 5, false, false, false);
    EXPECT_EQ(surface.shownSteps(), (std::vector<std::string>{"1/1"})) << "the stopped step is not shown";
    EXPECT_FALSE(player.blnStopPlayingFP) << "the request is taken";
    EXPECT_FALSE(player.playing());

    // A stop request still set when a call begins is taken at the first check, and that call draws
    // nothing.
    player.blnStopPlayingFP = true;
    RecordingSurface next;
    player.Player(next, 1, 1, 1, true, true, false);
    EXPECT_TRUE(next.disks.empty());
    EXPECT_FALSE(player.blnStopPlayingFP);
}

TEST_F(TrialPlayerEngineTest, ACallThroughThePumpWhilePlayingStopsThePlayAndDrawsNothing) {
    RecordingSurface nested;
    surface.onPump = [&](int pump) {
        // A Player call made from inside the pump while a play is running draws nothing, and it
        // also stops the outer play before any step is shown.
        if (pump == 3) player.Player(nested, 2, 1, 1, true, true, false);
    };
    player.Player(surface, 1, 1, 5, false, false, false);
    EXPECT_TRUE(nested.calls.empty());
    EXPECT_TRUE(surface.shownSteps().empty());
    EXPECT_FALSE(player.blnStopPlayingFP);
}

TEST_F(TrialPlayerEngineTest, FramesComeOnlyFromPlayAndReplaceTheDelay) {
    player.lngStepDelay = 20;
    blnSaveBitmapsGP = true;
    // With frames on, each played step saves one frame instead of waiting.
    player.Player(surface, 1, 4, 5, false, false, false);
    EXPECT_EQ(surface.count("frame 4"), 1);
    EXPECT_EQ(surface.count("frame 5"), 1);
    EXPECT_EQ(surface.count("wait 20"), 0);
    // Single steps and redraws write none and wait as usual.
    for (const auto& [hide, lastOnly] : {std::pair{true, true}, std::pair{false, true}}) {
        RecordingSurface single;
        player.Player(single, 1, 3, 3, hide, lastOnly, false);
        EXPECT_EQ(single.count("frame 3"), 0);
        EXPECT_EQ(single.count("wait 20"), 1);
    }
}

TEST_F(TrialPlayerEngineTest, AFrameThatCannotBeSavedEndsThePlayThere) {
    blnSaveBitmapsGP = true;
    surface.refusedFrame = 3;
    // Step 3's frame is refused, so steps 1 to 3 are shown and step 4 is never reached.
    player.Player(surface, 1, 1, 5, false, false, false);
    EXPECT_EQ(surface.count("frame 3"), 1);
    EXPECT_EQ(surface.count("frame 4"), 0) << "the sequence stops at the frame the disk refused";
    EXPECT_EQ(surface.shownSteps().size(), 3u);
}

TEST_F(TrialPlayerEngineTest, AReviewEndsWithTheReturnNoticeAndTheRedrawClearsShowsAndNamesTwice) {
    // The "x" in the step box is read as step 1; the redraw clears with show, prints the names for
    // 2/1 twice and adds the return notice at (14, 10).
    player.ClearPlaceNameDisplayObjects(surface, "2", "x", true);
    EXPECT_EQ(surface.calls.front(), "clear shown");
    EXPECT_EQ(surface.shownSteps(), (std::vector<std::string>{"2/1", "2/1"}))
        << "a box without a number reads 1";
    EXPECT_EQ(surface.count("text 14,10 'Left Click' to Return"), 1);
}

TEST_F(TrialPlayerEngineTest, WithoutTheAssociationsNothingIsDrawnAndOneProblemIsLogged) {
    // Without screen properties no disks are drawn, but each of the three steps is still cleared
    // and shown, and error 112 is logged once.
    resetScreenProperties();
    player.Player(surface, 1, 1, 3, false, false, false);
    EXPECT_TRUE(surface.disks.empty());
    EXPECT_EQ(surface.count("clear"), 3) << "each step is still cleared and shown";
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "112");
}

TEST(TrialPlayerSpeed, TheSliderHalvesTheDelayAndLabelsItsEnds) {
    const std::int32_t delays[] = {2560, 1280, 640, 320, 160, 80, 40, 20, 10, 5, 0};
    // The delay halves at each position, from 2560 down to 5, and the last position gives 0.
    for (int p = 0; p < kSpeedPositions; ++p) EXPECT_EQ(stepDelayAtPosition(p), delays[p]) << p;
    EXPECT_EQ(speedLabelsAtPosition(0).slow, "Slow 0");
    EXPECT_EQ(speedLabelsAtPosition(5).fast, "  Fast");
    EXPECT_EQ(speedLabelsAtPosition(6).slow, "Slow");
    EXPECT_EQ(speedLabelsAtPosition(7).fast, "Fast 7");
}

}  // namespace
}  // namespace quovix
