// Adding and removing the Methods, Properties and Objects of a record,
// secondary objects, attachments and property values.

#include "LibraryEditorFixture.h"

#include "forms/libGridHandling.h"

namespace quovix::test {
namespace {

using Strings = std::vector<std::string>;

class LibraryListEditing : public LibraryEditorTest {
protected:
    // The lines of one section of a stored record.
    Strings storedSection(const std::string& kind, const std::string& id, std::size_t section) {
        // Sections count from 1. A missing record or a section past the last gives the single line
        // unreadable, which no expected list contains.
        const auto record = readLibraryRecord("Library", kind, id);
        return record && section <= record->sections.size() ? record->sections[section - 1]
                                                            : Strings{"unreadable"};
    }
    // Chooses the kind and action, the record, then the Library row of Grid3 and Continue.
    void addFromLibrary(int kind, int action, const std::string& record, const std::string& libraryId) {
        // Continue then acts on the chosen record and Library row, for the action picked along
        // with the kind.
        chooseKind(kind, action);
        clickRecord(record);
        clickRow(3, libraryId);
        model->cmdContinue_Click();
    }
};

TEST_F(LibraryListEditing, AddingAMethodToAnObjectSavesItWithoutASecondaryObject) {
    // Action 4 adds a Library Method to an Object. A non-class-22 Method is stored with secondary
    // object 0 and shown as N/A, and Grid2's placeholder id 0 goes once a real row exists.
    addFromLibrary(kObjects, 4, "300-000-006", "600-000-001");
    EXPECT_EQ(storedSection("OBJECTS", "300-000-006", 3), Strings{"600-000-001,0"});
    EXPECT_EQ(ids(2), Strings{"600-000-001"});  // the placeholder gave way
    EXPECT_EQ(column(2, 6), Strings{"N/A"});
    // Afterwards the grids are laid out with code 130: one edit box, three grids and no method
    // box.
    EXPECT_EQ(state().layout.lastCode, 130);
    // Section 1 keeps its stored Date Changed.
    EXPECT_EQ(storedSection("OBJECTS", "300-000-006", 1)[4], "2017-02-20@09.12");
}

TEST_F(LibraryListEditing, AClass22MethodGoesOnToTheSecondaryObject) {
    // A class 22 Method is also stored with 0, but the action moves on to 5 for choosing its
    // secondary object. Until that choice, the check's advice is given and its fatal flag is set.
    addFromLibrary(kObjects, 4, "300-000-006", "600-000-022");
    EXPECT_EQ(storedSection("OBJECTS", "300-000-006", 3), Strings{"600-000-022,0"});
    EXPECT_EQ(model->selectedAction(), 5);
    EXPECT_FALSE(model->secondaryObjectDue());
    // The Object now fails the class-22 check until the secondary object is chosen.
    EXPECT_TRUE(adviceGiven("KSUWBVIKS"));
    EXPECT_TRUE(blnClass22FatalErrorGP);
}

// A class 23 Method on an Object and a Method the Object already has are each refused with a
// message. The stored text stays the same byte for byte, and no archive file is written.
TEST_F(LibraryListEditing, RefusedAdditionsSaveNothing) {
    const std::string before = recordText("Library", "OBJECTS", "300-000-005");
    addFromLibrary(kObjects, 4, "300-000-005", "600-000-023");
    EXPECT_EQ(messages().back().find("You are NOT permitted to add a Class 23 Method to an Object as "), 0u);
    clickRow(3, "600-000-001");  // one it already has
    model->cmdContinue_Click();
    EXPECT_EQ(messages().back(), "Method 600-000-001 is ALREADY part of this Object!");
    EXPECT_EQ(state().layout.lastCode, 130);
    EXPECT_EQ(recordText("Library", "OBJECTS", "300-000-005"), before);
    EXPECT_TRUE(archives("Library").empty());
}

TEST_F(LibraryListEditing, AnEnvironmentTakesAClass23MethodUnattached) {
    // An Environment accepts the class 23 Method that an Object refuses. It appends the Method to
    // section 3 with 0 and writes one archive file.
    addFromLibrary(kEnvironments, 4, "100-000-001", "600-000-023");
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 3),
              Strings({"600-000-001,1", "600-000-022,0", "600-000-023,0"}));
    EXPECT_EQ(archives("Library"), Strings{"Environment 100-000-001 001.qtxt"});
}

