// Choosing a kind, choosing a record and an action, and the model as the
// Library loader of the other subsystems.

#include "LibraryEditorFixture.h"

#include "forms/libGridHandling.h"

namespace quovix::test {
namespace {

using Strings = std::vector<std::string>;

class LibraryModelLoad : public LibraryEditorTest {};

// One row per kind: the option to click, the word strLibraryModeGP should then hold, the ids Grid1
// lists, Grid1's column count and its column 2 title.
struct KindCase {
    int option;
    std::string kindWord;
    Strings ids;
    std::string title;
    int columns;
    std::string nameTitle;
};

TEST_F(LibraryModelLoad, ChoosingEachKindListsItsRecordsAndSelectsAmend) {
    const std::vector<KindCase> cases{
        {kMethods,
         "METHODS",
         {"600-000-000", "600-000-001", "600-000-022", "600-000-023"},
         "METHODS",
         8,
         "Name of Method"},
        {kObjects, "OBJECTS", {"300-000-000", "300-000-005", "300-000-006"}, "OBJECTS", 7, "Name of Object"},
        {kProperties,
         "PROPERTIES",
         {"200-000-000", "200-000-001", "200-000-002", "200-000-003"},
         "PROPERTIES",
         10,
         "Name of Property"},
        {kEnvironments,
         "ENVIRONMENTS",
         {"100-000-000", "100-000-001"},
         "ENVIRONMENTS",
         8,
         "Name of Environment"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kindWord);
        // Choosing a kind lists its records in Grid1 numbered from 1 with no row selected. It
        // resets the action to 1, empties Grids 2 to 4 to the placeholder 0, ends the intro state
        // and highlights the chosen option.
        model->setOptMode(c.option);
        EXPECT_EQ(strLibraryModeGP, c.kindWord);
        EXPECT_EQ(ids(1), c.ids);
        Strings numbers;
        for (std::size_t i = 1; i <= c.ids.size(); ++i) numbers.push_back(std::to_string(i));
        EXPECT_EQ(column(1, 0), numbers);
        EXPECT_EQ(model->Grid1().Cols(), c.columns);
        EXPECT_EQ(model->Grid1().TextMatrix(0, 2), c.nameTitle);
        EXPECT_EQ(state().title, "Carry out Operations on Library " + c.title);
        EXPECT_EQ(model->selectedAction(), 1);
        EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 0);
        for (int n = 2; n <= 4; ++n) EXPECT_EQ(ids(n), Strings{"0"}) << "Grid" << n;
        EXPECT_EQ(state().prompt.find("  Please select "), 0u) << state().prompt;
        EXPECT_FALSE(state().introState);
        EXPECT_TRUE(state().kindOptions[static_cast<std::size_t>(c.option)].selected);
        EXPECT_EQ(state().kindOptions[static_cast<std::size_t>(c.option)].backColour, kLibraryHighlight);
        EXPECT_FALSE(blnFatalErrorGP);
    }
    // None of the fixture's records gives advice when its kind is listed.
    EXPECT_TRUE(advice.shown.empty());
}

// Objects shows only action options 0 to 9, Environments also shows 11, and Methods shows 3 but
// not 4 or 12. The captions follow the kind; for Methods, action 0 deletes.
TEST_F(LibraryModelLoad, TheActionOptionsFollowTheKind) {
    model->setOptMode(kObjects);
    const auto& actions = state().actionOptions;
    for (int i = 0; i < kLibraryActionOptions; ++i)
        EXPECT_EQ(actions[static_cast<std::size_t>(i)].visible, i <= 9) << i;
    EXPECT_EQ(actions[5].caption, "5. CHOOSE a SECONDARY OBJECT for a Class 22 Method of this Object");
    EXPECT_EQ(state().continueCaption, "AMEND this Object's\r\nDESCRIPTION ONLY in the Library");
    model->setOptMode(kEnvironments);
    EXPECT_TRUE(actions[11].visible);
    EXPECT_EQ(actions[11].caption, "11. REMOVE  AN OBJECT from this Environment in the Library");
    model->setOptMode(kMethods);
    EXPECT_TRUE(actions[3].visible);
    EXPECT_FALSE(actions[4].visible);
    EXPECT_FALSE(actions[12].visible);
    model->setOptAction(11 - 11);
    EXPECT_EQ(state().continueCaption, "DELETE this Method\r\nfrom the Library");
}

TEST_F(LibraryModelLoad, SelectingAnObjectLoadsItsPropertiesMethodsAndEditBoxes) {
    chooseKind(kObjects);
    // Selecting an Object highlights it and fills Grid2 with its Properties and values and Grid3
    // with its Methods and secondary objects, under code 230. The edit boxes take the record's
    // fields, with box 3 locked.
    clickRecord("300-000-005");
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), rowOf(model->Grid1(), "300-000-005"));
    EXPECT_EQ(model->selectedTitle(), "'Red Ball'");
    EXPECT_EQ(ids(2), Strings({"200-000-001", "200-000-002"}));
    EXPECT_EQ(column(2, 5), Strings({"12.5", "3"}));
    EXPECT_EQ(model->Grid2().TextMatrix(0, 5), "ACTUAL Value");
    EXPECT_EQ(ids(3), Strings({"600-000-001", "600-000-022"}));
    EXPECT_EQ(column(3, 6), Strings({"N/A", "2"}));
    EXPECT_EQ(model->Grid3().TextMatrix(0, 6), "Select Secondary Object");
    EXPECT_EQ(state().layout.lastCode, 230);
    EXPECT_EQ(state().gridLabels[1], "Properties of ID 300-000-005");
    EXPECT_TRUE(state().continueEnabled);
    EXPECT_EQ(state().prompt,
              "  Please change the Text Boxes above and then PRESS the GREEN Button below to AMEND the "
              "Description of "
              "'Red Ball' in the Library  ");
    const auto& boxes = state().editBoxes;
    EXPECT_EQ(boxes[1].text, "300-000-005");
    EXPECT_EQ(boxes[2].text, "Red Ball");
    EXPECT_TRUE(boxes[3].locked);
    EXPECT_EQ(boxes[5].text, "2024-05-06@07.08");  // Date Changed, stamped
    EXPECT_TRUE(boxes[6].visible);
    EXPECT_FALSE(boxes[7].visible);

    // A second click deselects: the lists empty, the title stays.
    clickRecord("300-000-005");
    // Deselecting falls back to code 110 and disables Continue, but the selected title is kept.
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 0);
    EXPECT_EQ(ids(2), Strings{"0"});
    EXPECT_EQ(state().layout.lastCode, 110);
    EXPECT_EQ(state().prompt, "  Please select an OBJECT to AMEND from the Library above  ");
    EXPECT_EQ(model->selectedTitle(), "'Red Ball'");
    EXPECT_FALSE(state().continueEnabled);
}

