#pragma once
// Copies a fixture Library into the test's data root and starts the Library's
// shared state afresh from it, as start-up would.

#include <filesystem>

#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModelSupport.h"

namespace quovix::test {

inline void startLibraryFrom(const std::filesystem::path& fixture, const std::filesystem::path& root) {
    std::filesystem::copy(fixture, root, std::filesystem::copy_options::recursive);
    resetLibrarySharedState();
    resetLibraryEditorState();
    resetGridVetting();
    MakeProhibitedWordsListPGV();
    MakeMethodsRequiredListPGV();
    MakeRestrictedWordsListPGV();
    QuovsListAssemblerPL();
}

// The fixture Library the library-editor tests copy beside themselves.
inline std::filesystem::path libraryEditorFixture() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "library";
}

}  // namespace quovix::test
