// A script recorded through the Factory on a problem of the user's whose name Windows-1252 cannot hold (or
// whose 1252 bytes would read as other characters), from the program's own start with its error logger and
// advice window: the script keeps the name as the list shows it, and after a new start the script chosen
// in the Factory plays back to the run window with nothing advised that ends the program.

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/FileStore.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/frmQuovix.h"
#include "shell/ReceptionRoad.h"
#include "shell/ShellRoadSupport.h"
#include "shell/frmWizard.h"
#include "trials/ComboChoice.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

struct UsersProblem {
    const char* test;
    const char* name;
};

void PrintTo(const UsersProblem& problem, std::ostream* os) {
    *os << problem.name;
}

class ScriptOfAUsersProblem : public ShellRoadTest, public ::testing::WithParamInterface<UsersProblem> {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        runWithTheProgramsLogger();
        installTheScriptRoad();
    }

    // What start-up installs for the Factory and its scripts.
    static void installTheScriptRoad() {
        installScriptPlayer();
        setScriptReplayer(ScriptFileReplay);
        installFactoryChoices();
    }

    // A new start on the same data root, the script state of the last one gone with it.
    void startAgain() {
        resetScriptState();
        restartProgram();
        installTheScriptRoad();
    }

    // From the Wizard through Reception to the Factory, as a user goes.
    static FrmFactory& factoryFromTheWizard() {
        frmWizard().cmdContinue.click();
        continueFromReception(2);
        FrmFactory& factory = frmFactory();
        EXPECT_TRUE(factory.Visible());
        return factory;
    }
};

TEST_P(ScriptOfAUsersProblem, IsRecordedAsShownAndPlaysBackToTheRunWindow) {
    const std::string name = GetParam().name;
    const fs::path problems = dataPath({"Library", "Problems User", "Class 1"});
    fs::create_directories(problems);
    fs::copy_file(dataPath({"Library", "Problems Standard", "Class 1", "Double.qtxt"}),
                  problems / (name + ".qtxt"));
    const QString row = QString::fromStdString("1    " + name);

    FrmFactory& factory = factoryFromTheWizard();
    factory.chkScript.click();
    factory.optMethodType[0].click();
    factory.optClass[0].click();
    chooseRowEndingWith(factory.cmbEnvironment, QStringLiteral("Playground"));
    factory.optObjectAndProblem[1].click();
    ASSERT_EQ(listedRows(factory.cmbProblem), std::vector<std::string>{row.toStdString()});
    factory.cmbProblem.setListIndex(0);
    EXPECT_EQ(lngTrialsGP, 10) << "the problem was read";
    factory.cmdContinue.click();
    ASSERT_TRUE(shown<FrmQuovix>());

    const std::string script = "Script " + strStartStampGP + " Class 01 '01 " + name + "'.qsct";
    ASSERT_EQ(listFiles(scriptFolderPath()), std::vector<std::string>{script});
    EXPECT_NE(
        readTextFile(scriptFolderPath() / script)
            .find("frmFactory,                   cmbProblem,                   0,   0,   " + name + "\r\n"),
        std::string::npos);

    startAgain();
    const std::size_t from = advices.size();
    FrmFactory& again = factoryFromTheWizard();
    chooseRowEndingWith(again.cmbScript, QString::fromStdString(script));

    EXPECT_EQ(strScriptNameGP, script);
    EXPECT_EQ(again.cmbProblem.Text(), row) << "the player chose the recorded row";
    ASSERT_TRUE(shown<FrmQuovix>()) << "the script played back to the run window";
    EXPECT_EQ(frmQuovix().lblBackValue[2].Caption(), QString::fromStdString("=   '01    " + name + "'"));
    EXPECT_EQ(problemsAdvised(from), std::vector<std::string>{});
    EXPECT_FALSE(endedWith.has_value()) << "the program goes on";
    EXPECT_FALSE(blnFatalErrorGP);
}

INSTANTIATE_TEST_SUITE_P(Named, ScriptOfAUsersProblem,
                         ::testing::Values(UsersProblem{"BeyondWindows1252", "日本 Sales"},
                                           UsersProblem{"ReadAsOtherCharactersIn1252", "CAFÉ–BAR Sales"}),
                         [](const ::testing::TestParamInfo<UsersProblem>& info) {
                             return std::string(info.param.test);
                         });

}  // namespace
}  // namespace quovix::test