TEST_F(LibraryModelLoad, SelectingAMethodShowsItsCode) {
    chooseKind(kMethods);
    // A Method's code shows in the method box with numbered lines, under code 211.
    clickRecord("600-000-001");
    EXPECT_EQ(state().methodBoxText, "1: ax = R\r\n2: ax = ax + 1\r\n3: Out ax\r\n");
    EXPECT_EQ(state().methodBoxLabel, "Method 600-000-001");
    EXPECT_TRUE(state().layout.methodBoxVisible);
    EXPECT_EQ(state().layout.lastCode, 211);
}

TEST_F(LibraryModelLoad, ChoosingAnActionReloadsTheSelectedRecordForIt) {
    chooseKind(kEnvironments);
    clickRecord("100-000-001");
    // waited is reset so that only the pauses caused by choosing the action are counted.
    waited = 0;
    model->setOptAction(5);
    // Under action 5, the Environment's Methods go to Grid2 with Attached as Yes or No, and every
    // Library Method goes to Grid3. Continue stays off because attaching is saved by clicking.
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), rowOf(model->Grid1(), "100-000-001"));
    EXPECT_EQ(ids(2), Strings({"600-000-001", "600-000-022"}));
    EXPECT_EQ(column(2, 6), Strings({"Yes", "No"}));
    EXPECT_EQ(model->Grid2().TextMatrix(0, 6), "Attached");
    EXPECT_EQ(ids(3), Strings({"600-000-000", "600-000-001", "600-000-022", "600-000-023"}));
    EXPECT_EQ(state().gridLabels[2], "Library Methods");
    EXPECT_FALSE(state().continueEnabled);
    // Row 2 flashes the Attached column: 20 / 3 rows + 2 rounds to 9 blinks of 200 ms, after the 50 ms pause.
    EXPECT_EQ(waited, 50 + 9 * 200);
    EXPECT_EQ(model->Grid2().CellBackColorAt(0, 6), kLibraryHighlight);
}

