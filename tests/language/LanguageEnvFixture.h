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
    void TearDown() override {
        resetEnvironmentService();
        resetCurrentEnvironment();
        resetLibraryNameLists();
        resetLibrarySharedState();
        resetLibraryEditorState();
        resetGridVetting();
    }

    std::filesystem::path root;
    AdviceRecorder advice;  // its end resets every hook
};

}  // namespace quovix::test
