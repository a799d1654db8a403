// The record actions of the green button: amend, copy, create, add from the
// Factory and delete, with the files, archive copies and grids they leave.

#include "LibraryEditorFixture.h"

#include "common/FileStore.h"
#include "common/libStringHandling.h"
#include "forms/libGridHandling.h"
#include "library/prjFileHandlingRoutines.h"

namespace quovix::test {
namespace {

using Strings = std::vector<std::string>;

// Adds only a path helper to the Library editor fixture.
class LibraryActions : public LibraryEditorTest {
protected:
    // An Environment's trial folder under the Factory, named by the Environment's short name;
    // tests check that it is made, moved or removed.
    std::filesystem::path trialFolder(const std::string& shortName) {
        return root / "Factory" / "Trials" / shortName;
    }
};

// The Property and Method lists stored with Object 300-000-005, as "identifier,value" lines;
// amending or copying the Object must keep them unchanged.
const Strings kRedBallProperties{"200-000-001,12.5", "200-000-002,3"};
const Strings kRedBallMethods{"600-000-001,0", "600-000-022,2"};

// Amends name and comments, then checks that the old file was archived byte for byte before the
// header was rewritten, and that the grid and name lookups follow.
TEST_F(LibraryActions, AmendingAnObjectRewritesItsHeaderAfterArchivingIt) {
    chooseKind(kObjects);
    clickRecord("300-000-005");
    model->setEditBoxText(2, "Red Rubber Ball");
    const std::string shortName = state().editBoxes[3].text;
    // The short name box is filled from the name as it is typed; the record stores it trimmed.
    EXPECT_EQ(shortName.size(), 7u);
    // The comments are stored trimmed, so this becomes "bouncy".
    model->setEditBoxText(6, "  bouncy  ");
    const std::string before = recordText("Library", "OBJECTS", "300-000-005");
    model->cmdContinue_Click();

    // Header fields in order: identifier, name, short name, type, the stamp from the fixture's
    // fixed clock, comments; the two lists follow unchanged.
    EXPECT_EQ(recordText("Library", "OBJECTS", "300-000-005"),
              recordOf({{"300-000-005", "Red Rubber Ball", trimSpaces(shortName), "Toy", "2024-05-06@07.08",
                         "bouncy"},
                        kRedBallProperties,
                        kRedBallMethods}));
    // 001 is the first archive number of a record with no earlier archive.
    ASSERT_EQ(archives("Library"), Strings{"Object 300-000-005 001.qtxt"});
    EXPECT_EQ(fileBytes(root / "Library" / "Archives" / "Object 300-000-005 001.qtxt"), before);
    ASSERT_TRUE(adviceGiven("JDHSDJHD"));
    EXPECT_NE(advice.shown.back().text.find(
                  "The NEW File 'Object 300-000-005.qtxt', described as 'Red Rubber Ball'"),
              std::string::npos);
    // The grid row is updated in place, without the kind being chosen again.
    const int row = rowOf(model->Grid1(), "300-000-005");
    EXPECT_EQ(model->Grid1().TextMatrix(row, 2), "Red Rubber Ball");
    // The name lookups already know the new name.
    EXPECT_EQ(QuoIDFromShortNamePVBS("OBJECTS", shortName), "300-000-005");
}

// The model reads the level through the fixture's service at each Continue, so setting it just
// before the click is enough.
TEST_F(LibraryActions, AtTheIntroductoryLevelTheReportRemindsOfTheVirtualRecord) {
    chooseKind(kObjects);
    clickRecord("300-000-005");
    level = 0;
    model->cmdContinue_Click();
    ASSERT_TRUE(adviceGiven("JDHSDJHD"));
    EXPECT_EQ(
        advice.shown.back().text.find("Please note for future reference that any NEWLY CREATED Object is a "
                                      "direct copy of the Virtual Object 300-000-000. "),
        0u);
}

// Each case is refused either by an advice with its reference or by a message box with no advice;
// neither may write the record or archive it.
TEST_F(LibraryActions, RefusedAmendmentsChangeNothing) {
    chooseKind(kObjects);
    const std::string before = recordText("Library", "OBJECTS", "300-000-005");
    // Box 2 holds the name, box 6 the comments.
    const struct {
        int box;
        std::string value;
        std::string reference;  // of the advice, or nothing for a message box
        std::string boxText;    // how the message box begins
    } cases[] = {
        {2, "Virtual Object Two", "SUKEIUSW", ""},  // short name VrtlObj..., another record's in other case
        {2, "All", "JDFUEHWOCMN", ""},              // a prohibited name
        // What would break the record's lines is refused as the user's to take out, naming it.
        {6, "one\ttwo", "", "The Comments 'one<TAB>two' must NOT contain TAB, since"},
        {6, "a ---------- b", "",
         "The Comments 'a ---------- b' must NOT contain ten hyphens in a row, since"},
        {6, "x\xC2\x90y\t", "", "The Comments 'x<U+0090>y<TAB>' must NOT contain U+0090 or TAB, since"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A refusal can leave no row highlighted, so the record is clicked again before the next
        // case.
        if (GridRowHighlightedFindLGH(model->Grid1()) == 0) clickRecord("300-000-005");
        model->setEditBoxText(c.box, c.value);
        // The clash comes from a short name that differs only in case from another record's.
        if (c.reference == "SUKEIUSW") model->setEditBoxText(3, "vrtlobj");
        // Cleared so each case's checks see only the advice and boxes it caused.
        advice.shown.clear();
        questions.clear();
        model->cmdContinue_Click();
        // An empty reference marks a case refused by a message box.
        if (c.reference.empty()) {
            EXPECT_EQ(adviceReferences(), Strings{});
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0].rfind(c.boxText, 0), 0u) << messages()[0];
            EXPECT_TRUE(messages()[0].ends_with("No action will take place until you correct this"));
        } else {
            EXPECT_EQ(adviceReferences(), Strings{c.reference});
            EXPECT_EQ(messages(), Strings{});
        }
        EXPECT_EQ(recordText("Library", "OBJECTS", "300-000-005"), before);
        EXPECT_TRUE(archives("Library").empty());
        // Restores the stored name and comments so the next case starts from the record as it is.
        model->setEditBoxText(2, "Red Ball");
        model->setEditBoxText(6, "the comment");
    }
}

// A complete name of characters no short name may hold keeps them: the short name it gives is empty, so
// a suggested word goes after it, and the next Continue saves the name with every character typed.
TEST_F(LibraryActions, ANameNoShortNameCanComeFromIsKeptWithASuggestedWord) {
    // Every character is one that no short name may hold.
    const std::string typed = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x98\x80";  // 日本語 😀
    chooseKind(kObjects);
    clickRecord("300-000-005");
    model->setEditBoxText(2, typed);
    // The short name built from such a name has no characters left.
    EXPECT_EQ(trimSpaces(state().editBoxes[3].text), "");
    model->cmdContinue_Click();
    // The first Continue refuses the name and puts a suggestion in its place instead of saving.
    EXPECT_EQ(adviceReferences(), Strings{"JDFUEHWOCMN"});
    const std::string suggested = state().editBoxes[2].text;
    // The suggestion keeps the typed text whole and appends " Ob " and a word, which gives the
    // short name something to start from.
    EXPECT_EQ(suggested.rfind(typed + " Ob ", 0), 0u) << suggested;
    // The name box is coloured to show the next step is another Continue.
    EXPECT_EQ(state().editBoxes[2].backColour, kLibraryNextStepGreen);
    const std::string shortName = trimSpaces(state().editBoxes[3].text);
    EXPECT_EQ(shortName.rfind("Ob", 0), 0u) << shortName;

    // The second Continue accepts the suggestion and saves it with every typed character.
    model->cmdContinue_Click();
    ASSERT_TRUE(adviceGiven("JDHSDJHD"));
    EXPECT_EQ(model->Grid1().TextMatrix(rowOf(model->Grid1(), "300-000-005"), 2), suggested);
    EXPECT_NE(recordText("Library", "OBJECTS", "300-000-005").find(suggested + "\r\n" + shortName + "\r\n"),
              std::string::npos);
}

// Class 34 is refused for this Method; class 2 passes and the record keeps its listing lines as
// stored.
TEST_F(LibraryActions, AmendingAMethodVetsItsClass) {
    chooseKind(kMethods);
    clickRecord("600-000-001");
    model->setEditBoxText(5, "34");
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences(), Strings{"KFGVFBFH"});
    model->setEditBoxText(5, "2");
    model->cmdContinue_Click();
    EXPECT_EQ(recordText("Library", "METHODS", "600-000-001"),
              recordOf({{"600-000-001", "Add One", "AddOne", "Maths ONE Parameter", "2", "2024-05-06@07.08",
                         "Adds one"},
                        {"1: ax = R", "  2: ax = ax + 1", "  3: Out ax"}}));
}

