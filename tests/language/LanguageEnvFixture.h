#pragma once
// A data root holding a copy of the first-run Library (copied beside the test
// program by the build), the Library's name lists built, advices recorded,
// and the current Environment and its service forgotten between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "library/LibraryFixtures.h"
#include "library/prjGridVetting.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModelSupport.h"
#include "library_editor/LibraryStateForTests.h"

namespace quovix::test {

// Chooses the example Environment for class 1 and compiles its Methods.
inline bool chooseClassOneEnvironment() {
    lngMethodClassGP = 1;
    FillEnvironmentComboBox(1);
    return CurrentQuosCreation("Playground") && FillCurrentMethodArray();
}

// Adds to the data root's Library an Object "Pearl" (300-000-008) and an
// Environment "Crowded" (100-000-002) like the example but with that eighth
// Object, one more than an Environment may have.
inline void writeCrowdedEnvironment(const std::filesystem::path& root) {
    auto copied = [](const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::vector<std::pair<std::string, std::string>>& changes) {
        std::ifstream in(from, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& [was, now] : changes) text.replace(text.find(was), was.size(), now);
        std::ofstream(to, std::ios::binary) << text;
    };
    const std::filesystem::path library = root / "Library";
    copied(library / "Objects" / "Object 300-000-007.qtxt", library / "Objects" / "Object 300-000-008.qtxt",
           {{"300-000-007", "300-000-008"}, {"Orange Ball\r\nOrgBall", "Pearl\r\nPearl"}});
    copied(library / "Environments" / "Environment 100-000-001.qtxt",
           library / "Environments" / "Environment 100-000-002.qtxt",
           {{"100-000-001", "100-000-002"},
            {"Playground\r\nPlayground", "Crowded\r\nCrowded"},
            {"300-000-007\r\n", "300-000-007\r\n300-000-008\r\n"}});
}

// Adds to the data root's Library an Environment "BuiltIns" (100-000-003) that holds the ten Methods the
// program requires and the five built-in functions and no other Method: the Environment properties of
// the example, and seven Objects (300-000-011 to 300-000-017, "Bare1" to "Bare7") like the example's balls
// but with no Methods of their own.
inline void writeBuiltinsEnvironment(const std::filesystem::path& root) {
    const auto readLines = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    };
    const auto writeLines = [](const std::filesystem::path& file, const std::vector<std::string>& lines) {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    };
    // The lines of a record up to and including its `sections`th separator.
    const auto head = [](const std::vector<std::string>& lines, int sections) {
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            kept.push_back(line);
            if (line == "----------" && --sections == 0) break;
        }
        return kept;
    };
    const std::filesystem::path library = root / "Library";
    std::vector<std::string> objectIDs;
    for (int k = 1; k <= 7; ++k) {
        std::vector<std::string> lines =
            readLines(library / "Objects" / ("Object 300-000-00" + std::to_string(k) + ".qtxt"));
        const std::string id = "300-000-0" + std::to_string(10 + k);
        lines = head(lines, 3);  // identity and properties, then the (empty) Method section
        lines[1] = id;
        lines[2] = "Bare Ball " + std::to_string(k);
        lines[3] = "Bare" + std::to_string(k);
        lines.push_back("----------");
        writeLines(library / "Objects" / ("Object " + id + ".qtxt"), lines);
        objectIDs.push_back(id);
    }
    std::vector<std::string> env =
        head(readLines(library / "Environments" / "Environment 100-000-001.qtxt"), 3);
    env[1] = "100-000-003";
    env[2] = "Built Ins";
    env[3] = "BuiltIns";
    for (const char* method : {"000", "001", "002", "003", "004", "005", "006", "007", "008", "009", "010",
                               "011", "012", "013", "028"})
        env.push_back(std::string("600-000-") + method + ",0");
    env.push_back("----------");
    for (const std::string& id : objectIDs) env.push_back(id);
    env.push_back("----------");
    writeLines(library / "Environments" / "Environment 100-000-003.qtxt", env);
}

// Leaves the Environment chosen and the Library's shared state as a fresh program has them.
inline void resetEnvironmentAndLibrary() {
    resetEnvironmentService();
    resetCurrentEnvironment();
    resetLibraryNameLists();
    resetLibrarySharedState();
    resetLibraryEditorState();
    resetGridVetting();
}

class LanguageEnvTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        root = useFreshDataRoot(folder);
        startLibraryFrom(fixtureBesideTests("first-run"), root);
        resetCurrentEnvironment();
        resetEnvironmentService();
        hooks::setQuestionSink([](const QuestionRequest&) { return static_cast<int>(vbOK); });
    }
    void TearDown() override { resetEnvironmentAndLibrary(); }

    std::filesystem::path root;
    AdviceRecorder advice;  // its end resets every hook
};

}  // namespace quovix::test