TEST_F(LibraryModelLoad, WithoutASelectedRecordChoosingAnActionLeavesNoneSelected) {
    chooseKind(kObjects);
    // No record was selected before choosing the action, so none is selected after, and the prompt
    // asks for one.
    model->setOptAction(7);
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 0);
    EXPECT_EQ(state().prompt, "  Please Select an OBJECT to which you wish to add a PROPERTY ");
}

TEST_F(LibraryModelLoad, ExplanationsShowBelowTheExpertLevelOnly) {
    chooseKind(kObjects);
    // At the fixture's starting level, action 4 shows no explanation; at level 1, action 5's
    // explanation appears as advice of type 103.
    model->setOptAction(4);
    EXPECT_FALSE(adviceGiven("KDJDFHEDKL"));
    level = 1;
    model->setOptAction(5);
    ASSERT_TRUE(adviceGiven("KDJDFHEDKL"));
    EXPECT_EQ(advice.shown.back().type, 103);
    EXPECT_EQ(level, 1);  // back at the user's level after the silent first run
}

TEST_F(LibraryModelLoad, CreatingGreysTheListAndPreparesTheBoxes) {
    // Action 3 greys Grid1 as read-only and ignores the record click. It offers the new id
    // 300-000-007 with an empty name, under code 210.
    chooseKind(kObjects, 3);
    clickRecord("300-000-005");
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 0);
    EXPECT_EQ(model->Grid1().CellBackColorAt(1, 0), kLibraryReadOnlyGrey);
    EXPECT_EQ(state().editBoxes[1].text, "300-000-007");
    EXPECT_EQ(state().editBoxes[2].text, "");
    EXPECT_EQ(state().layout.lastCode, 210);
    EXPECT_TRUE(state().continueEnabled);
}

TEST_F(LibraryModelLoad, HeadingClicksSortAndARowClickRestoresTheLoadingOrder) {
    chooseKind(kProperties);
    // Clicks on heading row 0 sort by that column, and a second click reverses the order. A click
    // on row 1, which holds Weight after the reverse sort, restores the loading order numbered 1
    // to 4 and selects Weight at its loaded row 4.
    model->Grid1_Click(0, 2);  // by name, ascending
    EXPECT_EQ(column(1, 2), Strings({"Height", "Price in \xC2\xA3", "Virtual Property", "Weight"}));
    model->Grid1_Click(0, 2);
    EXPECT_EQ(column(1, 2), Strings({"Weight", "Virtual Property", "Price in \xC2\xA3", "Height"}));
    model->Grid1_Click(1, 2);  // Weight
    EXPECT_EQ(column(1, 0), Strings({"1", "2", "3", "4"}));
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 4);
    EXPECT_EQ(state().editBoxes[2].text, "Weight");
}

TEST_F(LibraryModelLoad, ChoosingTheSelectedKindAgainDoesNothingButTheDummyClearsIt) {
    chooseKind(kObjects);
    clickRecord("300-000-005");
    // Re-choosing the selected kind keeps the selection. The dummy kind keeps both
    // strLibraryModeGP and the selection, so only the following choice of Objects lists afresh.
    model->setOptMode(kObjects);  // already selected: no click
    EXPECT_GT(GridRowHighlightedFindLGH(model->Grid1()), 0);
    model->setOptMode(kLibraryDummyKind);
    EXPECT_EQ(strLibraryModeGP, "OBJECTS");
    EXPECT_GT(GridRowHighlightedFindLGH(model->Grid1()), 0);
    model->setOptMode(kObjects);  // lists afresh
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 0);
}

