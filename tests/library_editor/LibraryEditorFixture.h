#pragma once
// The fixture for the Library model's tests: a fresh data root holding a copy
// of the small Library beside the test program (data/library), the name
// rules and name lists built as start-up builds them, advice and message
// boxes recorded, scripted answers to questions, no real waits and a fixed
// clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "library/StorageTestSupport.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"
#include "library_editor/LibraryStateForTests.h"

namespace quovix::test {

// Kind options.
inline constexpr int kMethods = 0;
inline constexpr int kObjects = 1;
inline constexpr int kProperties = 2;
inline constexpr int kEnvironments = 3;

class LibraryEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        root = useFreshDataRoot(folder);
        startLibraryFrom(libraryEditorFixture(), root);
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            questions.push_back(request);
            if (request.buttons == vbOKOnly) return static_cast<int>(vbOK);
            if (answers.empty()) return static_cast<int>(vbYes);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        model = std::make_unique<LibraryModel>(fixtureServices());
    }

    // The advice level kept here, no real waits and a fixed clock.
    LibraryModelServices fixtureServices() {
        LibraryModelServices services;
        services.adviceLevel = [this] { return level; };
        services.delay = [this](long milliseconds) { waited += milliseconds; };
        services.now = [] { return DateTime{2024, 5, 6, 7, 8, 9}; };
        return services;
    }

    void TearDown() override {
        model.reset();
        resetLibrarySharedState();
        resetLibraryEditorState();
        resetLibraryNameLists();
        resetGridVetting();
    }

    // --- driving

    // Chooses the kind and then the action (AMEND is chosen with the kind).
    void chooseKind(int option, int action = 1) {
        model->setOptMode(option);
        if (action != 1) model->setOptAction(action);
    }
    // The Grid1 row of a record, 0 when it is not listed.
    int rowOf(GridModel& grid, const std::string& id) {
        for (int row = 1; row < grid.Rows(); ++row) {
            if (grid.TextMatrix(row, 1) == id) return row;
        }
        return 0;
    }
    // A user's click on the record's row of Grid1.
    void clickRecord(const std::string& id, int col = 2) {
        const int row = rowOf(model->Grid1(), id);
        ASSERT_GT(row, 0) << id;
        model->Grid1_Click(row, col);
    }
    void clickRow(int gridNo, const std::string& id, int col = 2) {
        GridModel& grid = model->grid(gridNo);
        const int row = rowOf(grid, id);
        ASSERT_GT(row, 0) << id << " in Grid" << gridNo;
        if (gridNo == 2) model->Grid2_Click(row, col);
        if (gridNo == 3) model->Grid3_Click(row, col);
        if (gridNo == 4) model->Grid4_Click(row, col);
    }
    const LibraryFormState& state() const { return model->state(); }

    // --- reading

    // The identifiers of a grid's data rows, in order.
    std::vector<std::string> ids(int gridNo) {
        GridModel& grid = model->grid(gridNo);
        std::vector<std::string> result;
        for (int row = 1; row < grid.Rows(); ++row) result.push_back(grid.TextMatrix(row, 1));
        return result;
    }
    std::vector<std::string> column(int gridNo, int col) {
        GridModel& grid = model->grid(gridNo);
        std::vector<std::string> result;
        for (int row = 1; row < grid.Rows(); ++row) result.push_back(grid.TextMatrix(row, col));
        return result;
    }
    std::filesystem::path recordPath(const std::string& area, const std::string& kind,
                                     const std::string& id) {
        return libraryRecordPath(area, *libraryKind(kind), id);
    }
    // The record's text as stored, empty when it is missing.
    std::string recordText(const std::string& area, const std::string& kind, const std::string& id) {
        return fileBytes(recordPath(area, kind, id));
    }
    // The names of the files of <root>/<area>/Archives.
    std::vector<std::string> archives(const std::string& area) {
        std::vector<std::string> names;
        const std::filesystem::path folder = root / area / "Archives";
        if (!std::filesystem::exists(folder)) return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> adviceReferences() const {
        std::vector<std::string> references;
        for (const AdviceRequest& request : advice.shown) references.push_back(request.calledFrom);
        return references;
    }
    bool adviceGiven(const std::string& reference) const {
        const auto references = adviceReferences();
        return std::find(references.begin(), references.end(), reference) != references.end();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> prompts;
        for (const QuestionRequest& request : questions) {
            if (request.buttons == vbOKOnly) prompts.push_back(request.prompt);
        }
        return prompts;
    }

    std::filesystem::path root;
    AdviceRecorder advice;  // its end resets every hook
    std::vector<QuestionRequest> questions;
    std::deque<int> answers;  // answers to Yes/No questions; Yes when none is left
    int level = 2;            // Expert: no explanations unless a test asks for them
    long waited = 0;
    std::unique_ptr<LibraryModel> model;
};

// A record's text as the Library writes it.
inline std::string recordOf(const std::vector<std::vector<std::string>>& sections) {
    return storedRecordText(sections);
}

}  // namespace quovix::test