TEST_F(LibraryListEditing, RemovingAskesFirstAndTheLastEntryEmptiesTheList) {
    // Action 6 asks before removing. With No queued, the record is kept and code 120 is laid out.
    // With no answer queued, Continue removes the row. Removing the last Method empties section 3,
    // leaves only the placeholder 0 in Grid2 and shows no message.
    chooseKind(kObjects, 6);
    clickRecord("300-000-005");
    clickRow(2, "600-000-001");
    answers = {vbNo};
    model->cmdContinue_Click();
    EXPECT_EQ(questions.back().prompt,
              "Do you wish to REMOVE Method 600-000-001, known \r\nas 'AddOne', from this Object?");
    EXPECT_EQ(storedSection("OBJECTS", "300-000-005", 3), Strings({"600-000-001,0", "600-000-022,2"}));
    EXPECT_EQ(state().layout.lastCode, 120);

    model->cmdContinue_Click();
    EXPECT_EQ(storedSection("OBJECTS", "300-000-005", 3), Strings{"600-000-022,2"});
    clickRow(2, "600-000-022");
    model->cmdContinue_Click();
    EXPECT_EQ(storedSection("OBJECTS", "300-000-005", 3), Strings{});
    EXPECT_EQ(ids(2), Strings{"0"});
    EXPECT_TRUE(messages().empty());
    // The other sections are as they were.
    EXPECT_EQ(storedSection("OBJECTS", "300-000-005", 2), Strings({"200-000-001,12.5", "200-000-002,3"}));
}

TEST_F(LibraryListEditing, PropertiesAreAddedSetAndRemoved) {
    // Action 7 appends the Property to the Environment's section 2 with value 1.
    addFromLibrary(kEnvironments, 7, "100-000-001", "200-000-003");
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 2), Strings({"200-000-002,2.5", "200-000-003,1"}));

    // Action 8 sets a value. Clicking a Property fills edit boxes 6 and 7 with 0 and 50 and turns
    // box 5 green. 51 is above the 50, so it is refused with advice and nothing is saved; 42.5 is
    // stored as typed.
    model->setOptAction(8);
    EXPECT_EQ(model->Grid2().TextMatrix(0, 5), "ACTUAL Value");
    clickRow(2, "200-000-003");
    EXPECT_EQ(state().editBoxes[6].text, "0");
    EXPECT_EQ(state().editBoxes[7].text, "50");
    EXPECT_EQ(state().editBoxes[5].backColour, kLibraryNextStepGreen);
    model->setEditBoxText(5, "51");
    model->cmdContinue_Click();
    EXPECT_EQ(adviceReferences().back(), "WWLXKJDH");
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 2), Strings({"200-000-002,2.5", "200-000-003,1"}));
    model->setEditBoxText(5, "42.5");
    model->cmdContinue_Click();
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 2),
              Strings({"200-000-002,2.5", "200-000-003,42.5"}));

    // Action 9 removes the Property from section 2 only; section 4, the Objects, is unchanged.
    model->setOptAction(9);
    clickRow(2, "200-000-002");
    model->cmdContinue_Click();
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 2), Strings{"200-000-003,42.5"});
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 4), Strings{"300-000-005"});
}

TEST_F(LibraryListEditing, AnEnvironmentHoldsAtMostSevenObjects) {
    // The five 300-000-000 entries count towards the limit, so this Environment already holds 7
    // Objects and action 10 refuses an eighth without archiving.
    writeLibraryFile(
        "Environments", "Environment 100-000-001.qtxt",
        recordOf({{"100-000-001", "Play Room", "PlayRoom", "Indoor", "1, 22", "2017-02-20@09.12", "A room"},
                  {},
                  {},
                  {"300-000-000", "300-000-000", "300-000-000", "300-000-000", "300-000-000", "300-000-005",
                   "300-000-006"}}));
    addFromLibrary(kEnvironments, 10, "100-000-001", "300-000-005");
    EXPECT_EQ(messages().back(),
              "This Environment ALREADY contains 7 Objects \r\nand that is the maximum "
              "permitted!\r\n\r\nPlease try something else.\r\n");
    EXPECT_TRUE(archives("Library").empty());
}

