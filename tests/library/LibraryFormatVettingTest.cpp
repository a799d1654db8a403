/*
 * Checks how record files are vetted for format. Each test lays out its own data root, writes
 * record files with a known fault, and compares the findings with the expected error codes.
 * VetQuovsFormatPL is driven for the advice it shows, the progress stage it reports and the files
 * it moves. libraryFormatFindings is called for the findings text alone, so the parameterised
 * cases can compare that text directly. formatFindingCodes reduces the text to one "code file
 * name" entry per finding, so most cases need not spell out whole messages. The message tests pin
 * the full wording of W2, W9, W14 and W16.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "LibraryFixtures.h"
#include "common/FileStore.h"
#include "library/LibraryFormatVetting.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// The codes of the findings, in order, each with the name of the file it
// names: every finding ends with "here:", a blank line, the path and a blank line.
std::vector<std::string> formatFindingCodes(const std::string& findings) {
    std::vector<std::string> codes;
    const std::string head = " * Error ";
    const std::string tail = "here:\r\n\r\n";
    // Each pass starts at one " * Error " head and searches on from one past it. Example: " *
    // Error W3: ... here:\r\n\r\n/r/Library/Objects/Object 300-000-002.qtxt\r\n\r\n" yields the
    // code "W3", cut at the first colon. It also yields the path between the tail and the next
    // blank line, reduced to its file name, giving "W3 Object 300-000-002.qtxt".
    for (std::size_t at = findings.find(head); at != std::string::npos; at = findings.find(head, at + 1)) {
        const std::size_t code = at + head.size();
        const std::size_t path = findings.find(tail, code) + tail.size();
        const std::size_t end = findings.find("\r\n\r\n", path);
        // The code ends at the first colon after the head, so a code must hold no colon. Only the
        // path's file name is kept, which keeps each expectation free of the test's own data root.
        codes.push_back(findings.substr(code, findings.find(':', code) - code) + " " +
                        fs::path(findings.substr(path, end - path)).filename().string());
    }
    return codes;
}

// The vetting fixture holds one broken file among well-formed ones. Every finding from the whole
// folder must arrive in a single advice, under one progress stage named after the kind.
TEST(LibraryFormatVettingFolder, OneBrokenFileIsReportedWithTheOthersFindings) {
    const fs::path root = test::useFixtureRoot("LibraryFormatVettingFolder.broken", "vetting");
    test::AdviceRecorder advice;
    std::vector<std::string> tasks;
    // Each progress report's stage is collected, so the test sees that exactly one stage is
    // reported for the whole folder.
    hooks::setProgressSink([&tasks](const ProgressReport& report) { tasks.push_back(report.stage); });

    VetQuovsFormatPL("Library", "OBJECTS");

    EXPECT_EQ(tasks, std::vector<std::string>{"Vetting formats: OBJECTS"});
    ASSERT_EQ(advice.shown.size(), 1u);
    const AdviceRequest& shown = advice.shown[0];
    EXPECT_EQ(shown.calledFrom, "QEYHCBSJK");
    EXPECT_EQ(shown.type, 114);
    // The three captions are joined with '|' so one comparison checks them all; the third caption
    // is empty.
    EXPECT_EQ(shown.caption1 + "|" + shown.caption2 + "|" + shown.caption3, "Continue|Print|");
    // Four findings from three files, in the order the vetting meets them. Object 300-000-003
    // draws two, and the file whose name begins with a lower-case 'object' draws W1.
    EXPECT_EQ(formatFindingCodes(shown.text),
              (std::vector<std::string>{"W3 Object 300-000-002.qtxt", "W7 Object 300-000-003.qtxt",
                                        "W11 Object 300-000-003.qtxt", "W1 object 300-000-004.qtxt"}));
    // The folder path in the message ends with a slash before the file name, so the expectation is
    // built the same way.
    const std::string folder = (root / "Library" / "Objects").string() + "/";
    EXPECT_NE(shown.text.find(
                  " * Error W3: The separator '----------' MUST appear precisely 4 times in a file such "
                  "as 'Object 300-000-002.qtxt' and NOT 0 times as in this case. The relevant file will "
                  "be found here:\r\n\r\n" +
                  folder + "Object 300-000-002.qtxt\r\n\r\n"),
              std::string::npos);
    // Findings go to the advice and not to the error log, so the log stays empty.
    EXPECT_TRUE(recordedErrors().empty());
}

// The whole fixture Library is vetted kind by kind. A junk file in a History folder beneath the
// Factory Success Methods folder must draw no finding either.
TEST(LibraryFormatVettingFolder, AWellFormedLibraryShowsNothing) {
    test::useFixtureRoot("LibraryFormatVettingFolder.good", "library");
    fs::create_directories(dataRoot() / "Factory" / "Methods" / "Success" / "History");
    saveTextFileAtomically(dataRoot() / "Factory" / "Methods" / "Success" / "History" / "junk.txt", "junk");
    test::AdviceRecorder advice;
    for (const char* kind : {"METHODS", "OBJECTS", "PROPERTIES", "ENVIRONMENTS"})
        VetQuovsFormatPL("Library", kind);
    VetQuovsFormatPL("Factory", "METHODS");
    EXPECT_TRUE(advice.shown.empty());
    EXPECT_TRUE(recordedErrors().empty());
}

// Methods exists but is empty, while Objects is never created; neither state may raise advice.
TEST(LibraryFormatVettingFolder, AnEmptyOrMissingFolderShowsNothing) {
    test::useFreshDataRoot("LibraryFormatVettingFolder.empty");
    fs::create_directories(dataRoot() / "Library" / "Methods");
    test::AdviceRecorder advice;
    VetQuovsFormatPL("Library", "METHODS");
    VetQuovsFormatPL("Library", "OBJECTS");
    EXPECT_TRUE(advice.shown.empty());
}

// One parameterised case: the kind and the file name under which the text is saved, and the codes
// expected, in order. The title names the test and is all that PrintTo shows.
struct FormatCase {
    const char* title;
    const char* kind;
    std::string fileName;
    std::string text;
    std::vector<std::string> codes;
};

// GoogleTest prints a failing parameter through this overload, so only the title appears, not
// record text that can hold control bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.title;
}

// A Method record with the given identifier and class and a single code line; its header carries
// seven fields.
std::string formatMethod(const std::string& id, const std::string& methodClass) {
    return test::storedRecordText({{id, "Add One", "AddOne", "Maths", methodClass, "s", "c"}, {"1: ax = R"}});
}

// An Object record of three sections: the six-field header, the property lines and the method
// lines.
std::string formatObject(const std::string& id, const std::vector<std::string>& properties,
                         const std::vector<std::string>& methods = {},
                         const std::string& shortName = "Ball") {
    return test::storedRecordText({{id, "Red Ball", shortName, "Toy", "s", "c"}, properties, methods});
}

// An Environment record with a fixed identifier and empty second and third sections; the objects
// given fill the fourth section.
std::string formatEnvironment(const std::vector<std::string>& objects) {
    return test::storedRecordText({{"100-000-001", "Room", "Room", "In", "1", "s", "c"}, {}, {}, objects});
}

class LibraryFormatVettingCases : public ::testing::TestWithParam<FormatCase> {};

// Each case writes one file into its kind's folder in a fresh data root. It then compares the
// codes libraryFormatFindings returns, each paired with the case's file name as formatFindingCodes
// yields them.
TEST_P(LibraryFormatVettingCases, FindsWhatTheFileBreaks) {
    const FormatCase& c = GetParam();
    // The title keeps the data roots of the cases apart.
    test::useFreshDataRoot(std::string("LibraryFormatVettingCases.") + c.title);
    const fs::path folder = dataRoot() / "Library" / libraryKind(c.kind)->folder;
    fs::create_directories(folder);
    // The bytes as a text editor left them: UTF-8, where a case holds what 1252 lacks.
    saveBytesAtomically(folder / c.fileName, c.text);
    test::AdviceRecorder advice;
    std::vector<std::string> expected;
    // Every finding of a case names the one file written, so each expected code is paired with
    // that file name.
    for (const std::string& code : c.codes) expected.push_back(code + " " + c.fileName);
    EXPECT_EQ(formatFindingCodes(libraryFormatFindings("Library", c.kind)), expected);
    EXPECT_TRUE(recordedErrors().empty());
}

// In PropertyLines the padded ' 2.5 ' passes. The blank line and the line with two commas draw W9,
// the 600 identifier draws W10, and '-' and '1e5' draw W11: five findings from six lines. A class
// of '22 ' passes, while '022' and '3.0' draw W8. EmptyFile draws W3 alone, and a lone separator
// adds W4 and W5. A Property given a second section has one separator too many and draws W3. Seven
// Environment objects pass where eight draw findings.
INSTANTIATE_TEST_SUITE_P(
    Files, LibraryFormatVettingCases,
    ::testing::Values(
        FormatCase{
            "GoodMethod", "METHODS", "Method 600-000-001.qthd", formatMethod("600-000-001", "22 "), {}},
        FormatCase{
            "LowerCaseName", "METHODS", "method 600-000-001.qthd", formatMethod("600-000-001", "1"), {"W1"}},
        FormatCase{"StrayFile", "METHODS", "notes.txt", formatMethod("600-000-001", "1"), {"W1", "W2", "W5"}},
        FormatCase{"OtherDigitNotClass",
                   "METHODS",
                   "Method 500-000-001.qthd",
                   formatMethod("500-000-001", "22"),
                   {"W2"}},
        FormatCase{"LeadingZeroClass",
                   "METHODS",
                   "Method 600-000-001.qthd",
                   formatMethod("600-000-001", "022"),
                   {"W8"}},
        FormatCase{
            "DecimalClass", "METHODS", "Method 600-000-001.qthd", formatMethod("600-000-001", "3.0"), {"W8"}},
        FormatCase{"ShortHeader",
                   "METHODS",
                   "Method 600-000-001.qthd",
                   test::storedRecordText({{"600-000-001", "Add One", "AddOne", "Maths", "1", "s"}, {}}),
                   {"W4"}},
        FormatCase{
            "OtherIdInside", "METHODS", "Method 600-000-001.qthd", formatMethod("600-000-002", "1"), {"W5"}},
        FormatCase{"ShortNameTooLong",
                   "METHODS",
                   "Method 600-000-001.qthd",
                   test::storedRecordText(
                       {{"600-000-001", "Long Method Name", "LongMethodNameXyz", "M", "1", "s", "c"}, {}}),
                   {"W6", "W7"}},
        FormatCase{"EmptyFile", "OBJECTS", "Object 300-000-001.qtxt", "", {"W3"}},
        FormatCase{
            "OneSeparator", "OBJECTS", "Object 300-000-001.qtxt", "----------\r\nabc", {"W3", "W4", "W5"}},
        FormatCase{
            "ExtraSeparator",
            "PROPERTIES",
            "Property 200-000-001.qtxt",
            test::storedRecordText({{"200-000-001", "Mass", "Mass", "S", "1", "0", "2", "s", "c"}, {}}),
            {"W3"}},
        FormatCase{"OtherDigitObject",
                   "OBJECTS",
                   "Object 400-000-001.qtxt",
                   formatObject("400-000-001", {}, {"600-000-001,0"}),
                   {"W2"}},
        FormatCase{"PropertyLines",
                   "OBJECTS",
                   "Object 300-000-001.qtxt",
                   formatObject("300-000-001", {"200-000-001, 2.5 ", "", "200-000-001,1,2", "600-000-001,1",
                                                "200-000-001,-", "200-000-001,1e5"}),
                   {"W9", "W9", "W10", "W11", "W11"}},
        FormatCase{"SecondaryObjects",
                   "OBJECTS",
                   "Object 300-000-001.qtxt",
                   formatObject("300-000-001", {},
                                {"600-000-001,7", "600-000-001,2.5", "600-000-001,7.5", "600-000-001,8",
                                 "200-000-001,0", "600-000-001 0"}),
                   {"W14", "W14", "W13", "W12"}},
        FormatCase{"EightObjects",
                   "ENVIRONMENTS",
                   "Environment 100-000-001.qtxt",
                   formatEnvironment({"300-000-001", "300-000-002", "300-000-003", " 300-000-004 ",
                                      "300-000-005", "300-000-006", "300-000-007", "600-000-008"}),
                   {"W14", "W15"}},
        FormatCase{"SevenObjects",
                   "ENVIRONMENTS",
                   "Environment 100-000-001.qtxt",
                   formatEnvironment({"300-000-001", "300-000-002", "300-000-003", "300-000-004",
                                      "300-000-005", "300-000-006", "300-000-007"}),
                   {}},
        // Lines that pass every count but that the readers would take apart or shift.
        FormatCase{"TabInACategory",
                   "METHODS",
                   "Method 600-000-001.qthd",
                   test::storedRecordText({{"600-000-001", "Add One", "AddOne", "M\taths", "1", "s", "c"}, {}}),
                   {"W16"}},
        FormatCase{"TabInACodeLine",
                   "METHODS",
                   "Method 600-000-001.qthd",
                   test::storedRecordText({{"600-000-001", "Add One", "AddOne", "Maths", "1", "s", "c"},
                                           {"1:\tax = R"}}),
                   {"W16"}},
        FormatCase{"BackspaceAfterASeparator",
                   "METHODS",
                   "Method 600-000-001.qthd",
                   "----------\b" + formatMethod("600-000-001", "1").substr(10),
                   {"W16"}},
        FormatCase{"NulAfterASeparator",
                   "OBJECTS",
                   "Object 300-000-001.qtxt",
                   [] {
                       std::string text = formatObject("300-000-001", {"200-000-001,1"}, {"600-000-001,0"});
                       // The NUL goes in just ahead of the separator that opens the Methods
                       // section, so that separator line no longer stands alone.
                       return text.insert(text.find("----------\r\n600"), std::string(1, '\0'));
                   }(),
                   {"W16"}},
        FormatCase{"TextAfterASeparator",
                   "PROPERTIES",
                   "Property 200-000-001.qtxt",
                   [] {
                       // A Property record of its single section, ending in a separator line and
                       // its CRLF.
                       std::string text = test::storedRecordText(
                           {{"200-000-001", "Mass", "Mass", "S", "1", "0", "2", "s", "c"}});
                       // Inserting two bytes before the end puts the 'x' between the last
                       // separator and its CRLF, giving the line '----------x'.
                       return text.insert(text.size() - 2, "x");
                   }(),
                   {"W16"}},
        FormatCase{"LineSeparatorAsAName",
                   "ENVIRONMENTS",
                   "Environment 100-000-001.qtxt",
                   test::storedRecordText(
                       {{"100-000-001", "\xE2\x80\xA8", "Room", "In", "1", "s", "c"}, {}, {}, {}}),
                   {"W16", "W6"}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.title); });

// W2's message names the kind's leading digit, here 3 for Objects, and follows the folder path
// with a slash.
TEST(LibraryFormatVettingMessages, TheIdentifierMessageGivesTheKindsDigit) {
    test::useFreshDataRoot("LibraryFormatVettingMessages.W2");
    const fs::path folder = dataRoot() / "Library" / "Objects";
    fs::create_directories(folder);
    saveTextFileAtomically(folder / "Object 400-000-001.qtxt", formatObject("400-000-001", {}, {}));
    EXPECT_EQ(
        libraryFormatFindings("Library", "OBJECTS"),
        " * Error W2: All files in '" + folder.string() +
            "/' MUST have an ID in the precise format '3PQ-RST-UVW' where PQRSTUVW are integers between 0 "
            "and 9 and so the File ID '400-000-001' is unacceptable. The relevant file will be found "
            "here:\r\n\r\n" +
            (folder / "Object 400-000-001.qtxt").string() + "\r\n\r\n");
}

TEST(LibraryFormatVettingMessages, ALineThatCannotStandInARecordIsNamedByItsLineInTheFile) {
    test::useFreshDataRoot("LibraryFormatVettingMessages.W16");
    const fs::path folder = dataRoot() / "Library" / "Methods";
    fs::create_directories(folder);
    // The comment is built with an explicit length of 5 because the literal holds a NUL, which
    // would otherwise end the string after 'c'.
    saveTextFileAtomically(folder / "Method 600-000-010.qthd",
                           test::storedRecordText({{"600-000-010", "Cosine", "Cos", "M\taths ONE Parameter",
                                                    "1", "2017-02-20@09.12", std::string("c\0d\xC2\x90", 5)},
                                                   {}}));
    // Each control character is shown as <TAB> or <U+hhhh> between angle brackets, both in the
    // list of what the line holds and in the quoted line.
    EXPECT_EQ(
        libraryFormatFindings("Library", "METHODS"),
        " * Error W16: Line 5 of the file 'Method 600-000-010.qthd' MUST hold no TAB or other control "
        "character (this line holds TAB, shown here between '<' and '>'); the Separator (ie '----------') "
        "MUST stand alone on its line. So 'M<TAB>aths ONE Parameter' is unacceptable. The relevant file will "
        "be found here:\r\n\r\n" +
            (folder / "Method 600-000-010.qthd").string() + "\r\n\r\n" +
            " * Error W16: Line 8 of the file 'Method 600-000-010.qthd' MUST hold no TAB or other control "
            "character (this line holds U+0000 and U+0090, shown here between '<' and '>'); the Separator "
            "(ie "
            "'----------') MUST stand alone on its line. So 'c<U+0000>d<U+0090>' is unacceptable. The "
            "relevant "
            "file will be found here:\r\n\r\n" +
            (folder / "Method 600-000-010.qthd").string() + "\r\n\r\n");
}

// The Success folder is vetted by the same rule: a found Method with such a line is refused and moved aside.
TEST(LibraryFormatVettingMessages, ASuccessMethodWithAControlByteIsMovedAside) {
    test::useFreshDataRoot("LibraryFormatVettingMessages.Success");
    const fs::path folder = dataRoot() / "Factory" / "Methods" / "Success";
    fs::create_directories(folder);
    saveTextFileAtomically(
        folder / "Method 600-001-001.qthd",
        test::storedRecordText(
            {{"600-001-001", "Add One", "AddOne", "Maths", "1", "s", "c"}, {"1: ax = R\b"}}));
    test::AdviceRecorder advice;
    // Vetting the Factory Methods folder shows the finding and also moves the refused Method into
    // the folder's Refused subfolder.
    VetQuovsFormatPL("Factory", "METHODS");
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].type, 113);
    EXPECT_NE(advice.shown[0].text.find("Error W16: Line 10 of the file 'Method 600-001-001.qthd'"),
              std::string::npos)
        << advice.shown[0].text;
    EXPECT_FALSE(fs::exists(folder / "Method 600-001-001.qthd"));
    EXPECT_TRUE(fs::is_regular_file(folder / "Refused" / "Method 600-001-001.qthd"));
}

// Line numbers in these messages count within a section, and the kind appears in capitals as it
// was passed.
TEST(LibraryFormatVettingMessages, LineMessagesSpeakOfTheKindInCapitals) {
    test::useFreshDataRoot("LibraryFormatVettingMessages.W9");
    const fs::path folder = dataRoot() / "Library" / "Environments";
    fs::create_directories(folder);
    // The second section's line lacks its comma and the third section's value is no integer,
    // giving W9 and W14.
    saveTextFileAtomically(folder / "Environment 100-000-001.qtxt",
                           test::storedRecordText({{"100-000-001", "Room", "Room", "In", "1", "s", "c"},
                                                   {"200-000-001 1"},
                                                   {"600-000-001,x"},
                                                   {}}));
    const std::string findings = libraryFormatFindings("Library", "ENVIRONMENTS");
    EXPECT_NE(
        findings.find(" * Error W9: Line 1 of the SECOND Section of an ENVIRONMENTS file MUST contain "
                      "PRECISELY one comma ie ',' so '200-000-001 1' is unacceptable. The relevant file will "
                      "be found here:"),
        std::string::npos);
    EXPECT_NE(findings.find(
                  " * Error W14: Line 1 of the THIRD Section of an ENVIRONMENTS file MUST conclude with an "
                  "INTEGER Value between 0 and 7 so 'x' is unacceptable."),
              std::string::npos);
}

}  // namespace
}  // namespace quovix
