/*
 * Tests the Environment service against the Library files under the fixture's root: which
 * Environments offer a class, how choosing one fills CurrentQuosGP, how its Methods compile into
 * lngMethodInstructionsGP, and the messages that name the file and line of a refused record. It
 * also covers the current-number lookups and the summary text with its limits. Tests on
 * EnvironmentService get root and advice.shown from LanguageEnvTest. The plain TEST cases build or
 * reset CurrentQuosGP themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageEnvFixture.h"
#include "common/FileStore.h"
#include "engine/Words.h"
#include "language/CurrentNumberLookups.h"
#include "language/CurrentQuosFinder.h"

namespace quovix {
namespace {

using EnvironmentService = test::LanguageEnvTest;

// Numbers are matched whole: "11, 21" does not offer 1 even though both contain the digit, "1, 22"
// does not offer 2, spaces after commas are optional, and an empty line offers no class.
TEST(EnvironmentOffersClass, ComparesWholeClassNumbers) {
    struct Case {
        const char* line;
        int cls;
        bool offered;
    };
    for (const Case& c : std::vector<Case>{{"1, 2, 3", 1, true},
                                           {"11, 21", 1, false},
                                           {"1, 22", 22, true},
                                           {"1, 22", 2, false},
                                           {"34", 34, true},
                                           {"3,34", 3, true},
                                           {"", 1, false}}) {
        EXPECT_EQ(environmentOffersClass(c.line, c.cls), c.offered) << c.line << " / " << c.cls;
    }
}

TEST_F(EnvironmentService, ListsTheEnvironmentsThatOfferTheClass) {
    // Each row is its position in this list, four spaces, the ID, four spaces and the short name;
    // Playground is row 2 for class 1 but row 1 for class 21, so the number counts listed rows.
    EXPECT_EQ(FillEnvironmentComboBox(1),
              (std::vector<std::string>{"1    100-000-000    VrtlEnv", "2    100-000-001    Playground"}));
    EXPECT_EQ(FillEnvironmentComboBox(21), (std::vector<std::string>{"1    100-000-001    Playground"}));
    EXPECT_TRUE(FillEnvironmentComboBox(30).empty());
}

TEST_F(EnvironmentService, ChoosingTheExampleEnvironmentBuildsTheRecord) {
    // The class and the list are set up before the choice, in that order, the same way the other
    // tests do it.
    lngMethodClassGP = 21;
    FillEnvironmentComboBox(21);
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    const CurrentQuosRecord& q = CurrentQuosGP;
    EXPECT_EQ(q.strEnvironmentID, "100-000-001");
    EXPECT_EQ(q.strEnvironmentName, "Playground");
    ASSERT_EQ(q.strObjectNames.size(), 8u);
    EXPECT_EQ(q.strObjectNames[1], "RedBall");
    EXPECT_EQ(q.strObjectIDs[7], "300-000-007");
    // Element 0 of every current list is empty, so property numbers start at 1.
    EXPECT_EQ(q.strPropertyNames,
              (std::vector<std::string>{"", "XAxis", "YAxis", "Speed", "Radius", "Colour", "Angle"}));
    EXPECT_EQ(q.strEnvPropertyNames, (std::vector<std::string>{"", "West", "ClrBck", "ClrFr"}));
    EXPECT_DOUBLE_EQ(q.dblEnvPropertyValues[1], 270.0);
    EXPECT_EQ(q.lngPropertyTargets, (std::vector<std::int32_t>{0, 999}));
    // The method lists are extended to the fixed 128 entries.
    ASSERT_EQ(q.strMethodNames.size(), 128u);
    EXPECT_EQ(q.strMethodNames[0], "");
    EXPECT_EQ(q.strMethodNames[14], "SquareRoot");
    EXPECT_EQ(q.lngMethodClasses[28], 34);
    EXPECT_EQ(q.strMethodNames[29], "StepEast");
    EXPECT_EQ(q.strMethodNames[33], "");  // the balls' Methods are already Environment Methods
    EXPECT_EQ(q.lngEnvAttachedMethods[1], 14);
    // Only the Methods that need no object are attached: the dynamic ones read R.
    std::vector<std::int32_t> attached(q.lngEnvAttachedMethods.size(), 0);
    for (std::size_t i = 1; i <= 7; ++i) attached[i] = static_cast<std::int32_t>(13 + i);
    attached[8] = 28;
    EXPECT_EQ(q.lngEnvAttachedMethods, attached);
    // Object 3 is GrnBall; its values and maxima run parallel to its property IDs, with element 0
    // zero.
    const CurrentObjectRecord& ball = q.Objects[3];
    EXPECT_EQ(ball.strPropertyIDs, (std::vector<std::string>{"", "200-000-001", "200-000-002", "200-000-003",
                                                             "200-000-007", "200-000-008", "200-000-009"}));
    EXPECT_EQ(ball.dblValues, (std::vector<double>{0, 720, 260, 25, 38, 65280, 90}));
    EXPECT_EQ(ball.dblMaximum, (std::vector<double>{0, 1280, 720, 100, 250, 16777215, 360}));
    EXPECT_EQ(ball.strMethodNames,
              (std::vector<std::string>{"", "Wait", "StepEast", "StepWest", "StepSouth", "StepNorth"}));
    // A good choice shows exactly one summary advice of type 101 and records no error.
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].type, 101);
    EXPECT_EQ(advice.shown[0].calledFrom, "AWILUNWOINC");
    EXPECT_TRUE(recordedErrors().empty());
}

// An Environment beyond the limits is refused with the summary as serious
// advice, never a fatal one: choosing a Library record must not end the program.
TEST_F(EnvironmentService, AnEnvironmentBeyondTheLimitsIsRefusedWithSeriousAdvice) {
    test::writeCrowdedEnvironment(root);
    lngMethodClassGP = 1;
    ASSERT_EQ(FillEnvironmentComboBox(1).back(), "3    100-000-002    Crowded");
    // Refused: no Environment ID is left, and the only advice is type 113 carrying the
    // Objects-limit sentence.
    EXPECT_FALSE(CurrentQuosCreation("Crowded"));
    EXPECT_TRUE(CurrentQuosGP.strEnvironmentID.empty());
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].type, 113);
    EXPECT_EQ(advice.shown[0].calledFrom, "SLVCWOIC");
    EXPECT_NE(
        advice.shown[0].text.find("The number of Objects is limited to 7 and so the above is NOT acceptable"),
        std::string::npos);
    EXPECT_TRUE(recordedErrors().empty());
}

// Every shipped Method compiles without a finding, with no window anywhere.
TEST_F(EnvironmentService, TheExampleEnvironmentCompilesEveryMethod) {
    // For each class the Environment is rebuilt from a reset, so each compile starts from the same
    // record.
    for (int cls : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34}) {
        SCOPED_TRACE(cls);
        resetCurrentEnvironment();
        lngMethodClassGP = cls;
        FillEnvironmentComboBox(cls);
        ASSERT_TRUE(CurrentQuosCreation("Playground"));
        advice.shown.clear();
        EXPECT_TRUE(FillCurrentMethodArray());
        for (const AdviceRequest& shown : advice.shown) ADD_FAILURE() << shown.text;
        EXPECT_TRUE(recordedErrors().empty());
        const CurrentQuosRecord& q = CurrentQuosGP;
        EXPECT_EQ(q.lngMethodLines[14], 5);   // SquareRoot
        EXPECT_EQ(q.lngMethodLines[22], 16);  // R_Orbts_S_Clckw: its comments are dropped, not counted
        EXPECT_EQ(q.lngMethodLines[9], 0);    // Sin is built in: no lines
        EXPECT_EQ(q.lngMethodLines[28], 0);   // nor the Simulator, whatever its listing holds
        EXPECT_EQ(q.lngMethodLines[29], 2);   // StepEast
        // Entries never used hold -1, unlike the built-in Methods, which hold 0.
        EXPECT_EQ(q.lngMethodLines[33], -1);  // an unused entry
        // SquareRoot's last line jumps back to line 2 (stored as 1).
        EXPECT_EQ(lngMethodInstructionsGP.at(engine::fieldGoto, 5, 14), 1);
        // Compiling every Method leaves lngMethodClassGP as the test set it.
        EXPECT_EQ(lngMethodClassGP, cls);
    }
}

TEST_F(EnvironmentService, AMethodTooLongIsReportedAndTheOthersStillCompile) {
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    // A stale cell of Method 15 that the compile of Method 15 must overwrite.
    lngMethodInstructionsGP.at(1, 1, 15) = 77;  // left over from an earlier Environment
    int calls = 0;
    // The injected compiler counts its calls, lengthens only Method 14, and returns records whose
    // field 1 is 5 on every line.
    const bool good = FillCurrentMethodArrayWith(
        [&](std::vector<std::string>& lines, const std::string& id, bool&, std::int32_t) {
            ++calls;
            // 34 entries with element 0, which the test expects to be refused as too long.
            if (id == "600-000-014") lines.assign(34, "ax = R");  // 33 lines after the tidy-up
            InstructionTable records{};
            for (std::size_t l = 1; l < records.size(); ++l) records[l][1] = 5;
            return records;
        });
    EXPECT_FALSE(good);
    // Only entries up to 32 are compiled, and the 14 built-in ones are skipped: 32 - 14 = 18
    // calls.
    EXPECT_EQ(calls, 32 - 14);  // the fourteen built-in Methods the example holds are not compiled
    EXPECT_EQ(CurrentQuosGP.lngMethodLines[14], 0);
    EXPECT_EQ(lngMethodInstructionsGP.at(1, 1, 14), 0);
    EXPECT_EQ(CurrentQuosGP.lngMethodLines[15], 3);
    EXPECT_EQ(lngMethodInstructionsGP.at(1, 3, 15), 5);
    EXPECT_EQ(lngMethodInstructionsGP.at(1, 4, 15), 0);
    // The one error is filed under FillCurrentMethodArray, and the false result does not stop the
    // other Methods.
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "FillCurrentMethodArray");
}

TEST_F(EnvironmentService, AnEnvironmentWithEmptySectionsLoadsAsEmptyLists) {
    // Empty sections give lists holding only element 0, yet the Method IDs are still padded to 128
    // with empty entries.
    ASSERT_TRUE(CurrentQuosCreation("VrtlEnv"));
    EXPECT_EQ(CurrentQuosGP.strObjectNames.size(), 1u);
    EXPECT_EQ(CurrentQuosGP.strEnvPropertyNames.size(), 1u);
    EXPECT_EQ(CurrentQuosGP.strPropertyNames.size(), 1u);
    EXPECT_EQ(CurrentQuosGP.strMethodIDs.size(), 128u);
    EXPECT_EQ(CurrentQuosGP.strMethodIDs[1], "");
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(EnvironmentService, AnUnknownEnvironmentLeavesNoneChosen) {
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    // A failed choice also clears the Environment chosen before it: the Method list is empty, not
    // 128 entries.
    EXPECT_FALSE(CurrentQuosCreation("Nowhere"));
    EXPECT_TRUE(CurrentQuosGP.strMethodIDs.empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].description,
              "Please give an Existing Row. This routine will now Exit: no Environment in '" +
                  (root / "Library" / "Environments").string() + "/' has the Short Name 'Nowhere'");
    EXPECT_EQ(recordedErrors()[0].procedure, "CurrentQuosFinderPL");
}

TEST_F(EnvironmentService, AnObjectMissingFromTheLibraryIsNamed) {
    // The Object's Library file is removed, so the choice fails; the last error names the record,
    // the Environment, and the line and path of the Environment file.
    std::filesystem::remove(root / "Library" / "Objects" / "Object 300-000-002.qtxt");
    EXPECT_FALSE(CurrentQuosCreation("Playground"));
    EXPECT_TRUE(CurrentQuosGP.strObjectNames.empty());
    ASSERT_FALSE(recordedErrors().empty());
    EXPECT_EQ(recordedErrors().back().description,
              "The record '300-000-002' that the Environment 'Playground' lists is not in the Library: it "
              "stands on line 48 of the Environment file '" +
                  (root / "Library" / "Environments" / "Environment 100-000-001.qtxt").string() + "'");
}

// A Property an Object lists but the Library lacks: one message, naming the Object's file and the line
// that lists it, and no advice or error of the Library editor's on the way.
TEST_F(EnvironmentService, APropertyMissingFromTheLibraryIsNamedOnceByTheObjectsLine) {
    std::filesystem::remove(root / "Library" / "Properties" / "Property 200-000-009.qtxt");
    // Advice is cleared first, so the check below sees only what this load shows: none, and
    // exactly one error.
    advice.shown.clear();
    EXPECT_FALSE(CurrentQuosCreation("Playground"));
    EXPECT_TRUE(CurrentQuosGP.strObjectNames.empty());
    EXPECT_TRUE(advice.shown.empty());
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "CurrentQuosFinderPL");
    EXPECT_EQ(recordedErrors()[0].description,
              "The record '200-000-009' that the Object 'RedBall' lists is not in the Library: it stands on "
              "line 14 of the Object file '" +
                  (root / "Library" / "Objects" / "Object 300-000-001.qtxt").string() + "'");
}

// A record changed by hand after the start-up check has looked at it: the load's refusal says which file,
// and which line of it, it was reading.
TEST_F(EnvironmentService, EachRefusalOfALoadedRecordNamesItsFileAndLine) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* said;
        int line;
    };
    // Each case edits one value in a shipped Library file, which the load must then refuse.
    const Case cases[] = {
        {"Methods/Method 600-000-014.qthd", "\r\n1\r\n", "\r\none\r\n",
         "Type mismatch: 'one' is not a whole number", 6},
        {"Objects/Object 300-000-001.qtxt", "200-000-001,120", "200-000-001,12x",
         "Error of non numeric entry here in CurrentQuosFinderPL '12x'", 9},
        {"Objects/Object 300-000-001.qtxt", "600-000-021,0", "600-000-021,9E99",
         "Type mismatch: '9E99' is not a whole number", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(" ") + c.to);
        const std::filesystem::path file = root / "Library" / c.file;
        const std::string shipped = readFileBytes(file);
        std::string edited = shipped;
        // Only the first occurrence of from is replaced; the case's from text must be present in
        // the shipped file.
        edited.replace(edited.find(c.from), std::string(c.from).size(), c.to);
        saveBytesAtomically(file, edited);
        clearRecordedErrors();
        EXPECT_FALSE(CurrentQuosCreation("Playground"));
        ASSERT_FALSE(recordedErrors().empty());
        const std::string& said = recordedErrors().back().description;
        EXPECT_TRUE(said.starts_with(c.said)) << said;
        // The kind of file is the folder name up to its first 's': "Methods/..." gives "Method"
        // and "Objects/..." gives "Object".
        EXPECT_TRUE(said.ends_with("line " + std::to_string(c.line) + " of the " +
                                   std::string(c.file).substr(0, std::string(c.file).find('s')) + " file '" +
                                   file.string() + "'"))
            << said;
        // The shipped bytes are put back and the service reset, so the next case loads from
        // unedited files.
        saveBytesAtomically(file, shipped);
        resetEnvironmentService();
    }
}

TEST_F(EnvironmentService, LookupsFindCurrentNumbers) {
    ASSERT_TRUE(CurrentQuosCreation("Playground"));
    // Entry 0 is given an ID so the ID lookup can be seen returning 0.
    CurrentQuosGP.strMethodIDs[0] = "600-000-000";
    // Short names are matched after trimming and regardless of case, but the list keyword must be
    // upper case; an empty key matches nothing, not even the empty entries.
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("METHODS", "  squareroot "), 14);
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("OBJECTS", "GRNBALL"), 3);
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "xaxis"), 1);
    // West is an Environment Property, so only the Environment lookup finds it.
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("PROPERTIES", "West"), -1);
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("methods", "SquareRoot"), -1);
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("METHODS", ""), -1);  // not an unused entry either
    EXPECT_EQ(QuoCurrentEnvNumberFromShortNamePVBS("PROPERTIES", " west"), 1);
    EXPECT_EQ(QuoCurrentEnvNumberFromShortNamePVBS("OBJECTS", "West"), -1);
    EXPECT_EQ(QuoCurrentNumberFromID_PVBS("METHODS", "600-000-000"), 0);
    EXPECT_EQ(QuoCurrentNumberFromID_PVBS("OBJECTS", "300-000-004"), 4);
    EXPECT_EQ(QuoCurrentNumberFromID_PVBS("PROPERTIES", " 200-000-003 "), 3);
    EXPECT_TRUE(recordedErrors().empty());
    // An unknown list keyword or an unknown ID gives -1 and records an error each time, hence two
    // errors.
    EXPECT_EQ(QuoCurrentNumberFromID_PVBS("methods", "600-000-014"), -1);
    EXPECT_EQ(QuoCurrentNumberFromID_PVBS("OBJECTS", "300-000-099"), -1);
    ASSERT_EQ(recordedErrors().size(), 2u);
    EXPECT_EQ(recordedErrors()[1].description, " in QuoCurrentNumberFromID_PVBS");
    EXPECT_EQ(PropertyNameFinderPVBS(2), "YAxis");
    EXPECT_EQ(PropertyNameFinderPVBS(5), "Colour");
    // Numbers outside 1 to 6 come back as their own text, with no lookup.
    for (int number : {0, -3, 7}) EXPECT_EQ(PropertyNameFinderPVBS(number), std::to_string(number));
}

TEST(CurrentNumberLookups, OnlyTheKeyIsTrimmedAndTheLowerNumberWins) {
    resetCurrentEnvironment();
    CurrentQuosGP.strMethodNames = {"", "Spin ", "Twin", "twin"};
    // Only the key is trimmed: the stored "Spin " is not matched, and of "Twin" and "twin" the
    // lower number, 2, wins.
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("METHODS", "Spin"), -1);
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("METHODS", "TWIN"), 2);
    resetCurrentEnvironment();
    EXPECT_EQ(QuoCurrentNumberFromShortNamePVBS("OBJECTS", "Any"), -1);  // no Environment chosen
}

// A record of n objects, p properties, pe environment properties and e Methods.
CurrentQuosRecord summaryRecord(int n, int p, int pe, int e) {
    // Every list has element 0 empty and n, p, pe or e entries after it; the current Method lists
    // are copies of the Environment Method lists, and Objects have no Methods until a test gives
    // them some.
    CurrentQuosRecord record;
    record.strEnvironmentID = "100-000-009";
    record.strEnvironmentName = "Yard";
    record.Objects.resize(n + 1);
    record.strObjectIDs.assign(n + 1, "");
    record.strObjectNames.assign(n + 1, "");
    for (int i = 1; i <= n; ++i) {
        // Object IDs come from i % 10, so they are distinct only for n up to 9.
        record.strObjectIDs[i] = "300-000-00" + std::to_string(i % 10);
        record.strObjectNames[i] = "Obj" + std::to_string(i);
    }
    record.strPropertyIDs.assign(p + 1, "200-000-001");
    record.strPropertyNames.assign(p + 1, "Prop");
    record.strEnvPropertyIDs.assign(pe + 1, "200-000-002");
    record.strEnvPropertyNames.assign(pe + 1, "Const");
    record.strEnvMethodIDs.assign(e + 1, "600-000-001");
    record.strEnvMethodNames.assign(e + 1, "Meth");
    record.strMethodIDs = record.strEnvMethodIDs;
    record.strMethodNames = record.strEnvMethodNames;
    record.lngMethodClasses.assign(e + 1, 1);
    return record;
}

TEST(EnvironmentSummary, UsesTheOnlyOneFormsAndListsTheMethodBeingBuilt) {
    CurrentQuosRecord record = summaryRecord(1, 1, 1, 1);
    record.Objects[1].strMethodIDs = {"", "600-000-001"};
    record.Objects[1].strMethodNames = {"", "Meth"};
    // One of each picks the "only ONE" wording; the Methods total counts entry 0 as the Method
    // being built, shown with the class passed, 21, so it comes to 2.
    const std::string text = EnvironmentSummaryText(record, 21);
    EXPECT_EQ(
        text,
        "Note: all of the following IDs are in the order in which they have been found - they are NOT in "
        "sequence\r\n\r\n"
        "The Environment '100-000-009', with the Short Name of 'Yard' contains only ONE Object, "
        "namely:\r\n\r\n"
        " 1   300-000-001   Obj1\r\n\r\n"
        "and this Object has the following Methods:\r\n\r\n"
        " 1   300-000-001   Obj1\r\n\r\n"
        "     1   600-000-001   Meth\r\n\r\n"
        "and this Object uses only ONE Property, namely:\r\n\r\n"
        " 1   200-000-001   Prop\r\n\r\n"
        "The Environment itself uses only ONE Property (also referred to as a 'Constant'), namely:\r\n\r\n"
        " 1   200-000-002   Const\r\n\r\n"
        "and the Environment itself uses only ONE Method, namely:\r\n\r\n"
        " 1   600-000-001   Meth\r\n\r\n"
        "The Environment AND this Object use between them a total of 2 Methods, namely:\r\n\r\n"
        " 0   600-000-000   Method being built  Class 21\r\n"
        " 1   600-000-001   Meth                Class 1\r\n\r\n"
        "The number of Objects is limited to 7 and so the above is ACCEPTABLE\r\n\r\n"
        "The number of Properties is limited to 32 and so the above is ACCEPTABLE\r\n\r\n"
        "The number of Environmental Properties is limited to 32 and so the above is ACCEPTABLE\r\n\r\n"
        "The number of Methods is limited to 128 and so the above is ACCEPTABLE\r\n\r\n\r\n");
    EXPECT_TRUE(EnvironmentWithinLimits(record));
}

// Each case goes one over a single limit: 8 Objects, 33 Properties, 33 Environment Properties, or
// 128 Methods, which with entry 0 makes 129 entries.
TEST(EnvironmentSummary, NamesEachLimitExceeded) {
    struct Case {
        int n, p, pe, e;
        const char* opening;
    };
    for (const Case& c :
         std::vector<Case>{{8, 1, 1, 1, "The number of Objects is limited to 7"},
                           {2, 33, 1, 1, "The number of Properties is limited to 32"},
                           {2, 1, 33, 1, "The number of Environmental Properties is limited to 32"},
                           {2, 1, 1, 128, "The number of Methods is limited to 128"}}) {
        const CurrentQuosRecord record = summaryRecord(c.n, c.p, c.pe, c.e);
        EXPECT_FALSE(EnvironmentWithinLimits(record)) << c.opening;
        const std::string text = EnvironmentSummaryText(record, 1);
        EXPECT_NE(text.find(std::string(c.opening) +
                            " and so the above is NOT acceptable. PLEASE GO TO THE LIBRARY AND REVISE  "),
                  std::string::npos)
            << c.opening;
    }
    // At the limits (7, 32, 32, and 127 Methods, 128 entries with entry 0) the record is accepted.
    EXPECT_TRUE(EnvironmentWithinLimits(summaryRecord(7, 32, 32, 127)));
    // With nothing in it the summary uses the plural "0 Objects" form and has no Methods section
    // and no numbered Property rows.
    const std::string none = EnvironmentSummaryText(summaryRecord(0, 0, 0, 0), 1);
    EXPECT_NE(none.find("contains 0 Objects, namely:"), std::string::npos);
    EXPECT_EQ(none.find("following Methods"), std::string::npos);
    EXPECT_EQ(none.find("Properties, namely:\r\n\r\n 1"), std::string::npos);
}

}  // namespace
}  // namespace quovix
