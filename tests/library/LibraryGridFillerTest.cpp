/*
 * Drives ControlFilledFromFilePL against the fixture Library. It fills a ten-column GridModel, or
 * a text box, and checks the rows, the advice shown and the error log. The mode picks what is
 * listed: 1 gives every record of a kind, 2 the Properties of an Object, 3 the Methods of an
 * Object or Environment, and 4 the Objects of an Environment. Record rows start at row 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LibraryFixtures.h"
#include "common/FileStore.h"
#include "library/LibraryGridFiller.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

class LibraryGridFiller : public test::LibraryFixtureTest {
protected:
    void SetUp() override {
        test::LibraryFixtureTest::SetUp();
        // Ten columns hold the nine cells of a Methods row with one to spare.
        grid.setCols(10);
    }

    // Trailing empty cells are dropped, so a row compares against only the cells that were filled.
    std::vector<std::string> row(int r) const {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        return cells;
    }

    // The identifier is passed by value and read back after the call, since the filler writes the
    // last listed identifier into it. lastId keeps that value for the test.
    void fill(std::string_view area, std::string_view kind, long mode, std::string id,
              std::string_view name = "Grid1") {
        ControlFilledFromFilePL(grid, name, area, kind, mode, id);
        lastId = id;
    }

    // Writes a record into the data root's Library; the tests use it to put their own text in
    // place of a fixture file of the same name.
    void writeRecord(const std::string& folder, const std::string& name,
                     const std::vector<std::vector<std::string>>& sections) {
        saveTextFileAtomically(root / "Library" / folder / name, test::storedRecordText(sections));
    }

    GridModel grid;
    std::string lastId;
};

TEST_F(LibraryGridFiller, ListsEveryRecordOfAKind) {
    grid.setRows(5);  // earlier rows go
    fill("Library", "OBJECTS", 1, "0");
    // Three rows: row 0 and one row for each of the fixture's two Objects.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(row(1), (std::vector<std::string>{"1", "300-000-000", "Virtual Object", "VrtlObj", "Virtual",
                                                "2017-02-20@09.12", "Virtual"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"2", "300-000-005", "Red Ball", "RedBall", "Toy",
                                                "2017-02-20@09.12", "the comment"}));
    // The identifier passed as '0' comes back as the last record listed.
    EXPECT_EQ(lastId, "300-000-005");
    EXPECT_TRUE(grid.Redraw());
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LibraryGridFiller, AFileDescribedInsideAsAnotherIdentifierIsListedAndReported) {
    writeRecord("Methods", "Method 600-000-123.qthd",
                {{"600-000-124", "Wrong", "Wrong", "Maths NO Parameter", "3", "s", "c"}, {}});
    fill("Library", "METHODS", 1, "0");
    // The file is listed under the identifier it holds inside, as row 4 after the three fixture
    // Methods, and the mismatch is reported once.
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(4, 1), "600-000-124");
    ASSERT_EQ(adviceReferences(), std::vector<std::string>{"QOPDKDEUJ"});
    EXPECT_EQ(advice.shown[0].type, 114);
    EXPECT_EQ(advice.shown[0].text,
              "The file with the following path:\r\n\r\n" + (root / "Library" / "Methods").string() +
                  "/Method 600-000-123.qthd\r\n\r\nis described INSIDE the file as having the "
                  "ID '600-000-124'\r\n\r\nThis is a FATAL error and can only be corrected by "
                  "accessing the file itself. ");
}

TEST_F(LibraryGridFiller, SimulatorMethodsAreLeftOutOfTheFactoryListInGrid2Only) {
    // The same Factory folder gives two rows in Grid2 and three in Grid3, so Grid2 leaves out one
    // of the two Methods listed in Grid3.
    fill("Factory", "METHODS", 1, "0", "Grid2");
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "600-001-001");
    fill("Factory", "METHODS", 1, "0", "Grid3");
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 5), "34");
}

TEST_F(LibraryGridFiller, AFileThatIsNoRecordEndsTheListing) {
    // Object 300-000-003 sorts between 300-000-000 and 300-000-005, so the listing stops after the
    // Virtual Object and never reaches the Red Ball.
    saveTextFileAtomically(root / "Library" / "Objects" / "Object 300-000-003.qtxt", "not a record\r\n");
    fill("Library", "OBJECTS", 1, "0");
    EXPECT_EQ(grid.Rows(), 2);               // the Virtual Object only
    ASSERT_FALSE(recordedErrors().empty());  // the reader's, then the filler's
    EXPECT_EQ(recordedErrors().back().procedure, "ControlFilledFromFilePL");
    EXPECT_TRUE(grid.Redraw());
}

TEST_F(LibraryGridFiller, PropertiesOfAnObject) {
    fill("Library", "OBJECTS", 2, "300-000-005");
    ASSERT_EQ(grid.Rows(), 3);
    // Property rows are numbered from 0, where Method rows start at 1.
    EXPECT_EQ(row(1), (std::vector<std::string>{"0", "200-000-001", "Price in £", "Price", "Money", "12.5",
                                                "2017-02-20@09.12", "What it costs"}));
    EXPECT_EQ(row(2)[0], "1");
    EXPECT_EQ(row(2)[5], "3");
}

TEST_F(LibraryGridFiller, AValueThatIsNoNumberIsShownAsStored) {
    writeRecord("Objects", "Object 300-000-005.qtxt",
                {{"300-000-005", "Red Ball", "RedBall", "Toy", "s", "c"},
                 {"200-000-001, 1.50 ", "200-000-002,tall"},
                 {}});
    fill("Library", "OBJECTS", 2, "300-000-005");
    // A numeric value is shown as parsed, so ' 1.50 ' becomes '1.5', while 'tall' stays as stored.
    EXPECT_EQ(grid.TextMatrix(1, 5), "1.5");
    EXPECT_EQ(grid.TextMatrix(2, 5), "tall");
}

TEST_F(LibraryGridFiller, MethodsOfAnObjectShowTheirSecondaryObjects) {
    fill("Library", "OBJECTS", 3, "300-000-005");
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(row(1),
              (std::vector<std::string>{"1", "600-000-001", "Add One", "AddOne", "Maths ONE Parameter", "1",
                                        "N/A", "2017-02-20@09.12", "Adds one"}));
    // Column 6 holds the Secondary Object: the fixture's first Method shows 'N/A' there and the
    // second shows '2'.
    EXPECT_EQ(grid.TextMatrix(2, 6), "2");
    EXPECT_TRUE(advice.shown.empty());
}

TEST_F(LibraryGridFiller, ASecondaryObjectThatIsNoNumberIsAdvisedAndShown) {
    writeRecord("Objects", "Object 300-000-005.qtxt",
                {{"300-000-005", "Red Ball", "RedBall", "Toy", "s", "c"}, {}, {"600-000-022,two"}});
    fill("Library", "OBJECTS", 3, "300-000-005");
    EXPECT_EQ(grid.TextMatrix(1, 6), "two");
    ASSERT_EQ(adviceReferences(), std::vector<std::string>{"QWODJDWB"});
    EXPECT_EQ(advice.shown[0].type, 112);
    EXPECT_EQ(advice.shown[0].caption2, "Error Log");
    EXPECT_EQ(
        advice.shown[0].text,
        "The Object 'RedBall' with the ID of '300-000-005' and the file name of 'Object 300-000-005.qtxt' "
        "contains a reference in Section 3 to the Method '600-000-022' with a Secondary Object of "
        "'two'.\r\n\r\n"
        "The Secondary Object MUST be a numeric value between 1 and 7\r\n\r\nPlease rectify this by changing "
        "the relevant line in the original text file which will be found here: \r\n\r\n" +
            (root / "Library" / "Objects").string() + "/Object 300-000-005.qtxt\r\n\r\n");
}

TEST_F(LibraryGridFiller, AMissingMethodLeavesItsRowBlank) {
    writeRecord("Environments", "Environment 100-000-001.qtxt",
                {{"100-000-001", "Play Room", "PlayRoom", "Indoor", "1", "s", "c"},
                 {},
                 {"600-000-001,1", "600-000-077,1", "600-000-022,0"},
                 {}});
    fill("Library", "ENVIRONMENTS", 3, "100-000-001");
    // The missing Method 600-000-077 leaves row 2 blank but keeps its number, so the third line is
    // row 3, numbered 3. For an Environment, column 6 shows 'Yes' for a value of 1 and 'No' for 0.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 6), "Yes");
    EXPECT_EQ(row(2), std::vector<std::string>{});
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");
    EXPECT_EQ(grid.TextMatrix(3, 6), "No");
    EXPECT_EQ(adviceReferences(), (std::vector<std::string>{"QTCFPJSB", "ASKVNLIU"}));
    EXPECT_TRUE(advice.shown[1].text.starts_with(
        "The Environment PlayRoom with the ID of 100-000-001 and the file name of 'Environment "
        "100-000-001.qtxt' "
        "contains a reference in Section 3 to the Method 600-000-077 which does NOT exist."));
}

TEST_F(LibraryGridFiller, ObjectsOfAnEnvironment) {
    fill("Library", "ENVIRONMENTS", 4, "100-000-001");
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(row(1), (std::vector<std::string>{"0", "300-000-005", "Red Ball", "RedBall", "Toy",
                                                "2017-02-20@09.12", "the comment"}));
}

TEST_F(LibraryGridFiller, AnEmptySectionLeavesTheRowsThereWere) {
    fill("Library", "OBJECTS", 1, "0");
    // The Virtual Object has no Methods, so mode 3 writes nothing and the rows of the earlier
    // listing stay, with Red Ball still in row 2.
    fill("Library", "OBJECTS", 3, "300-000-000");
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "300-000-005");
}

TEST_F(LibraryGridFiller, TheMethodBoxGetsTheCodeLinesTrimmed) {
    std::string box = "old text";
    std::string id = "600-000-001";
    // With a string in place of a grid, the Method's code lines are written, each ending in CRLF,
    // replacing the old text.
    ControlFilledFromFilePL(box, "Library", "METHODS", 2, id);
    EXPECT_EQ(box, "1: ax = R\r\n2: ax = ax + 1\r\n3: Out ax\r\n");
    ControlFilledFromFilePL(box, "Library", "OBJECTS", 2, id);  // no box for other kinds
    EXPECT_EQ(box, "1: ax = R\r\n2: ax = ax + 1\r\n3: Out ax\r\n");
}

}  // namespace
}  // namespace quovix