TEST_F(LibraryModelLoad, KindVettingReportsDuplicates) {
    // Same identifier in two files: the fatal report names the first row.
    const std::filesystem::path objects = root / "Library" / "Objects";
    // A byte copy under a new file name gives two rows with id 300-000-005. Vetting then gives
    // advice of type 114 naming row 2 and sets the fatal flag.
    std::string copy = fileBytes(objects / "Object 300-000-005.qtxt");
    saveTextFileAtomically(objects / "Object 300-000-007.qtxt", copy);
    model->setOptMode(kObjects);
    ASSERT_TRUE(adviceGiven("RCMWKUXN"));
    EXPECT_EQ(advice.shown.back().type, 114);
    EXPECT_EQ(
        advice.shown.back().text.find("In Row 2 with ID '300-000-005'\r\nThe Value '300-000-005' ALREADY"),
        0u)
        << advice.shown.back().text;
    EXPECT_TRUE(blnFatalErrorGP);
}

TEST_F(LibraryModelLoad, ShortNamesThatDifferOnlyInCaseAreDuplicates) {
    // The short name redball differs from RedBall only in case, so the report names row 2,
    // 300-000-005.
    writeLibraryFile(
        "Objects", "Object 300-000-007.qtxt",
        recordOf({{"300-000-007", "Red Ball Two", "redball", "Toy", "2017-02-20@09.12", "x"}, {}, {}}));
    model->setOptMode(kObjects);
    ASSERT_TRUE(adviceGiven("KIEWUSGCKL"));
    EXPECT_NE(advice.shown.back().text.find("In Row 2 with ID '300-000-005'"), std::string::npos);
    EXPECT_TRUE(blnFatalErrorGP);
}

TEST_F(LibraryModelLoad, PropertyValuesAreVetted) {
    // This Property's numeric fields are vetted when Properties are listed, and this record raises
    // advice and the fatal flag.
    writeLibraryFile(
        "Properties", "Property 200-000-009.qtxt",
        recordOf({{"200-000-009", "Bad", "Bad", "Size", "5", "10", "1", "2017-02-20@09.12", "x"}}));
    model->setOptMode(kProperties);
    EXPECT_TRUE(adviceGiven("UWQTDHFJEN"));
    EXPECT_TRUE(blnFatalErrorGP);
}

TEST_F(LibraryModelLoad, AnObjectFailingTheClass22CheckRaisesItsOwnFatalFlagUntilMended) {
    // Secondary object 0 on a class 22 Method fails the check. It raises advice and both fatal
    // flags, and turns Grid2's row 1, column 6 red.
    writeLibraryFile(
        "Objects", "Object 300-000-007.qtxt",
        recordOf(
            {{"300-000-007", "Rocket", "Rocket", "Toy", "2017-02-20@09.12", "x"}, {}, {"600-000-022,0"}}));
    chooseKind(kObjects, 5);
    clickRecord("300-000-007");
    ASSERT_TRUE(adviceGiven("KSUWBVIKS"));
    EXPECT_NE(advice.shown.back().text.find("belonging to the Object 'Rocket' MUST be numeric"),
              std::string::npos);
    EXPECT_TRUE(blnFatalErrorGP);
    EXPECT_TRUE(blnClass22FatalErrorGP);
    EXPECT_EQ(model->Grid2().CellBackColorAt(1, 6), kLibraryChangedRed);

    // Choosing the secondary object saves the Object and ends the fatal state it caused.
    clickRow(2, "600-000-022", 6);
    ASSERT_TRUE(state().secondaryObject.visible);
    // The picker offers 7 choices, one for each value in the allowed range 1 to 7.
    EXPECT_EQ(state().secondaryObject.items.size(), 7u);
    // A resize in the middle of the choice moves the boxes but shows or hides none.
    std::vector<bool> shown;
    for (const LibraryEditBox& box : state().editBoxes) shown.push_back(box.visible);
    for (int n = 1; n <= 4; ++n) model->grid(n).setWidth(23790);
    model->Form_Resize();
    EXPECT_TRUE(state().secondaryObject.visible);
    for (std::size_t c = 0; c < shown.size(); ++c) EXPECT_EQ(state().editBoxes[c].visible, shown[c]) << c;
    // Picking 3 writes 600-000-022,3 to the stored file.
    model->chooseSecondaryObject("3");
    EXPECT_NE(recordText("Library", "OBJECTS", "300-000-007").find("600-000-022,3\r\n"), std::string::npos);
    EXPECT_FALSE(blnClass22FatalErrorGP);
    EXPECT_FALSE(blnFatalErrorGP);
}

