#pragma once
// A data root holding a copy of the first-run Library (copied beside the test
// program by the build), the Library's name lists built, advices recorded,
// and the current Environment and its service forgotten between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "library/LibraryFixtures.h"
#include "library/prjGridVetting.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModelSupport.h"
#include "library_editor/LibraryStateForTests.h"

namespace quovix::test {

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