TEST_F(LibraryListEditing, ObjectsAreAddedToAnEnvironmentAndRemoved) {
    // Action 10 appends the Object to section 4 and highlights its new row in Grid2. Action 11
    // removes the clicked Object after the green-button prompt.
    addFromLibrary(kEnvironments, 10, "100-000-001", "300-000-006");
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 4), Strings({"300-000-005", "300-000-006"}));
    EXPECT_EQ(GridRowHighlightedFindLGH(model->Grid2()), rowOf(model->Grid2(), "300-000-006"));
    model->setOptAction(11);
    clickRow(2, "300-000-005");
    EXPECT_EQ(state().prompt, "  Please Press the Green Button below to ");
    model->cmdContinue_Click();
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 4), Strings{"300-000-006"});
}

TEST_F(LibraryListEditing, AttachingAndDetachingAMethodIsSavedAtOnce) {
    // Under action 5, clicking column 6 of a Method row asks about attachment. Cancel saves
    // nothing. A click on the row already selected only deselects it and asks nothing. No stores 0
    // at once and marks the cell red.
    chooseKind(kEnvironments, 5);
    clickRecord("100-000-001");
    answers = {vbCancel};
    clickRow(2, "600-000-001", 6);
    EXPECT_EQ(questions.back().prompt, "Do you wish Method ID 600-000-001 to be to ATTACHED?");
    EXPECT_EQ(questions.back().title, kMessageBoxTitle);
    EXPECT_TRUE(archives("Library").empty());
    clickRow(2, "600-000-001", 6);  // deselects only
    EXPECT_EQ(questions.size(), 1u);
    answers = {vbNo};
    clickRow(2, "600-000-001", 6);
    EXPECT_EQ(storedSection("ENVIRONMENTS", "100-000-001", 3), Strings({"600-000-001,0", "600-000-022,0"}));
    EXPECT_EQ(model->Grid2().CellBackColorAt(rowOf(model->Grid2(), "600-000-001"), 6), kLibraryChangedRed);
}

TEST_F(LibraryListEditing, ANonClass22MethodIsPutRightToNA) {
    writeLibraryFile(
        "Objects", "Object 300-000-007.qtxt",
        recordOf(
            {{"300-000-007", "Rocket", "Rocket", "Toy", "2017-02-20@09.12", "x"}, {}, {"600-000-001,3"}}));
    // This record holds a non-class-22 Method with secondary object 3. Clicking its column 6
    // resets it to 0, saves it and clears both fatal flags.
    chooseKind(kObjects, 5);
    clickRecord("300-000-007");
    EXPECT_TRUE(adviceGiven("KSUWBVIKS"));  // text E, on the stored 3
    clickRow(2, "600-000-001", 6);
    EXPECT_EQ(messages().back(),
              "The Second Object MUST be 'N/A' in a non Class 22 Method. QUOVIX will rectify this and save "
              "the result.");
    EXPECT_EQ(storedSection("OBJECTS", "300-000-007", 3), Strings{"600-000-001,0"});
    EXPECT_FALSE(blnClass22FatalErrorGP);
    EXPECT_FALSE(blnFatalErrorGP);
}

TEST_F(LibraryListEditing, TheClass22CheckNamesTheFirstFault) {
    // Class22SecondaryObjectCompatible returns the message for the first fault found. It returns
    // an empty string when a class 22 Method's value lies within 1 to 7.
    const struct {
        std::string methods;
        std::string opening;
    } cases[] = {
        {"600-000-022,8", "The Secondary Object of a Class 22 Method MUST be within the range 1 to 7. "},
        {"600-000-001,2", "The Secondary Object of a non Class 22 Method MUST read 'N/A'"},
        {"600-000-022,4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.methods);
        writeLibraryFile(
            "Objects", "Object 300-000-007.qtxt",
            recordOf({{"300-000-007", "Rocket", "Rocket", "Toy", "2017-02-20@09.12", "x"}, {}, {c.methods}}));
        // Choosing the dummy kind first makes Objects list afresh from the rewritten file.
        // Choosing the kind already selected would do nothing.
        model->setOptMode(kLibraryDummyKind);
        model->setOptMode(kObjects);
        model->setOptAction(5);
        model->Grid1_Clicked(rowOf(model->Grid1(), "300-000-007"), 1);
        const std::string message = model->Class22SecondaryObjectCompatible("Rocket");
        if (c.opening.empty()) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_EQ(message.rfind(c.opening, 0), 0u) << message;
        }
    }
}

}  // namespace
}  // namespace quovix::test