TEST_F(LibraryModelLoad, AnEarlierFatalErrorOutlivesTheClass22Mend) {
    // The mend clears only the class 22 flag it raised; the general flag set before loading stays
    // set.
    blnFatalErrorGP = true;
    writeLibraryFile(
        "Objects", "Object 300-000-007.qtxt",
        recordOf(
            {{"300-000-007", "Rocket", "Rocket", "Toy", "2017-02-20@09.12", "x"}, {}, {"600-000-022,0"}}));
    chooseKind(kObjects, 5);
    clickRecord("300-000-007");
    clickRow(2, "600-000-022", 6);
    model->chooseSecondaryObject("1");
    EXPECT_FALSE(blnClass22FatalErrorGP);
    EXPECT_TRUE(blnFatalErrorGP);
}

TEST_F(LibraryModelLoad, TheLoaderReadsAnEnvironmentAndItsObjectsWithNoWindow) {
    // The current-environment builder's sequence: Environments, the row, then each Object.
    model->setOptMode(kLibraryDummyKind);
    model->setOptMode(kEnvironments);
    ASSERT_FALSE(blnFatalErrorGP);
    const int row = 2;
    EXPECT_EQ(model->Grid1().TextMatrix(row, 1), "100-000-001");
    EXPECT_EQ(model->Grid1().TextMatrix(row, 3), "PlayRoom");
    // Clicking a row that is already highlighted would deselect it, so the row is clicked only
    // when it is not already selected.
    if (GridRowHighlightedFindLGH(model->Grid1()) != row) model->Grid1_Clicked(row, 0);
    // Grid2 lists the Environment's Objects by short name, Grid3 their Property values and Grid4
    // the Environment's Methods.
    EXPECT_EQ(column(2, 3), Strings{"RedBall"});
    EXPECT_EQ(column(3, 5), Strings{"2.5"});
    EXPECT_EQ(column(4, 6), Strings({"Yes", "No"}));
    EXPECT_EQ(column(4, 5), Strings({"1", "22"}));

    model->setOptMode(kObjects);
    std::string name = "RedBall";
    std::string unused;
    // The Object's row is found by its short name in column 3 of the Objects list.
    const int objectRow = GridColumnEntryFoundLGH(model->Grid1(), 3, name, unused);
    model->Grid1_Clicked(objectRow, 0);
    EXPECT_EQ(column(2, 1), Strings({"200-000-001", "200-000-002"}));
    EXPECT_EQ(column(3, 6), Strings({"N/A", "2"}));
    EXPECT_TRUE(advice.shown.empty());
}

// Records what the model asks of its window.
struct WindowRecorder : LibraryModelListener {
    int shown = 0;
    int hidden = 0;
    void showEditor() override { ++shown; }
    void hideEditor() override { ++hidden; }
};

TEST_F(LibraryModelLoad, ContentVettingDrivesTheModelHidden) {
    WindowRecorder window;
    model->setListener(&window);
    // With every record sound, vetting hides the editor once and never shows it, gives no advice
    // and leaves the level at 2.
    VetQuovsContentPL(*model);
    EXPECT_FALSE(blnFatalErrorGP);
    EXPECT_EQ(window.shown, 0);
    EXPECT_EQ(window.hidden, 1);
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_EQ(level, 2);
    // The listener is detached before window, a local, goes out of scope.
    model->setListener(nullptr);
}

TEST_F(LibraryModelLoad, ContentVettingPresentsARecordThatRefersToAMissingOne) {
    // The Object refers to Property 200-000-099, which has no file.
    writeLibraryFile(
        "Objects", "Object 300-000-007.qtxt",
        recordOf({{"300-000-007", "Ghost", "Ghost", "Toy", "2017-02-20@09.12", "x"}, {"200-000-099,1"}, {}}));
    WindowRecorder window;
    model->setListener(&window);
    // Vetting then shows the editor with this Object selected, under the Objects kind and action
    // 1.
    VetQuovsContentPL(*model);
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(strLibraryModeGP, "OBJECTS");
    EXPECT_EQ(model->selectedAction(), 1);
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), rowOf(model->Grid1(), "300-000-007"));
    EXPECT_FALSE(advice.shown.empty());  // the reader names the missing Property
    model->setListener(nullptr);
}

}  // namespace
}  // namespace quovix::test