// Action 2 copies; the new identifier follows the highest listed, 300-000-006, so it is
// 300-000-007.
TEST_F(LibraryActions, CopyingAnObjectAddsANewRecordWithTheSameLists) {
    chooseKind(kObjects, 2);
    clickRecord("300-000-005");
    EXPECT_EQ(state().editBoxes[1].text, "300-000-007");
    model->setEditBoxText(2, "Green Ball");
    const std::string shortName = trimSpaces(state().editBoxes[3].text);
    model->cmdContinue_Click();
    EXPECT_EQ(recordText("Library", "OBJECTS", "300-000-007"),
              recordOf({{"300-000-007", "Green Ball", shortName, "Toy", "2024-05-06@07.08", "the comment"},
                        kRedBallProperties,
                        kRedBallMethods}));
    EXPECT_TRUE(archives("Library").empty());
    // The grid is reread, so the new record appears in identifier order.
    EXPECT_EQ(ids(1), Strings({"300-000-000", "300-000-005", "300-000-006", "300-000-007"}));
    // The boxes are ready for a further copy.
    EXPECT_EQ(state().editBoxes[1].text, "300-000-008");
    EXPECT_EQ(state().editBoxes[2].text, "Red Ball");
}

// With the name unchanged the copy matches its source, so the advice names the source identifier,
// nothing is written and the cursor returns to the name box.
TEST_F(LibraryActions, CopyingWithoutANewNameIsADuplicate) {
    chooseKind(kObjects, 2);
    clickRecord("300-000-005");
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences(), Strings{"SUKEIUSW"});
    EXPECT_NE(advice.shown.back().text.find(" and the ID of 300-000-005"), std::string::npos);
    EXPECT_TRUE(recordText("Library", "OBJECTS", "300-000-007").empty());
    EXPECT_EQ(state().focusBox, 2);
}

