#pragma once
// The fixture Library for the record tests: small records of every kind under
// data/records/library (a data root of its own), a folder with one broken file
// for format vetting under data/records/vetting, and the first-run Library;
// the build copies them beside the test program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "common/CoreHooks.h"
#include "common/FileStore.h"
#include "library/prjLibrary.h"

namespace quovix::test {

inline std::filesystem::path fixtureBesideTests(const std::string& relative) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / relative;
}

inline std::filesystem::path recordFixture(const std::string& name) {
    return fixtureBesideTests("data/records/" + name);
}

// A fresh data root holding a copy of a record fixture.
inline std::filesystem::path useFixtureRoot(const std::string& testName, const std::string& fixture) {
    const std::filesystem::path root = useFreshDataRoot(testName);
    std::filesystem::copy(recordFixture(fixture), root, std::filesystem::copy_options::recursive);
    return root;
}

// The bytes of a record of the data root.
inline std::string recordBytes(const std::string& area, const std::string& kind, const std::string& id) {
    return readFileBytes(libraryRecordPath(area, *libraryKind(kind), id));
}

// A test with its own data root copied from the fixture Library, advice and
// message boxes recorded, and the shared Library state reset.
class LibraryFixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        root = useFixtureRoot(folder, "library");
        resetLibrarySharedState();
        hooks::setQuestionSink([this](const QuestionRequest& request) {
            messages.push_back(request.prompt);
            return static_cast<int>(vbOK);
        });
    }
    void TearDown() override { resetLibrarySharedState(); }

    // The references of the advices shown so far.
    std::vector<std::string> adviceReferences() const {
        std::vector<std::string> references;
        for (const AdviceRequest& request : advice.shown) references.push_back(request.calledFrom);
        return references;
    }

    std::filesystem::path root;
    AdviceRecorder advice;  // its end resets every hook, the question sink too
    std::vector<std::string> messages;
};

}  // namespace quovix::test
