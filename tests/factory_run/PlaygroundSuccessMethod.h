#pragma once
// A Success Method found in the first-run Library's Playground, saved by the
// program's own writer into the data root's Success folder: a class-1 page
// that calls the Playground's SquareRoot, so that it compiles in the
// Playground and nowhere else.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "engine/Words.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"
#include "language/prjCompiler.h"
#include "language/prjStringReturn.h"
#include "library/FirstRunLibrary.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "library_editor/LibraryModelSupport.h"

namespace quovix::test {

// The Method's lines: twice the square root of R.
inline const std::vector<std::string>& playgroundMethodLines() {
    static const std::vector<std::string> lines{"ax = SquareRoot(R)", "ax = ax + ax"};
    return lines;
}

// What the Method returns for R.
inline double playgroundMethodValue(double r) {
    return 2.0 * std::sqrt(r);
}

// Installs the first-run Library, compiles the Method's lines in the
// Playground into a page, saves it as the run titled "'01    Double'" saves a
// success, and leaves no Environment chosen and the Library's lists
// unmade, as before a start.
struct PlaygroundSuccessMethod {
    std::filesystem::path file;
    Page page{};
};
inline PlaygroundSuccessMethod savePlaygroundSuccessMethod() {
    installFirstRunLibrary();
    MakeProhibitedWordsListPGV();
    MakeMethodsRequiredListPGV();
    MakeRestrictedWordsListPGV();
    QuovsListAssemblerPL();
    hooks::AdviceGathering quiet;  // the Environment's summary
    EXPECT_TRUE(chooseClassOneEnvironment());
    std::vector<std::string> lines{std::string()};
    lines.insert(lines.end(), playgroundMethodLines().begin(), playgroundMethodLines().end());
    CurrentQuosGP.strMethodIDs[0] = kVirtualMethodID;  // the Method being built
    bool errorFlag = false;
    const InstructionTable records =
        QuovixBasicToInstructionsPVBS(lines, kVirtualMethodID, true, errorFlag, 1);
    EXPECT_FALSE(errorFlag);
    EXPECT_EQ(quiet.advices().size(), 1u) << "the summary only";

    SuccessMethodInput input;
    for (std::size_t n = 1; n <= playgroundMethodLines().size(); ++n) {
        input.page[n] = engine::InstructionsToCurrency(records[n]);
    }
    input.lines = static_cast<std::int32_t>(playgroundMethodLines().size());
    input.methodClass = 1;
    strProblemDescriptionGP = "'01    Double'";
    const SuccessMethodResult saved = SaveFactoryMethodToDisk(input);
    EXPECT_TRUE(saved.written());

    strProblemDescriptionGP.clear();
    resetEnvironmentAndLibrary();
    return {saved.path, input.page};
}

}  // namespace quovix::test
