/*
 * Tests how the Library vets names and values: the prohibited, required and restricted word lists,
 * the U1 to U5 rules NamePermittedPGV applies in each library mode, refusals to delete required
 * records, renames that clash with another grid row, field values that would break a record line,
 * derived short names and identifier forms. The NameRules fixture builds the three word lists
 * before each test, since the checks read them, and resets grid vetting, library shared state and
 * name lists afterwards. Most checks depend on the global strLibraryModeGP, so every test sets it
 * before calling. Parameterized suites pass each rule case as a mode and a name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/GridModel.h"
#include "common/libStringHandling.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"

namespace quovix {
namespace {

// The rules ("U1" ... "U5") a message cites.
std::set<std::string> nameRulesCited(const std::string& message) {
    std::set<std::string> rules;
    // Matches the " * Error Ux: " marker of each rule, so comparing sets checks exactly which
    // rules fired without depending on the rest of the text.
    for (const char* rule : {"U1", "U2", "U3", "U4", "U5"}) {
        if (message.find(" * Error " + std::string(rule) + ": ") != std::string::npos) rules.insert(rule);
    }
    return rules;
}

class NameRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The three lists are built before every test because the name, deletion and amendment
        // checks consult them.
        MakeProhibitedWordsListPGV();
        MakeMethodsRequiredListPGV();
        MakeRestrictedWordsListPGV();
        // Cleared so the rename tests see only the suffix their own call writes.
        strAdviceSuffixGP.clear();
        clearRecordedErrors();
    }
    void TearDown() override {
        resetGridVetting();
        resetLibrarySharedState();
        resetLibraryNameLists();
    }
};

TEST_F(NameRules, ListsHoldTheWordsInOrder) {
    // Sizes and sampled entries pin the order; index 0 of the prohibited list is an empty entry.
    ASSERT_EQ(strProhibitedWordsGP.size(), 14u);
    ASSERT_EQ(strMethodsRequiredGP.size(), 11u);
    ASSERT_EQ(strRestrictedWordsGP.size(), 24u);
    EXPECT_EQ(strProhibitedWordsGP[0], "");
    EXPECT_EQ(strProhibitedWordsGP[9], "NotFound");
    EXPECT_EQ(strMethodsRequiredGP[10], "Wait");
    EXPECT_EQ(strRestrictedWordsGP[13], "Then");
    EXPECT_EQ(strRestrictedWordsGP[14], "VirtualMethod");
}

struct NameRuleCase {
    std::string mode;
    std::string name;
    std::set<std::string> rules;
};

// Lets googletest name a failing case by its mode and name rather than by raw bytes.
void PrintTo(const NameRuleCase& c, std::ostream* os) {
    *os << c.mode << " '" << c.name << "'";
}

class NameCheck : public NameRules, public ::testing::WithParamInterface<NameRuleCase> {};

TEST_P(NameCheck, CitesTheRulesTheNameBreaks) {
    // The mode is set before the check because which word list applies depends on it.
    strLibraryModeGP = GetParam().mode;
    std::string message;
    NamePermittedPGV(GetParam().name, message);
    EXPECT_EQ(nameRulesCited(message), GetParam().rules) << message;
    // However many rules fire, the message must not end with a doubled line break.
    EXPECT_FALSE(message.ends_with("\r\n\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameCheck,
    ::testing::Values(NameRuleCase{"METHODS", "GOTO", {"U1"}}, NameRuleCase{"METHODS", " ax ", {"U1"}},
                      NameRuleCase{"METHODS", "Reset", {}}, NameRuleCase{"OBJECTS", "Reset", {"U2"}},
                      NameRuleCase{"PROPERTIES", "notfound", {"U2"}},
                      NameRuleCase{"METHODS", "1", {"U1", "U4"}},
                      NameRuleCase{"ENVIRONMENTS", "1", {"U2", "U4"}}, NameRuleCase{"METHODS", "12", {"U4"}},
                      NameRuleCase{"OBJECTS", "007", {"U4"}}, NameRuleCase{"OBJECTS", "", {"U3"}},
                      NameRuleCase{"OBJECTS", "   ", {"U3"}}, NameRuleCase{"OBJECTS", "Red Ball", {"U5"}},
                      NameRuleCase{"OBJECTS", "Ball.2", {"U5"}}, NameRuleCase{"OBJECTS", "a/b", {"U5"}},
                      NameRuleCase{"OBJECTS", "£5", {}}, NameRuleCase{"OBJECTS", "Red-Ball", {}},
                      NameRuleCase{"OBJECTS", "Red&Ball", {}}, NameRuleCase{"OBJECTS", "Red_Ball", {}},
                      NameRuleCase{"OBJECTS", "+*$%@#", {}}, NameRuleCase{"OBJECTS", "Ball\t", {"U5"}}));

// A found Method takes its short name from the run's title, whatever the title holds.
TEST_F(NameRules, AMethodsShortNameFromAnyTextFollowsTheRules) {
    // Each title gives a 15-character, blank-padded short name: abbreviated words, separators
    // dropped, non-ASCII letters skipped, and "FoundMethod" when the result would be empty, digits
    // alone or "Out".
    const std::pair<const char*, const char*> cases[] = {
        {"Double", "Double"},
        {"Primary Object Is 01 (Sequential)", "PrmrObjctIs01Sq"},
        {"Find Distance from Primary Object to Corner", "FndDstncFrmPOTC"},
        {"x/y.z", "XYZ"},
        {"Café", "Caf"},
        {"Out", "FoundMethod"},
        {"(12)", "FoundMethod"},
        {"", "FoundMethod"},
        {"a\tb\r\nc", "ABC"},
    };
    strLibraryModeGP = "METHODS";
    for (const auto& [text, expected] : cases) {
        const std::string name = MethodShortNameFromText(text, 15);
        EXPECT_EQ(name.size(), 15u) << text;
        EXPECT_EQ(trimSpaces(name), expected) << text;
        std::string message;
        NamePermittedPGV(name, message);
        // Every derived name must pass the METHODS checks with an empty message.
        EXPECT_EQ(message, "") << text;
    }
}

TEST_F(NameRules, WordAndCharacterRulesSayWhatIsAllowed) {
    strLibraryModeGP = "METHODS";
    std::string message;
    NamePermittedPGV("goto", message);
    // The U1 text names the offending word in its listed spelling, then lists every prohibited
    // word one per line.
    EXPECT_TRUE(
        message.starts_with(" * Error U1: The names of Methods, Objects, Properties and and Environments "
                            "must NOT use a Prohibited Term "
                            "such as 'GoTo'.\r\n\r\nNone of the Following are EVER allowed as a METHOD "
                            "name:\r\n\r\nax\r\nbx\r\n"))
        << message;
    // The list ends without a trailing line break, as the check drops the last one.
    EXPECT_TRUE(message.ends_with("GoTo\r\nThen")) << message;

    strLibraryModeGP = "OBJECTS";
    message.clear();
    NamePermittedPGV("Red Ball", message);
    EXPECT_EQ(
        message,
        " * Error U5: The names of OBJECTS must NOT contain any none Alphabetic or Numeric characters apart "
        "from '- + * & _ £ $ % @ #'.\r\n\r\n Accordingly, the name 'Red Ball' is NOT acceptable.\r\n");

    // Even when the name passes, a trailing line break already in the message is removed.
    message = "Earlier\r\n";
    NamePermittedPGV("Ball", message);
    EXPECT_EQ(message, "Earlier");
}

struct NameDeletionCase {
    std::string mode;
    std::string shortName;
    std::string quoted;  // empty: the deletion is allowed
};

void PrintTo(const NameDeletionCase& c, std::ostream* os) {
    *os << c.mode << " '" << c.shortName << "'";
}

class DeletionCheck : public NameRules, public ::testing::WithParamInterface<NameDeletionCase> {};

TEST_P(DeletionCheck, RefusesOnlyTheRecordsTheProgramNeeds) {
    strLibraryModeGP = GetParam().mode;
    std::string message;
    // The refusal quotes the record in its canonical capitalisation whatever case was typed, and
    // the same name refused in one mode can be deleted in another.
    QuovDeletionAllowedPGV(GetParam().shortName, message);
    if (GetParam().quoted.empty()) {
        EXPECT_EQ(message, "");
    } else {
        EXPECT_EQ(message,
                  "You are NOT allowed to Delete the " + GetParam().quoted +
                      ". If it were to be deleted QUOVIX may not operate properly in the future.\r\n\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Records, DeletionCheck,
                         ::testing::Values(NameDeletionCase{"METHODS", "constant", "Method 'Constant'"},
                                           NameDeletionCase{"METHODS", "WAIT", "Method 'Wait'"},
                                           NameDeletionCase{"METHODS", "Wobble", ""},
                                           NameDeletionCase{"OBJECTS", "vrtlOBJ", "Object 'VrtlObj'"},
                                           NameDeletionCase{"PROPERTIES", "VrtlObj", ""},
                                           NameDeletionCase{"PROPERTIES", "VrtlPrp", "Property 'VrtlPrp'"},
                                           NameDeletionCase{"ENVIRONMENTS", "Constant", ""}));

// Grid1 of the Objects: row number, identifier, full name, short name.
void nameRulesObjectGrid(GridModel& grid) {
    // Row 0 holds the headers, and index 0 of both lists is empty, so grid row r matches list
    // index r.
    grid.setCols(4);
    grid.setRows(4);
    const std::vector<std::vector<std::string>> rows = {{"", "ID Number", "Name of Object", "Short Name"},
                                                        {"1", "300-000-000", "Virtual", "VrtlObj"},
                                                        {"2", "300-000-005", "Red Ball", "RedBall"},
                                                        {"3", "300-000-006", "Box", "Box"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) grid.setTextMatrix(r, c, rows[r][c]);
    }
    strLibraryObjectIDsGP = {"", "300-000-000", "300-000-005", "300-000-006"};
    // Names are kept in lower case so later lookups can match them case-insensitively.
    strLibraryObjectNamesGP = {"", "vrtlobj", "redball", "box"};
}

TEST_F(NameRules, AmendingToAnotherRecordsNameInAnyCaseIsRefused) {
    strLibraryModeGP = "OBJECTS";
    GridModel grid;
    nameRulesObjectGrid(grid);
    std::string message;
    // Row 3 proposing " REDBALL " matches row 2 after trimming and ignoring case; the message
    // quotes the trimmed name, that row and its ID, and the Objects folder.
    NamingActionPermittedPGV(grid, 3, " REDBALL ", message, "Box");
    const std::string folder = folderDisplayText(dataPath({"Library", "Objects"}));
    EXPECT_EQ(message,
              "The Proposed name 'REDBALL' is ALREADY present at row 2 with the ID of 300-000-005\r\n\r\n"
              "You CAN make changes by looking in the QUOVIX Library \r\n\r\n" +
                  folder + "\r\n\r\n");
    // The refusal is also copied into the advice suffix for the dialog that follows.
    EXPECT_EQ(strAdviceSuffixGP, message);
}

TEST_F(NameRules, ARecordMayKeepItsNameOrChangeItsCase) {
    strLibraryModeGP = "OBJECTS";
    GridModel grid;
    nameRulesObjectGrid(grid);
    strAdviceSuffixGP = "earlier refusal";
    for (const std::string proposed : {"RedBall", "REDBALL", "redball", "Sphere"}) {
        std::string message;
        // A row may keep its own name in any case or take an unused one, and a permitted change
        // leaves the earlier suffix alone.
        NamingActionPermittedPGV(grid, 3, proposed, message, "RedBall");
        EXPECT_EQ(message, "") << proposed;
    }
    EXPECT_EQ(strAdviceSuffixGP, "earlier refusal");
}

TEST_F(NameRules, ARequiredMethodCannotBeAmendedAtAll) {
    strLibraryModeGP = "METHODS";
    GridModel grid;
    grid.setCols(4);
    grid.setRows(2);
    grid.setTextMatrix(1, 3, "Wait");
    std::string message;
    // A required Method is refused even when the proposed name equals the current one.
    NamingActionPermittedPGV(grid, 3, "Wait", message, "wait");
    // The name check that follows drops the last line break of the message.
    EXPECT_TRUE(
        message.starts_with("You are NOT allowed to change this Name from 'Wait'. Nor are you permitted to "
                            "make other changes here. \r\nYou CAN make changes"))
        << message;
    EXPECT_TRUE(message.ends_with(folderDisplayText(dataPath({"Library", "Methods"})) + "\r\n\r\n"));
}

// A field is refused only for what would break its record line, each such character named (an invisible one
// by its code); anything else a user types is kept.
TEST_F(NameRules, FieldsThatWouldBreakARecordLineAreRefusedNamingWhatBreaksIt) {
    // Shared tail of every refusal, appended after the value and the characters it names.
    const std::string rule =
        ", since a TAB or other control character, a line break or ten hyphens in a row ('----------') would "
        "break the Library file.\r\n\r\n";
    // Tabs show as <TAB> and other control characters by their U+ code; each kind found is named
    // once, joined by "or", and ten hyphens in a row are refused while nine are kept.
    const std::pair<std::string, std::string> refused[] = {
        {"a\tb", "The Comments 'a<TAB>b' must NOT contain TAB"},
        {"a\rb\nc", "The Comments 'a<U+000D>b<U+000A>c' must NOT contain U+000D or U+000A"},
        {"caf\xC3\xA9\xC2\x90\t", "The Comments 'caf\xC3\xA9<U+0090><TAB>' must NOT contain U+0090 or TAB"},
        {"x----------y", "The Comments 'x----------y' must NOT contain ten hyphens in a row"},
        {"\t------------", "The Comments '<TAB>------------' must NOT contain TAB or ten hyphens in a row"},
    };
    for (const auto& [bad, words] : refused) {
        std::string message;
        FieldValuePermittedPGV("Comments", bad, message);
        EXPECT_EQ(message, words + rule);
        // valueFitsRecordLine must agree with the message for every refused value.
        EXPECT_FALSE(valueFitsRecordLine(bad));
    }
    for (const std::string good :
         {"", "A - B", "---------", "1, 2, 3", "\xC2\xA3 and \xC3\xA9",
          "na\xC3\xAFve \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x9C\x93 \xF0\x9F\x98\x80"}) {
        std::string message;
        FieldValuePermittedPGV("Comments", good, message);
        EXPECT_EQ(message, "") << good;
        EXPECT_TRUE(valueFitsRecordLine(good)) << good;
    }
}

// The Library window derives a short name from whatever complete name is typed: the characters the rules
// allow, each other one parting two words, so that the name keeps every character and the short name passes.
TEST_F(NameRules, AShortNameFromAnyCompleteNameFollowsTheRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"Red Ball", "RedBall"},
        {"na\xC3\xAFve \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x9C\x93 \xF0\x9F\x98\x80",
         "NaVe"},
        {"\xCE\xA9mega \xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "MegaD"},  // Ωmega Łódź
        {"\xC2\xA3"
         "5 Note",
         "\xC2\xA3"
         "5Note"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", ""},
    };
    // The short name is padded to 7 characters counted as characters, not bytes, since some kept
    // characters take several bytes.
    strLibraryModeGP = "PROPERTIES";
    for (const auto& [name, expected] : cases) {
        const std::string shortName = LibraryShortNameFromName(name, 7);
        EXPECT_EQ(characterCount(shortName), 7u) << name;
        EXPECT_EQ(trimSpaces(shortName), expected) << name;
        std::string message;
        NamePermittedPGV(shortName, message);
        // The check must pass exactly when the derived short name is non-empty; an empty one is
        // refused.
        EXPECT_EQ(message.empty(), *expected != '\0') << name << ": " << message;
    }
}

TEST_F(NameRules, IdentifiersMustStayInTheirKindAndForm) {
    // The first digit must match the kind and the value must be three-digit groups; a kind that is
    // not written in capitals is refused.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"OBJECTS", "300-000-001", true},      {"OBJECTS", "399-999-999", true},
        {"OBJECTS", "400-000-000", false},     {"METHODS", "--", false},
        {"METHODS", "600-00-0001", false},     {"PROPERTIES", "200-000-00A", false},
        {"ENVIRONMENTS", "100-000-000", true}, {"Objects", "300-000-001", false},
    };
    for (const auto& [kind, id, allowed] : cases) {
        std::string message;
        IdentifierPermittedPGV(kind, id, message);
        EXPECT_EQ(message.empty(), allowed) << kind << " " << id << ": " << message;
    }
}

}  // namespace
}  // namespace quovix