// A Method copied to the Factory keeps its identifier and its stored header; the comments typed in
// box 6 are not used.
TEST_F(LibraryActions, CopyingAMethodToTheFactoryKeepsItsIdentifier) {
    chooseKind(kMethods, 2);
    clickRecord("600-000-022");
    model->setEditBoxText(6, "typed here, not copied");
    model->cmdContinue_Click();
    EXPECT_EQ(recordText("Factory", "METHODS", "600-000-022"),
              recordOf({{"600-000-022", "Push Another", "Push", "Process - 22", "22", "2017-02-20@09.12",
                         "Pushes another object"},
                        {"1: Push S"}}));
    // The second copy finds the first one in the Factory and archives it, as a .qthd file.
    model->cmdContinue_Click();  // again: the first Factory copy is archived
    EXPECT_EQ(archives("Factory"), Strings{"Method 600-000-022 001.qthd"});
}

// Action 3 creates from the chosen record: 100-000-001 gives 100-000-002 with empty lists and its
// trial folders, and the action stays 3 with 100-000-003 offered next.
TEST_F(LibraryActions, CreatingRecordsStartsFromTheVirtualOnes) {
    chooseKind(kEnvironments, 3);
    clickRecord("100-000-001");
    model->setEditBoxText(2, "Garden");
    model->setEditBoxText(4, "Outdoor");
    model->setEditBoxText(5, "1, 11");
    const std::string shortName = trimSpaces(state().editBoxes[3].text);
    model->cmdContinue_Click();
    EXPECT_EQ(
        recordText("Library", "ENVIRONMENTS", "100-000-002"),
        recordOf(
            {{"100-000-002", "Garden", shortName, "Outdoor", "1, 11", "2024-05-06@07.08", ""}, {}, {}, {}}));
    for (const auto& folder : environmentTrialFolders(shortName))
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(model->selectedAction(), 3);
    EXPECT_EQ(state().editBoxes[1].text, "100-000-003");

    model->setOptMode(kProperties);
    model->setOptAction(3);
    clickRecord("200-000-001");
    model->setEditBoxText(2, "Depth");
    model->setEditBoxText(6, "20");
    model->cmdContinue_Click();
    // The first Property values are refused; after boxes 5 and 7 are set, the record stores boxes
    // 5, 6 and 7 in that order.
    EXPECT_EQ(adviceReferences().back(), "WWLXKJDH");  // typical 0 below a minimum of 20
    model->setEditBoxText(5, "25");
    model->setEditBoxText(7, "30");
    model->cmdContinue_Click();
    EXPECT_EQ(recordText("Library", "PROPERTIES", "200-000-004"),
              recordOf({{"200-000-004", "Depth", "Depth", "", "25", "20", "30", "2024-05-06@07.08", ""}}));
}

