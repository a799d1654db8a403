#pragma once
// Small helpers for the name-list, name-rule, trial-set and folder-tree tests:
// a fresh data root per test, record files written as the Library stores them,
// the trial-set fixtures beside the test program, and recorders for advice.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "support/TestEnvironment.h"

namespace quovix::test {

// Points the data root at a new empty folder for one test.
inline std::filesystem::path useFreshDataRoot(const std::string& name) {
    const std::string root = freshFolder(name);
    setenv("QUOVIX_ROOT", root.c_str(), 1);
    return root;
}

// A record's text: a separator line, then each section's lines followed by a
// separator line, every line ended by CR LF.
inline std::string storedRecordText(const std::vector<std::vector<std::string>>& sections) {
    std::string text = "----------\r\n";
    for (const auto& lines : sections) {
        for (const std::string& line : lines) text += line + "\r\n";
        text += "----------\r\n";
    }
    return text;
}

// Writes a file with the given text under <root>/Library/<folder>/.
inline void writeLibraryFile(const std::string& folder, const std::string& fileName,
                             const std::string& text) {
    const std::filesystem::path directory = std::filesystem::path(dataRoot()) / "Library" / folder;
    std::filesystem::create_directories(directory);
    saveTextFileAtomically(directory / fileName, text);
}

// The folder the trial-set fixtures are copied to beside the test program.
inline std::filesystem::path trialFixtureFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "trials";
}

// Every advice shown while it lives, and every error reported.
class AdviceRecorder {
public:
    AdviceRecorder() {
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            shown.push_back(request);
            return 1;
        });
        clearRecordedErrors();
    }
    ~AdviceRecorder() { hooks::resetAll(); }
    AdviceRecorder(const AdviceRecorder&) = delete;
    AdviceRecorder& operator=(const AdviceRecorder&) = delete;

    std::vector<AdviceRequest> shown;
};

}  // namespace quovix::test
