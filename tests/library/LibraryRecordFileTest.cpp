#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LibraryFixtures.h"
#include "common/FileStore.h"
#include "library/LibraryRecordFile.h"
#include "library/prjLibrary.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

const std::string kRecordFileTestObject =
    "----------\r\n300-000-005\r\nRed Ball\r\nRedBall\r\nToy\r\n2017-02-20@09.12\r\nthe comment\r\n"
    "----------\r\n200-000-001,12.5\r\n200-000-002,3\r\n----------\r\n600-000-010,0\r\n600-000-022,2\r\n"
    "----------\r\n";

TEST(LibraryRecordFileText, SectionsReadAsEveryReaderReadsThem) {
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 0), "");
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 1),
              "300-000-005\r\nRed Ball\r\nRedBall\r\nToy\r\n2017-02-20@09.12\r\nthe comment\r\n");
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 3), "600-000-010,0\r\n600-000-022,2\r\n");
    EXPECT_EQ(recordSectionText(kRecordFileTestObject, 4), "");  // the final line break only
    EXPECT_THROW(recordSectionText(kRecordFileTestObject, 5), std::out_of_range);
    EXPECT_EQ(recordSectionLines(recordSectionText(kRecordFileTestObject, 2)),
              (std::vector<std::string>{"200-000-001,12.5", "200-000-002,3"}));
}

TEST(LibraryRecordFileText, AnObjectWithoutMethodsHasAdjacentSeparators) {
    const std::string text =
        "----------\r\n300-000-001\r\nA\r\nA\r\nB\r\nC\r\nD\r\n----------\r\n----------\r\n"
        "----------\r\n";
    EXPECT_EQ(recordSectionText(text, 3), "");
    EXPECT_TRUE(recordSectionLines(recordSectionText(text, 3)).empty());
    const std::optional<LibraryRecordFile> record = LibraryRecordFile::fromText(text);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->sections.size(), 3u);
    EXPECT_TRUE(record->sections[1].empty());
    EXPECT_TRUE(record->sections[2].empty());
    EXPECT_EQ(record->toText(), text);
}

TEST(LibraryRecordFileText, TwelveHyphensInALineSplitTheRecordOnceTooOften) {
    const std::string text = "----------\r\n200-000-001\r\n------------\r\n----------\r\n";
    EXPECT_EQ(recordSectionText(text, 2), "--");
    EXPECT_FALSE(LibraryRecordFile::fromText(text));
    LibraryRecordFile record{{{"200-000-001", "a ---------- b"}}};
    EXPECT_THROW(record.toText(), std::invalid_argument);
    record.sections[0][1] = "two\r\nlines";
    EXPECT_THROW(record.toText(), std::invalid_argument);
    EXPECT_FALSE(isStorableRecordLine("x\ny"));
    EXPECT_TRUE(isStorableRecordLine("nine -------- hyphens\tand a tab"));
}

TEST(LibraryRecordFileText, TextOutOfLayoutIsRefused) {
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
    EXPECT_EQ(record->sections, (std::vector<std::vector<std::string>>{{"200-000-001", "  indented  "}}));
    EXPECT_EQ(record->toText(), "----------\r\n200-000-001\r\n  indented  \r\n----------\r\n");
}

TEST(LibraryRecordFileText, IdentifierStandsInFrontOfTheExtension) {
    EXPECT_EQ(identifierFromFileName("Method 600-000-001.qthd"), "600-000-001");
    EXPECT_EQ(identifierFromFileName("Environment 100-000-003.qtxt"), "100-000-003");
    EXPECT_EQ(identifierFromFileName("Method 600-000-001 002.qthd"), "000-001 002");  // an archive copy
    EXPECT_EQ(identifierFromFileName("notes.txt"), "note");
    EXPECT_EQ(identifierFromFileName("a.b"), "");
    EXPECT_EQ(identifierFromFileName("Objekt £00-000-001.qtxt"), "£00-000-001");  // characters, not bytes
    EXPECT_EQ(recordFileName(*libraryKind("PROPERTIES"), "200-000-004"), "Property 200-000-004.qtxt");
}

TEST(LibraryRecordFileText, KindTableFollowsTheKindWordExactly) {
    ASSERT_NE(libraryKind("METHODS"), nullptr);
    EXPECT_EQ(libraryKind("METHODS")->extension, ".qthd");
    EXPECT_EQ(libraryKind("ENVIRONMENTS")->separators, 5);
    EXPECT_EQ(libraryKind("Methods"), nullptr);
    EXPECT_EQ(libraryKinds().size(), 4u);
    EXPECT_EQ(libraryKinds()[2]->kindWord, "PROPERTIES");
}

// Every fixture record: read, saved into another data root, read again: the same bytes.
TEST(LibraryRecordFileRoundTrip, FixtureRecordsReadAndSaveToTheSameBytes) {
    const fs::path fixture = test::recordFixture("library");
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

    test::useFixtureRoot("LibraryRecordFileRoundTrip.source", "library");
    std::vector<std::pair<std::string, LibraryRecordFile>> read;
    test::AdviceRecorder advice;
    for (const auto& [area, file] : records) {
        const std::string name = file.filename().string();
        const std::string kind = name.starts_with("Method")     ? "METHODS"
                                 : name.starts_with("Object")   ? "OBJECTS"
                                 : name.starts_with("Property") ? "PROPERTIES"
                                                                : "ENVIRONMENTS";
        const std::optional<LibraryRecordFile> record =
            readLibraryRecord(area, kind, identifierFromFileName(name));
        ASSERT_TRUE(record) << name;
        read.emplace_back(kind, *record);
    }
    test::useFreshDataRoot("LibraryRecordFileRoundTrip.target");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& [area, file] = records[i];
        const std::string id = identifierFromFileName(file.filename().string());
        ASSERT_TRUE(saveLibraryRecord(area, read[i].first, id, read[i].second)) << file;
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
    EXPECT_EQ(record->sections[0][1], "Price in £");
}

TEST(LibraryRecordFileRoundTrip, ARecordOutOfLayoutIsNotSaved) {
    test::useFreshDataRoot("LibraryRecordFileRoundTrip.refused");
    test::AdviceRecorder advice;
    const LibraryRecordFile property{
        {{"200-000-001", "Mass", "Mass", "Size", "1", "0", "2", "stamp", "note"}}};
    EXPECT_TRUE(saveLibraryRecord("Library", "PROPERTIES", "200-000-001", property));

    LibraryRecordFile tooShort = property;
    tooShort.sections[0].pop_back();
    LibraryRecordFile otherId = property;
    otherId.sections[0][0] = "200-000-002";
    LibraryRecordFile brokenLine = property;
    brokenLine.sections[0][8] = "a ---------- b";
    for (const LibraryRecordFile& record : {tooShort, otherId, brokenLine}) {
        clearRecordedErrors();
        EXPECT_FALSE(saveLibraryRecord("Library", "PROPERTIES", "200-000-001", record));
        EXPECT_EQ(recordedErrors().size(), 1u);
    }
    EXPECT_FALSE(saveLibraryRecord("Library", "PROPERTIES", "../200-000-001", property));
    EXPECT_FALSE(saveLibraryRecord("Library", "OBJECTS", "200-000-001", property));
    EXPECT_EQ(readLibraryRecord("Library", "PROPERTIES", "200-000-001"), property);
}

}  // namespace
}  // namespace quovix