// A Library Method 600-001-001 is written first, so the first free Library identifier for the
// Factory Method is 600-001-002.
TEST_F(LibraryActions, AddingAFactoryMethodTakesTheFirstFreeLibraryIdentifier) {
    writeLibraryFile(
        "Methods", "Method 600-001-001.qthd",
        recordOf({{"600-001-001", "Taken", "Taken", "Maths ONE Parameter", "1", "2017-02-20@09.12", "x"},
                  {"1: Out R"}}));
    chooseKind(kMethods, 3);
    // Grid2 lists the Factory Methods that can be added.
    EXPECT_EQ(ids(2), Strings{"600-001-001"});  // the class-34 Method is not offered
    clickRow(2, "600-001-001");
    // Box 0 shows Grid1's row count.
    EXPECT_EQ(state().editBoxes[0].text, std::to_string(model->Grid1().Rows()));
    model->setEditBoxText(2, "Double It Too");
    const std::string shortName = trimSpaces(state().editBoxes[3].text);
    model->cmdContinue_Click();
    // The Factory record's comments and listing lines, page lines included, are carried over; only
    // the identifier, name, short name and stamp are new.
    EXPECT_EQ(recordText("Library", "METHODS", "600-001-002"),
              recordOf({{"600-001-002", "Double It Too", shortName, "Maths ONE Parameter", "1",
                         "2024-05-06@07.08", "Generated by QUOVIX at Monday, 20 February 2017 09:12:43"},
                        {"Page listing", "  1: ax = R + R", "End of listing"}}));
}

// Action 0 deletes. The first question is answered No and the file stays; the second has no
// scripted answer, so the fixture answers Yes.
TEST_F(LibraryActions, DeletingARecordArchivesItFirst) {
    chooseKind(kProperties, 0);
    clickRecord("200-000-003");
    answers = {vbNo};
    model->cmdContinue_Click();
    EXPECT_FALSE(recordText("Library", "PROPERTIES", "200-000-003").empty());

    clickRecord("200-000-003");
    const std::string before = recordText("Library", "PROPERTIES", "200-000-003");
    model->cmdContinue_Click();
    EXPECT_EQ(questions.back().prompt, "Do you wish to DELETE Property 200-000-003, known as 'Weight'?");
    // The file is archived before it is removed, and the short name lookups forget it.
    EXPECT_FALSE(std::filesystem::exists(recordPath("Library", "PROPERTIES", "200-000-003")));
    EXPECT_EQ(fileBytes(root / "Library" / "Archives" / "Property 200-000-003 001.qtxt"), before);
    EXPECT_EQ(ids(1), Strings({"200-000-000", "200-000-001", "200-000-002"}));
    EXPECT_TRUE(adviceGiven("VSKIVKWF"));
    EXPECT_EQ(QuoIDFromShortNamePVBS("PROPERTIES", "Weight"), kShortNameNotFound);
}

// Property 200-000-001 appears in Object 300-000-005's list, so it is refused naming that Object;
// the Virtual Property 200-000-000 is refused for another reason.
TEST_F(LibraryActions, ARecordInUseOrProtectedIsNotDeleted) {
    chooseKind(kProperties, 0);
    clickRecord("200-000-001");
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences(), Strings{"ASOLVLV"});
    EXPECT_NE(advice.shown.back().text.find("Object 300-000-005"), std::string::npos);
    clickRecord("200-000-000");
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences().back(), "PWSCUEHDK");
    EXPECT_TRUE(archives("Library").empty());
    EXPECT_EQ(ids(1).size(), 4u);
}

