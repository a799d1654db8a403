// A new script recorded on a disk that refuses it, from the program's own start with its error logger and
// advice window, along the Wizard's road into the Factory: the refusal is said once, as a serious problem
// naming the script's file in the system's words, the recording writes nothing more, and the Factory goes
// on to the run window. So does the folder of the user's problems, which the Factory makes when it is
// missing.

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "factory/frmFactory.h"
#include "factory_run/frmQuovix.h"
#include "shell/ShellRoadSupport.h"
#include "shell/WizardPlan.h"
#include "shell/frmWizard.h"
#include "support/MountedFolder.h"
#include "trials/ComboChoice.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

struct RefusingDisk {
    const char* name;
    MountedFolder::Kind kind;
    const char* systemWords;
};

void PrintTo(const RefusingDisk& disk, std::ostream* os) {
    *os << disk.name;
}

class ScriptRecorderRefused : public ShellRoadTest, public ::testing::WithParamInterface<RefusingDisk> {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        setWizardPause([](int) { QCoreApplication::processEvents(); });
        runWithTheProgramsLogger();
    }
    void TearDown() override {
        mounts.clear();
        setWizardPause({});
        ShellRoadTest::TearDown();
    }

    static fs::path scripts() { return dataPath({"Factory", "Scripts"}); }
    static fs::path userProblems() { return dataPath({"Library", "Problems User"}); }

    // The data folder refuses from here on: a read-only one from the next start (which says so), a full
    // disk under the scripts, the user's problems and the Error Log.
    bool refuse(MountedFolder::Kind kind) {
        fs::remove_all(userProblems() / "Class 1");
        if (kind == MountedFolder::Kind::ReadOnly) {
            mounts.push_back(std::make_unique<MountedFolder>(root(), kind));
        } else {
            for (const fs::path& folder : {scripts(), userProblems(), dataPath({"Error Log"})})
                mounts.push_back(std::make_unique<MountedFolder>(folder, kind));
        }
        for (const auto& mount : mounts)
            if (!mount->mounted()) return false;
        if (kind == MountedFolder::Kind::ReadOnly) {
            restartProgram();
            const std::vector<std::string> start = problemsAdvised();
            EXPECT_EQ(start.size(), 1u);
            EXPECT_NE(start.back().find("QUOVIX cannot write to its data folder"), std::string::npos);
        }
        return true;
    }

    // Wizard: Create something NEW, Methods, Class 1, Continue.
    static FrmFactory& wizardToANewMethodOfClassOne() {
        FrmWizard& wizard = frmWizard();
        EXPECT_TRUE(wizard.Visible());
        wizard.optTodo[kWizardCreate].click();
        wizard.optAction[2].click();
        wizard.optClass[0].click();
        wizard.cmdContinue.click();
        FrmFactory& factory = frmFactory();
        EXPECT_TRUE(factory.Visible());
        EXPECT_EQ(factory.chkScript.Value(), 1) << "a new script is recorded";
        return factory;
    }

    static std::vector<std::string> scriptFiles() {
        std::vector<std::string> files;
        for (const std::string& name : namesBesideTheFiller(scripts()))
            if (fs::is_regular_file(scripts() / name)) files.push_back(name);
        return files;
    }

    std::vector<std::unique_ptr<MountedFolder>> mounts;
};

TEST_P(ScriptRecorderRefused, IsSaidOnceAndTheFactoryGoesOnToTheRunWindow) {
    const RefusingDisk& disk = GetParam();
    ASSERT_EQ(scriptFiles(), std::vector<std::string>{});
    if (!refuse(disk.kind)) GTEST_SKIP() << "this process may not mount";
    const std::size_t from = advices.size();

    FrmFactory& factory = wizardToANewMethodOfClassOne();
    chooseRowEndingWith(factory.cmbEnvironment, "Playground");
    factory.optObjectAndProblem[1].setValue(true);
    EXPECT_EQ(factory.cmbProblem.ListCount(), 0) << "no problem of the user's";
    factory.optObjectAndProblem[0].setValue(true);
    chooseRowEndingWith(factory.cmbProblem, "Double");
    factory.cmdContinue.setValue(true);

    const std::vector<std::string> problems = problemsAdvised(from);
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    const struct {
        const char* procedure;
        fs::path named;
    } said[] = {{"ScriptSaveToDiskPQC", scripts() / "Script "},
                {"optObjectAndProblem_Click", userProblems() / "Class 1"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(problems[i].starts_with("113 Error Logger: ")) << problems[i];
        EXPECT_NE(problems[i].find("Procedure:      " + std::string(said[i].procedure)), std::string::npos)
            << problems[i];
        EXPECT_NE(problems[i].find(said[i].named.string()), std::string::npos) << problems[i];
        EXPECT_NE(problems[i].find(disk.systemWords), std::string::npos) << problems[i];
        // The log lies on the refusing disk too: the advice does not pretend it was recorded.
        EXPECT_NE(problems[i].find("This error could not be added to the Error Log: "), std::string::npos);
    }
    EXPECT_FALSE(endedWith.has_value()) << "the program goes on";
    EXPECT_FALSE(blnFatalErrorGP);
    EXPECT_TRUE(shown<FrmQuovix>()) << "the Factory went on to the run window";
    EXPECT_EQ(scriptFiles(), std::vector<std::string>{}) << "no part of a script left";
}

INSTANTIATE_TEST_SUITE_P(
    OnADisk, ScriptRecorderRefused,
    ::testing::Values(RefusingDisk{"Full", MountedFolder::Kind::FullOfNames, "No space left on device"},
                      RefusingDisk{"ReadOnly", MountedFolder::Kind::ReadOnly, "Read-only file system"}),
    [](const ::testing::TestParamInfo<RefusingDisk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quovix::test
