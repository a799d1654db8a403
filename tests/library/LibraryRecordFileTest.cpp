/*
 * Tests the text layer under record files. A record's text is split at ten-hyphen separator lines
 * into numbered sections, and LibraryRecordFile parses those sections into lines and writes them
 * back with CRLF breaks. Each line must pass character rules, and refused characters are named in
 * messages. The file also tests mapping a section line to its line number in the file, file names
 * and the kind table, and reading a Method file into MethodRecordText. The round-trip tests read
 * every fixture record, save it into a fresh data root and demand the same bytes; the last test
 * shows what saveLibraryRecord refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LibraryFixtures.h"
#include "common/FileStore.h"
#include "common/libStringHandling.h"
#include "library/LibraryRecordFile.h"
#include "library/MethodRecordText.h"
#include "library/prjLibrary.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// An Object record: a six-line header, then a Properties section of "identifier,value" lines and a
// Methods section of "identifier,number" lines, with five separator lines in all. Pieces are
// numbered from 0, so this text has sections 0 to 4.
const std::string kRecordFileTestObject =
    "----------\r\n300-000-005\r\nRed Ball\r\nRedBall\r\nToy\r\n2017-02-20@09.12\r\nthe comment\r\n"
    "----------\r\n200-000-001,12.5\r\n200-000-002,3\r\n----------\r\n600-000-010,0\r\n600-000-022,2\r\n"
    "----------\r\n";

TEST(LibraryRecordFileText, SectionsReadAsEveryReaderReadsThem) {
    // Section 0 is empty because the text opens with a separator. Section 4 is the remainder after
    // the last separator.
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 0), "");
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 1),
              "300-000-005\r\nRed Ball\r\nRedBall\r\nToy\r\n2017-02-20@09.12\r\nthe comment\r\n");
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 3), "600-000-010,0\r\n600-000-022,2\r\n");
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 4), "");  // the final line break only
    // An index past the last piece throws std::out_of_range, where FileSectionFromID_PL records an
    // error instead.
    EXPECT_THROW(recordSectionText(kRecordFileTestObject, 5), std::out_of_range);
    // recordSectionLines splits at CRLF and yields no empty entry for the final break.
    EXPECT_EQ(recordSectionLines(recordSectionText(kRecordFileTestObject, 2)),
              (std::vector<std::string>{"200-000-001,12.5", "200-000-002,3"}));
}

TEST(LibraryRecordFileText, AnObjectWithoutMethodsHasAdjacentSeparators) {
    const std::string text =
        "----------\r\n300-000-001\r\nA\r\nA\r\nB\r\nC\r\nD\r\n----------\r\n----------\r\n"
        "----------\r\n";
    // With three separators in a row, sections 2 and 3 are empty and split into no lines at all.
    EXPECT_EQ(recordSectionText(text, 3), "");
    EXPECT_TRUE(recordSectionLines(recordSectionText(text, 3)).empty());
    const std::optional<LibraryRecordFile> record = LibraryRecordFile::fromText(text);
    ASSERT_TRUE(record);
    // fromText keeps only the pieces between the first and last separator: the header and two
    // empty sections. toText rebuilds the text byte for byte.
    ASSERT_EQ(record->sections.size(), 3u);
    EXPECT_TRUE(record->sections[1].empty());
    EXPECT_TRUE(record->sections[2].empty());
    EXPECT_EQ(record->toText(), text);
}

TEST(LibraryRecordFileText, TwelveHyphensInALineSplitTheRecordOnceTooOften) {
    const std::string text = "----------\r\n200-000-001\r\n------------\r\n----------\r\n";
    // A twelve-hyphen line contains a separator, so the text splits there and the two extra
    // hyphens become section 2.
    EXPECT_EQ(recordSectionText(text, 2), "--");
    // fromText refuses such text rather than produce a wrong section count.
    EXPECT_FALSE(LibraryRecordFile::fromText(text));
    LibraryRecordFile record{{{"200-000-001", "a ---------- b"}}};
    // toText throws std::invalid_argument for a line holding a separator and, below, for a line
    // holding a line break. Shorter runs of hyphens and a TAB still pass isStorableRecordLine.
    EXPECT_THROW(record.toText(), std::invalid_argument);
    record.sections[0][1] = "two\r\nlines";
    EXPECT_THROW(record.toText(), std::invalid_argument);
    EXPECT_FALSE(isStorableRecordLine("x\ny"));
    EXPECT_TRUE(isStorableRecordLine("nine -------- hyphens\tand a tab"));
}

// A record file's lines become grid rows cut at TABs: a line may hold any character a user types but no
// control character.
TEST(LibraryRecordFileText, ALineHoldsAnyCharacterAUserTypesButNoControlCharacter) {
    // Well-formed UTF-8 passes whatever its byte length, and so does the empty string.
    for (const std::string& good :
         {std::string(), std::string("Maths ONE Parameter"),
          std::string("\xC2\xA3 and \xC3\xA9, \xE2\x82\xAC and \xE2\x80\x9Cquotes\xE2\x80\x9D"),
          std::string("nine -------- hyphens"), std::string("Omega \xCE\xA9"),
          std::string(
              "na\xC3\xAFve \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x9C\x93 \xF0\x9F\x98\x80"),
          std::string("\xEF\xBB\xBF"
                      "e\xCC\x81")}) {
        EXPECT_TRUE(holdsOnlyRecordCharacters(good)) << good;
    }
    // Refused cases: TAB, NUL, other control codes below and above the printable range, CR,
    // U+2028, and a sequence cut short. printableText keeps the failure message readable.
    for (const std::string& bad : {std::string("M\taths"), std::string("a\0b", 3), std::string("\b"),
                                   std::string("x\x7F"), std::string("\r"), std::string("\xC2\x81"),
                                   std::string("\xE2\x80\xA8"), std::string("half \xC3")}) {
        EXPECT_FALSE(holdsOnlyRecordCharacters(bad)) << printableText(bad);
    }
}

// What a line may not hold is named in the messages, an invisible character by its code, where it stands.
TEST(LibraryRecordFileText, ACharacterALineMayNotHoldIsNamedWhereItStands) {
    // Each refused character is named once, in order of first appearance; the two TABs in the
    // second case yield one "TAB". TAB is named as a word and other characters by their U+ code. A
    // byte outside any valid sequence is named as "byte 0x..". recordLineShown puts every
    // occurrence in angle brackets, and holdsOnlyRecordCharacters is true exactly when no name is
    // returned.
    const struct {
        std::string line;
        std::vector<std::string> names;
        std::string shown;
    } cases[] = {
        {"na\xC3\xAFve \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
         {},
         "na\xC3\xAFve \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
        {"a\xC2\x90"
         "b\tc\td",
         {"U+0090", "TAB"},
         "a<U+0090>b<TAB>c<TAB>d"},
        {std::string("\0\r\n\x7F", 4),
         {"U+0000", "U+000D", "U+000A", "U+007F"},
         "<U+0000><U+000D><U+000A><U+007F>"},
        {"line\xE2\x80\xA8"
         "end",
         {"U+2028"},
         "line<U+2028>end"},
        {"half \xC3", {"byte 0xC3"}, "half <byte 0xC3>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusedRecordCharacters(c.line), c.names) << c.shown;
        EXPECT_EQ(recordLineShown(c.line), c.shown);
        EXPECT_EQ(holdsOnlyRecordCharacters(c.line), c.names.empty()) << c.shown;
    }
    // One name stands alone, two are joined by the given word, and three or more get commas with
    // the word before the last.
    EXPECT_EQ(recordCharacterList({"U+0090"}, "or"), "U+0090");
    EXPECT_EQ(recordCharacterList({"U+0090", "TAB"}, "or"), "U+0090 or TAB");
    EXPECT_EQ(recordCharacterList({"U+0090", "TAB", "U+0081"}, "and"), "U+0090, TAB and U+0081");
}

TEST(LibraryRecordFileText, ASectionsLineIsFoundOnTheFilesOwnLine) {
    EXPECT_EQ(recordFileLineNumber(kRecordFileTestObject, 1, 0), 2) << "the identifier";
    EXPECT_EQ(recordFileLineNumber(kRecordFileTestObject, 1, 5), 7) << "the comment";
    EXPECT_EQ(recordFileLineNumber(kRecordFileTestObject, 3, 1), 13) << "the second Method";
    std::string bareLineFeeds = kRecordFileTestObject;
    // Erasing every CR leaves bare LF breaks; the line numbering must come out the same.
    for (std::size_t at = bareLineFeeds.find('\r'); at != std::string::npos; at = bareLineFeeds.find('\r'))
        bareLineFeeds.erase(at, 1);
    EXPECT_EQ(recordFileLineNumber(bareLineFeeds, 3, 1), 13);
    // A section index past the last separator, or text with no separator, gives 0.
    EXPECT_EQ(recordFileLineNumber(kRecordFileTestObject, 5, 0), 0) << "past the last separator";
    EXPECT_EQ(recordFileLineNumber("no separator", 1, 0), 0);
}

TEST(LibraryRecordFileText, TextOutOfLayoutIsRefused) {
    // Refused cases: empty text, text with no separator, text before the first separator, a final
    // separator without its break, text after the final separator, and a separator that does not
    // start its own line.
    for (const std::string text :
         {"", "no separator\r\n", "x----------\r\n----------\r\n", "----------\r\nline\r\n----------",
          "----------\r\nline\r\n----------\r\nmore\r\n", "----------\r\nline----------\r\n"}) {
        EXPECT_FALSE(LibraryRecordFile::fromText(text)) << text;
    }
}

TEST(LibraryRecordFileText, BareLineFeedsReadAsLineBreaks) {
    const std::optional<LibraryRecordFile> record =
        LibraryRecordFile::fromText("----------\n200-000-001\n  indented  \n----------\n");
    ASSERT_TRUE(record);
    // Bare LF breaks are accepted, and blanks inside a line are kept as they are.
    EXPECT_EQ(record->sections, (std::vector<std::vector<std::string>>{{"200-000-001", "  indented  "}}));
    // toText always writes CRLF, so a read and write normalises line ends.
    EXPECT_EQ(record->toText(), "----------\r\n200-000-001\r\n  indented  \r\n----------\r\n");
}

TEST(LibraryRecordFileText, IdentifierStandsInFrontOfTheExtension) {
    // The last five characters, the extension and its dot, are dropped, and the last eleven of the
    // rest are kept, or all if fewer. For example, "notes.txt" gives "note" and "a.b" gives "".
    EXPECT_EQ(identifierFromFileName("Method 600-000-001.qthd"), "600-000-001");
    EXPECT_EQ(identifierFromFileName("Environment 100-000-003.qtxt"), "100-000-003");
    EXPECT_EQ(identifierFromFileName("Method 600-000-001 002.qthd"), "000-001 002");  // an archive copy
    EXPECT_EQ(identifierFromFileName("notes.txt"), "note");
    EXPECT_EQ(identifierFromFileName("a.b"), "");
    EXPECT_EQ(identifierFromFileName("Objekt £00-000-001.qtxt"), "£00-000-001");  // characters, not bytes
    // The file name is the kind's singular word, a blank, the identifier and the kind's extension.
    EXPECT_EQ(recordFileName(*libraryKind("PROPERTIES"), "200-000-004"), "Property 200-000-004.qtxt");
}

TEST(LibraryRecordFileText, KindTableFollowsTheKindWordExactly) {
    // The lookup is exact and case-sensitive. The table has four entries, each giving the kind's
    // extension, folder and separator count.
    ASSERT_NE(libraryKind("METHODS"), nullptr);
    EXPECT_EQ(libraryKind("METHODS")->extension, ".qthd");
    EXPECT_EQ(libraryKind("ENVIRONMENTS")->separators, 5);
    EXPECT_EQ(libraryKind("Methods"), nullptr);
    EXPECT_EQ(libraryKinds().size(), 4u);
    EXPECT_EQ(libraryKinds()[2]->kindWord, "PROPERTIES");
}

// Every fixture record: read, saved into another data root, read again: the same bytes.
// A Success Method file as the run writes it: the header, then the listing.
const std::string kRecordFileTestSuccessMethod =
    "----------\r\n600-001-001\r\nDouble\r\nDouble         \r\nMaths ONE Parameter\r\n1\r\n"
    "2026-12-14@11.40.00\r\nGenerated by QUOVIX at 11.40 am on Monday 14th December 2026\r\n----------\r\n"
    "Private Function Double(ByVal R As Double) As Double\r\n  'Problem Description: '01    Double'\r\n"
    "\r\n  1:   ax = R + R      ' 0\r\n\r\n  Out: Double = ax\r\n\r\nEnd Function\r\n\r\n----------\r\n";
// The listing expected back from the Success Method text above: its second section exactly, CRLF
// breaks included.
const std::string kRecordFileTestListing =
    "Private Function Double(ByVal R As Double) As Double\r\n  'Problem Description: '01    Double'\r\n"
    "\r\n  1:   ax = R + R      ' 0\r\n\r\n  Out: Double = ax\r\n\r\nEnd Function\r\n\r\n";

TEST(MethodRecordText, AWholeMethodFileHoldsItsListingHoweverItWasPasted) {
    // Erases the CR of each CRLF. The next search starts at the same index, since the erase
    // shifted the LF into it.
    auto lfOnly = [](std::string text) {
        for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
        return text;
    };
    const std::string withoutLastBreak =
        kRecordFileTestSuccessMethod.substr(0, kRecordFileTestSuccessMethod.size() - 2);
    // The original, an LF-only copy, a copy padded with blank lines and trailing blanks, and a
    // copy without its last break must all parse to the same fields. The listing always comes back
    // CRLF-ended.
    for (const std::string& text : {kRecordFileTestSuccessMethod, lfOnly(kRecordFileTestSuccessMethod),
                                    "\r\n  \r\n" + withoutLastBreak + "  \r\n\r\n", withoutLastBreak}) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::optional<MethodRecordText> method = methodRecordFromText(text);
        ASSERT_TRUE(method);
        EXPECT_EQ(method->identifier, "600-001-001");
        EXPECT_EQ(method->name, "Double");
        // The class comes from the header's numeric line: "1" here.
        EXPECT_EQ(method->methodClass, 1);
        EXPECT_EQ(method->listing, kRecordFileTestListing);
    }
}

TEST(MethodRecordText, ALibraryMethodRecordHoldsItsLinesToo) {
    const std::optional<MethodRecordText> method = methodRecordFromText(
        "----------\r\n600-000-014\r\nSquare Root\r\nSquareRoot\r\nMaths ONE Parameter\r\n1\r\n"
        "2017-02-20@09.12\r\nExample: the square root of R by halving\r\n----------\r\n"
        "  1: ax = R + 2\r\n  2: cx = R / ax\r\n----------\r\n");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->identifier, "600-000-014");
    // For a Library Method the listing is the second section taken unchanged, leading blanks
    // included.
    EXPECT_EQ(method->listing, "  1: ax = R + 2\r\n  2: cx = R / ax\r\n");
}

TEST(MethodRecordText, OtherTextsAreNoMethodFile) {
    auto replaced = [](const std::string& was, const std::string& now) {
        // Swaps the first occurrence of a piece, so each case differs from the good file in one
        // place only.
        std::string text = kRecordFileTestSuccessMethod;
        text.replace(text.find(was), was.size(), now);
        return text;
    };
    const std::string cases[] = {
        kRecordFileTestListing,                                   // the listing alone
        "",                                                       //
        kRecordFileTestObject,                                    // another kind of record
        replaced("\r\n1\r\n", "\r\none\r\n"),                     // a class that is no number
        replaced("600-001-001", "300-001-001"),                   // not a Method's identifier
        replaced("Double         \r\n", ""),                      // a header line short
        "text before\r\n" + kRecordFileTestSuccessMethod,         // something ahead of the record
        kRecordFileTestSuccessMethod + "----------\r\nmore\r\n",  // a third section
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(methodRecordFromText(text)) << text;
    }
}

TEST(LibraryRecordFileRoundTrip, FixtureRecordsReadAndSaveToTheSameBytes) {
    const fs::path fixture = test::recordFixture("library");
    // Gathers every file in each kind's Library folder of the fixture, plus the Factory's Success
    // Methods; twelve files are expected in all.
    std::vector<std::pair<std::string, fs::path>> records;  // area, file
    for (const LibraryKindInfo* kind : libraryKinds()) {
        for (const std::string& name : listFiles(fixture / "Library" / kind->folder)) {
            records.emplace_back("Library", fixture / "Library" / kind->folder / name);
        }
    }
    for (const std::string& name : listFiles(fixture / "Factory" / "Methods" / "Success")) {
        records.emplace_back("Factory", fixture / "Factory" / "Methods" / "Success" / name);
    }
    ASSERT_EQ(records.size(), 12u);

    // Reads go through the current data root, so a copy of the same fixture is installed as the
    // root first. The gathered paths are kept only for the byte comparison later.
    test::useFixtureRoot("LibraryRecordFileRoundTrip.source", "library");
    std::vector<std::pair<std::string, LibraryRecordFile>> read;
    test::AdviceRecorder advice;
    for (const auto& [area, file] : records) {
        const std::string name = file.filename().string();
        // The kind word comes from the file name's prefix, and any name not starting with the
        // first three prefixes is read as an Environment.
        const std::string kind = name.starts_with("Method")     ? "METHODS"
                                 : name.starts_with("Object")   ? "OBJECTS"
                                 : name.starts_with("Property") ? "PROPERTIES"
                                                                : "ENVIRONMENTS";
        const std::optional<LibraryRecordFile> record =
            readLibraryRecord(area, kind, identifierFromFileName(name));
        ASSERT_TRUE(record) << name;
        read.emplace_back(kind, *record);
    }
    // From here on, reads and saves address a new empty root, while each gathered path still
    // points into the fixture.
    test::useFreshDataRoot("LibraryRecordFileRoundTrip.target");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& [area, file] = records[i];
        const std::string id = identifierFromFileName(file.filename().string());
        ASSERT_TRUE(saveLibraryRecord(area, read[i].first, id, read[i].second)) << file;
        // The saved bytes must equal the fixture file's bytes, and reading the save back must
        // equal what was read from the fixture.
        EXPECT_EQ(test::recordBytes(area, read[i].first, id), readFileBytes(file)) << file;
        EXPECT_EQ(readLibraryRecord(area, read[i].first, id), read[i].second) << file;
    }
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_TRUE(advice.shown.empty());
}

TEST(LibraryRecordFileRoundTrip, WindowsCharactersKeepTheirBytes) {
    const fs::path file =
        test::recordFixture("library") / "Library" / "Properties" / "Property 200-000-001.qtxt";
    const std::string bytes = readFileBytes(file);
    ASSERT_NE(bytes.find("Price in \xA3"), std::string::npos);  // "£" as one Windows-1252 byte
    test::useFixtureRoot("LibraryRecordFileRoundTrip.pound", "library");
    const std::optional<LibraryRecordFile> record = readLibraryRecord("Library", "PROPERTIES", "200-000-001");
    ASSERT_TRUE(record);
    // Reading turns the single stored byte into the form this string literal uses. The round trip
    // above shows that saving writes the original byte back.
    EXPECT_EQ(record->sections[0][1], "Price in £");
}

TEST(LibraryRecordFileRoundTrip, ARecordOutOfLayoutIsNotSaved) {
    test::useFreshDataRoot("LibraryRecordFileRoundTrip.refused");
    test::AdviceRecorder advice;
    // A complete Property record: one section of nine lines whose first line is the identifier
    // being saved.
    const LibraryRecordFile property{
        {{"200-000-001", "Mass", "Mass", "Size", "1", "0", "2", "stamp", "note"}}};
    EXPECT_TRUE(saveLibraryRecord("Library", "PROPERTIES", "200-000-001", property));

    LibraryRecordFile tooShort = property;
    tooShort.sections[0].pop_back();
    LibraryRecordFile otherId = property;
    otherId.sections[0][0] = "200-000-002";
    LibraryRecordFile brokenLine = property;
    brokenLine.sections[0][8] = "a ---------- b";
    LibraryRecordFile controlByte = property;  // the start-up check would refuse it
    controlByte.sections[0][8] = "a\bnote";
    // Each variant is refused with exactly one error: a line short, a header identifier that
    // differs from the argument, a line holding a separator, and a control byte.
    for (const LibraryRecordFile& record : {tooShort, otherId, brokenLine, controlByte}) {
        clearRecordedErrors();
        EXPECT_FALSE(saveLibraryRecord("Library", "PROPERTIES", "200-000-001", record));
        EXPECT_EQ(recordedErrors().size(), 1u);
    }
    // A path-like identifier, or an identifier that is not of the kind's form, is refused too.
    EXPECT_FALSE(saveLibraryRecord("Library", "PROPERTIES", "../200-000-001", property));
    EXPECT_FALSE(saveLibraryRecord("Library", "OBJECTS", "200-000-001", property));
    // After all the refusals, the file still reads back as the first saved record, so a refused
    // save leaves the disk untouched.
    EXPECT_EQ(readLibraryRecord("Library", "PROPERTIES", "200-000-001"), property);
}

}  // namespace
}  // namespace quovix