// An Environment whose trial folders hold a file is not deleted; once they are empty, the same
// Continue removes the record, archives it and takes the folders too.
TEST_F(LibraryActions, AnEnvironmentGoesBeforeItsEmptyTrialFoldersButNotWhileTheyHoldFiles) {
    makeEnvironmentTrialFolders("PlayRoom");
    saveTextFileAtomically(trialFolder("PlayRoom") / "Static" / "a trial.qpkt", "x");
    chooseKind(kEnvironments, 0);
    clickRecord("100-000-001");
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences(), Strings{"OVCWOINCO"});
    EXPECT_NE(advice.shown.back().text.find("' contains 1 files and will NOT be deleted."),
              std::string::npos);
    EXPECT_FALSE(recordText("Library", "ENVIRONMENTS", "100-000-001").empty());

    std::filesystem::remove(trialFolder("PlayRoom") / "Static" / "a trial.qpkt");
    // The refusal left the record selected, so no second click is needed.
    model->cmdContinue_Click();  // the record is still the selected one
    EXPECT_TRUE(recordText("Library", "ENVIRONMENTS", "100-000-001").empty());
    EXPECT_EQ(archives("Library"), Strings{"Environment 100-000-001 001.qtxt"});
    EXPECT_FALSE(std::filesystem::exists(trialFolder("PlayRoom")));
    EXPECT_EQ(ids(1), Strings{"100-000-000"});
}

// With the Virtual Environment file removed, 100-000-001 is the only row; deleting it leaves a
// single row reading "0" and nothing highlighted.
TEST_F(LibraryActions, DeletingTheOnlyRecordEmptiesTheList) {
    std::filesystem::remove(recordPath("Library", "ENVIRONMENTS", "100-000-000"));
    chooseKind(kEnvironments, 0);
    clickRecord("100-000-001");
    model->cmdContinue_Click();
    EXPECT_EQ(ids(1), Strings{"0"});
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid1()), 0);
    EXPECT_TRUE(messages().empty());  // no "only Row" refusal
    EXPECT_TRUE(recordText("Library", "ENVIRONMENTS", "100-000-001").empty());
}

// A class that does not exist is refused before the folder moves; once the class is accepted, the
// save comes first and then the whole folder tree moves to the new short name.
TEST_F(LibraryActions, RenamingAnEnvironmentMovesItsTrialFolderAfterTheSave) {
    makeEnvironmentTrialFolders("PlayRoom");
    chooseKind(kEnvironments);
    clickRecord("100-000-001");
    model->setEditBoxText(2, "Nursery");
    model->setEditBoxText(5, "1, 5");  // a class that does not exist: nothing moves, nothing is saved
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences(), Strings{"DIFDJNDJN"});
    EXPECT_TRUE(std::filesystem::is_directory(trialFolder("PlayRoom")));
    EXPECT_TRUE(archives("Library").empty());

    model->setEditBoxText(5, "1, 22");
    model->cmdContinue_Click();
    EXPECT_FALSE(std::filesystem::exists(trialFolder("PlayRoom")));
    EXPECT_TRUE(std::filesystem::is_directory(trialFolder("Nursery") / "Simulation" / "History"));
    EXPECT_NE(recordText("Library", "ENVIRONMENTS", "100-000-001").find("\r\nNursery\r\n"),
              std::string::npos);
}

// The file is cut down to a separator and the identifier, so its sections cannot be read.
TEST_F(LibraryActions, ARecordWhoseStoredSectionsCannotBeReadIsNotSaved) {
    chooseKind(kObjects);
    clickRecord("300-000-005");
    // The file loses its layout behind the editor's back.
    saveTextFileAtomically(recordPath("Library", "OBJECTS", "300-000-005"), "----------\r\n300-000-005\r\n");
    model->cmdContinue_Click();
    // The save is refused: the file stays as cut, nothing is archived, and the grid keeps the old
    // stamp, not the fixed clock's.
    EXPECT_EQ(adviceReferences().back(), "XQNOTSAVED");
    EXPECT_EQ(recordText("Library", "OBJECTS", "300-000-005"), "----------\r\n300-000-005\r\n");
    EXPECT_TRUE(archives("Library").empty());
    EXPECT_EQ(model->Grid1().TextMatrix(rowOf(model->Grid1(), "300-000-005"), 5), "2017-02-20@09.12");
}

// When the walk-forward service returns true, Continue only moves on: it neither marks critical
// locations nor saves or archives.
TEST_F(LibraryActions, AWalkForwardOnlyShowsTheNextWindow) {
    LibraryModelServices services;
    services.walkForward = [] { return true; };
    bool marked = false;
    services.markCriticalLocations = [&marked] { marked = true; };
    model->setServices(services);
    chooseKind(kObjects);
    clickRecord("300-000-005");
    model->cmdContinue_Click();
    EXPECT_FALSE(marked);
    EXPECT_TRUE(archives("Library").empty());
}

}  // namespace
}  // namespace quovix::test
