// The trial player's rules, the naming of new trial sets and the property
// values panel's layout, without windows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/PropertyValuesLayout.h"
#include "display/TrialPlayerRules.h"
#include "display/TrialSetNaming.h"

namespace quovix {
namespace {

// playerBoxNumber reads only whole numbers of 1 or more, with surrounding spaces trimmed (" 12 "
// gives 12). Empty text, zero, negatives, fractions, letters and "99999999999" (too large for a
// 32-bit int) all fall back to 1.
TEST(TrialPlayerRules, TheBoxesReadWholeNumbersFromOneAndAnythingElseAsOne) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"7", 7}, {" 12 ", 12}, {"", 1}, {"0", 1}, {"-3", 1}, {"2.5", 1}, {"x", 1}, {"99999999999", 1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(playerBoxNumber(text), number) << text;
}

// trialPlayerLayout gives a layout for states 1 to 4 and nothing for any other state. Its second
// argument is whether the player was started with a file.
TEST(TrialPlayerRules, TheFourStatesLookAsDesignedAndAnyOtherIsUnknown) {
    // Dereferenced unchecked because states 1 to 4 are expected to give a layout.
    const TrialPlayerLayout one = *trialPlayerLayout(1, false);
    EXPECT_FALSE(one.diskSaveEnabled);
    EXPECT_TRUE(one.nextFileEnabled);
    EXPECT_FALSE(one.playEnabled);
    EXPECT_FALSE(one.sliderShown);
    EXPECT_TRUE(one.nextTrialGreen);
    EXPECT_EQ(one.buttonRowTop, 15);
    EXPECT_EQ(one.trialRowTop, 390);
    // State 1 has no step row. In state 2 all three rows sit lower (buttons 475, trials 850, steps
    // 1210) and the window grows from 1110 to 1950.
    EXPECT_FALSE(one.stepRowTop);
    EXPECT_EQ(one.windowHeight, 1110);
    const TrialPlayerLayout four = *trialPlayerLayout(4, false);
    EXPECT_TRUE(four.diskSaveEnabled);
    // The save button's caption depends on the state: "Disk Save" in state 4, "Save pictures" in
    // state 2.
    EXPECT_EQ(four.diskSaveCaption, "Disk Save");
    EXPECT_FALSE(four.nextFileEnabled);
    const TrialPlayerLayout two = *trialPlayerLayout(2, false);
    EXPECT_EQ(two.diskSaveCaption, "Save pictures");
    EXPECT_TRUE(two.playEnabled);
    EXPECT_EQ(two.buttonRowTop, 475);
    EXPECT_EQ(two.trialRowTop, 850);
    EXPECT_EQ(two.stepRowTop, 1210);
    EXPECT_EQ(two.windowHeight, 1950);
    EXPECT_EQ(two.trialButtons, PlayerTrialButtons::AsDesigned);
    const TrialPlayerLayout three = *trialPlayerLayout(3, false);
    EXPECT_EQ(three.trialButtons, PlayerTrialButtons::Disabled);
    EXPECT_TRUE(three.firstStepEnabled);
    EXPECT_EQ(three.then, PlayerStateThen::LastTrialFirstStep);
    // With the second argument true, Next File is disabled in state 2.
    EXPECT_FALSE(trialPlayerLayout(2, true)->nextFileEnabled) << "started with a file";
    // State 5 gets no layout; the caller is left to report it with unknownPlayerStateText.
    EXPECT_FALSE(trialPlayerLayout(5, false));
    EXPECT_EQ(unknownPlayerStateText(5), "Unknown trial player state 5");
}

// A set of 5 trials of 10 steps each. Every trial move resets the step to 1, and moves clamp at
// the ends: NextTrial from trial 5 stays on 5, and NextStep from step 10 stays on 10.
TEST(TrialPlayerRules, TheButtonsStayWithinTheSet) {
    using M = PlayerMove;
    struct Case {
        M move;
        TrialAndStep now;
        TrialAndStep next;
    };
    for (const Case& c : {Case{M::FirstTrial, {3, 4}, {1, 1}}, Case{M::PreviousTrial, {1, 4}, {1, 1}},
                          Case{M::PreviousTrial, {3, 4}, {2, 1}}, Case{M::NextTrial, {5, 2}, {5, 1}},
                          Case{M::NextTrial, {2, 2}, {3, 1}}, Case{M::LastTrial, {2, 2}, {5, 1}},
                          Case{M::FirstStep, {2, 7}, {2, 1}}, Case{M::PreviousStep, {2, 1}, {2, 1}},
                          Case{M::NextStep, {2, 9}, {2, 10}}, Case{M::NextStep, {2, 10}, {2, 10}},
                          Case{M::LastStep, {2, 3}, {2, 10}}}) {
        // The move is cast to int so that a failure can print it.
        EXPECT_EQ(afterPlayerMove(c.move, c.now, 5, 10), c.next) << static_cast<int>(c.move);
    }
}

// playRange(step, last step, flag). An ordinary play starts from the step after the current one (3
// gives 4). With the flag, per the messages, it replays the same step after asking, unless it is
// already on the last step; then it starts from 1 without asking.
TEST(TrialPlayerRules, PlayGoesOnFromTheNextStepOrAgainFromTheFirst) {
    EXPECT_EQ(playRange(3, 10, false), (PlayRange{4, false, false}));
    EXPECT_EQ(playRange(3, 10, true), (PlayRange{3, false, true})) << "frames: the step again, after asking";
    EXPECT_EQ(playRange(10, 10, true), (PlayRange{1, true, false})) << "the last step: from 1, no question";
}

// An entry is a number, spaces, an "@" time stamp, an optional "(n) " counter, a title, " V" with
// three digits, and ".qpkt". Named raises the version (V099 gives V100). V997 gives V998, but V998
// and V999 both report LastVersion. Any departure from the pattern is Unreadable.
TEST(TrialPlayerRules, TheNextVersionOfAnAmendedSet) {
    struct Case {
        const char* entry;
        NextVersionOutcome outcome;
        const char* name;
    };
    using O = NextVersionOutcome;
    for (const Case& c : {
             // The counter counts as one only when a space follows it; "(2)Orbit" stays in the
             // title whole.
             Case{"3    2025-06-01@12.00.00 Protons Trials 3 Steps 1 V001.qpkt", O::Named,
                  "Protons Trials 3 Steps 1 V002.qpkt"},
             Case{"12    2025-06-01@12.00.00 Orbit V099.qpkt", O::Named, "Orbit V100.qpkt"},
             Case{"1    2025-06-01@12.00.00 Orbit V997.qpkt", O::Named, "Orbit V998.qpkt"},
             // The counter of a second set of one name in one second is no part of the title.
             Case{"4    2025-06-01@12.00.00 (2) Orbit V003.qpkt", O::Named, "Orbit V004.qpkt"},
             Case{"4    2025-06-01@12.00.00 (2)Orbit V003.qpkt", O::Named, "(2)Orbit V004.qpkt"},
             Case{"1    2025-06-01@12.00.00 (2) V001.qpkt", O::Unreadable, ""},
             Case{"1    2025-06-01@12.00.00 Orbit V998.qpkt", O::LastVersion, ""},
             Case{"1    2025-06-01@12.00.00 Orbit V999.qpkt", O::LastVersion, ""},
             Case{"1    2025-06-01@12.00.00 V001.qpkt", O::Unreadable, ""},
             Case{"1    Orbit V001.qpkt", O::Unreadable, ""},
             Case{"1    2025-06-01@12.00.00 Orbit V01.qpkt", O::Unreadable, ""},
             Case{"1    2025-06-01@12.00.00 Orbit V001.txt", O::Unreadable, ""},
             Case{"1    2025-06-01 12.00.00 Orbit V001.qpkt", O::Unreadable, ""},
             Case{"Orbit", O::Unreadable, ""},
         }) {
        const NextVersion next = nextVersionName(c.entry);
        EXPECT_EQ(next.outcome, c.outcome) << c.entry;
        // Only a Named outcome carries a file name; every other outcome leaves it empty.
        EXPECT_EQ(next.fileName, c.name) << c.entry;
    }
}

// nextFileIndex wraps past the last file to 0 and moves a negative index to 0. With no files it
// gives -1.
TEST(TrialPlayerRules, NextFileWrapsAndItsCaptionStartsAtTheWordTrial) {
    EXPECT_EQ(nextFileIndex(2, 3), 0);
    EXPECT_EQ(nextFileIndex(0, 1), 0);
    EXPECT_EQ(nextFileIndex(-1, 3), 0);
    EXPECT_EQ(nextFileIndex(0, 0), -1);
    // The caption is a number, a colon and two spaces, then the entry from the word "Trials"
    // onward.
    EXPECT_EQ(nextFileCaption(1, "2    2025-06-01@12.00.00 Dots Trials 2 Steps 5 V001.qpkt"),
              "2:  Trials 2 Steps 5 V001.qpkt");
    // With no "Trials", the text is cut at offset 20, which falls inside the time stamp.
    EXPECT_EQ(nextFileCaption(0, "1    2025-06-01@12.00.00 Orbit V001.qpkt"), "1:  0.00 Orbit V001.qpkt")
        << "without the word, from the 21st character";
}

// Spaces at either end are trimmed without asking. A doubled inner space, removed punctuation or a
// cut at 100 characters sets ask. A name left empty by cleaning becomes "Temporary Name" with ask
// and shown set. Empty or blank input gives the same name with neither set.
TEST(TrialSetNaming, TypedNamesAreCleanedAndAskedAbout) {
    struct Case {
        std::string typed;
        std::string name;
        bool ask;
        bool shown;
    };
    // One character over the 100-character limit.
    const std::string hundredAndOne(101, 'a');
    for (const Case& c :
         {Case{"Protons Mutually Repelling", "Protons Mutually Repelling", false, true},
          Case{"  Protons  ", "Protons", false, true},
          Case{"Protons  Repelling", "Protons Repelling", true, true},
          Case{"Protons? Repelling!", "Protons Repelling", true, true},
          Case{"Protons ?", "Protons", true, true}, Case{hundredAndOne, std::string(100, 'a'), true, true},
          Case{"?!*", "Temporary Name", true, true}, Case{"", "Temporary Name", false, false},
          Case{"   ", "Temporary Name", false, false}}) {
        const CleanedTrialSetName cleaned = cleanedTrialSetName(c.typed);
        EXPECT_EQ(cleaned.name, c.name) << c.typed;
        EXPECT_EQ(cleaned.ask, c.ask) << c.typed;
        EXPECT_EQ(cleaned.shown, c.shown) << c.typed;
    }
}

TEST(TrialSetNaming, TheFileNameCarriesTheCountsWrittenAndTheKindGivesTheFolder) {
    // With the second argument 0 the file name leaves out the trial and step counts. With 25 it
    // writes "Trials 20 Steps 1".
    EXPECT_EQ(newTrialSetFileName("Protons", 25, 1, 20, 1), "Protons Trials 20 Steps 1 V001.qpkt");
    EXPECT_EQ(newTrialSetFileName("Protons", 0, 1, 20, 1), "Protons V001.qpkt");
    EXPECT_EQ(trialSetKindFolder(1), "Static");
    EXPECT_EQ(trialSetKindFolder(2), "Dynamic");
    EXPECT_EQ(trialSetKindFolder(3), "Simulation");
    // Kinds 1 to 3 map to folders, and kind 0 maps to none.
    EXPECT_FALSE(trialSetKindFolder(0));
    // The path is taken from a success message after " in ". A failure message yields no path.
    EXPECT_EQ(savedTrialSetPath("Successfully Saved Complete Trial Set in /r/a.qpkt"),
              std::filesystem::path("/r/a.qpkt"));
    EXPECT_FALSE(savedTrialSetPath("ProcessTrialSetSaverPFHR failed"));
}

// A value box is 90 per character plus 220: "12" gives 400, and 12 characters give 1300. The panel
// height adds 240 for every row plus one, and the frame top is that row height plus 200. The
// memory records whether a layout is the first one and what the longest value was.
TEST(PropertyValuesLayout, TheBoxesWidenWithTheLongestValueAndTheFrameShowsFromTheSecondLayout) {
    PanelMemory memory;
    const PanelMeasures measures;
    const std::vector<std::string> start(32, "Value");
    PanelLayout first = propertyValuesLayout(start, 3, measures, memory);
    // The first layout keeps the measured width of 670, since "Value" is not compared with
    // anything.
    EXPECT_EQ(first.valueWidth, 670);
    EXPECT_EQ(first.panelWidth, 600 + 255 + 1695 + 670);
    EXPECT_FALSE(first.frameVisible) << "the first layout for a newly picked object";
    EXPECT_EQ(first.panelHeight, 255 + 600 + 33 * 240);

    std::vector<std::string> values(32, "12");
    PanelMeasures wide = measures;
    wide.valueWidth = 670;
    PanelLayout second = propertyValuesLayout(values, 3, wide, memory);
    EXPECT_EQ(second.valueWidth, 2 * 90 + 220);
    EXPECT_TRUE(second.frameVisible);
    EXPECT_EQ(second.frameTop, 33 * 240 + 200) << "below the 32 rows";
    EXPECT_GT(second.frameTop, kPanelRowTop + 31 * kPanelRowPitch);
    // The frame width is the fixed columns plus the 400-wide value box plus 40.
    EXPECT_EQ(second.frameWidth, 255 + 105 + 1695 + 105 + 400 + 40);
    EXPECT_EQ(second.buttonWidth, 1040);
    // The buttons are right-aligned, 130 in from the frame's right edge.
    EXPECT_EQ(second.buttonLeft, second.frameWidth - 1040 - 130);
    EXPECT_EQ(second.titleLeft, 120);

    // Five rows of one Environment and a value of 12 characters.
    std::vector<std::string> five(5, "1");
    five[2] = "123456789012";
    PanelLayout third = propertyValuesLayout(five, 3, wide, memory);
    EXPECT_EQ(third.valueWidth, 1300);
    EXPECT_EQ(third.frameTop, 6 * 240 + 200);
    EXPECT_EQ(third.panelHeight, 400 + 255 + 1215 + 6 * 240);
    // The same values again leave the longest length unchanged, so no new width is given.
    EXPECT_FALSE(propertyValuesLayout(five, 4, wide, memory).valueWidth) << "the length is unchanged";
    // Empty boxes make the narrowest frame: the buttons keep 975.
    PanelMeasures narrow = measures;
    narrow.valueWidth = 220;
    // With empty values the button width stops at its floor of 975 instead of shrinking further.
    EXPECT_EQ(propertyValuesLayout({"", ""}, 4, narrow, memory).buttonWidth, 975);
}

}  // namespace
}  // namespace quovix
