#pragma once
// The road of a Factory run from a fresh start: Main on a fresh data root,
// with what start-up installs besides the platform (the script player, the
// Factory's choices), and the way from the Wizard through Reception to the
// Factory as a user goes.

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "common/libFilehandling.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/RunSetupSteps.h"
#include "shell/frmReception.h"
#include "shell/frmWizard.h"
#include "startup/MainTestSupport.h"
#include "startup/prjMain.h"

namespace quovix::test {

// The files of a folder, by name.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    FilesInFolderLF(folder, files);
    return std::vector<std::string>(files.begin() + 1, files.end());
}

class FactoryRoadTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        // What the program installs at start-up besides the platform.
        installScriptPlayer();
        setScriptReplayer(ScriptFileReplay);
        installFactoryChoices();
        resetCopiesState();
        resetRunSetupState();
    }
    void TearDown() override {
        setFactoryChoicesProvider({});
        resetCopiesState();
        resetRunSetupState();
        resetScriptState();
        MainTest::TearDown();
    }

    // Chooses the first row whose text ends with `end`.
    static void choose(ui::ComboBox& box, const QString& end) {
        for (int row = 0; row < box.ListCount(); ++row) {
            if (box.List(row).endsWith(end)) {
                box.setListIndex(row);
                return;
            }
        }
        ADD_FAILURE() << end.toStdString() << " is not listed";
    }

    // From the Wizard through Reception to the Factory, as a user goes.
    static FrmFactory& throughReceptionToTheFactory() {
        EXPECT_TRUE(shown<FrmWizard>());
        frmWizard().cmdContinue.setValue(true);
        FrmReception& reception = frmReception();
        EXPECT_TRUE(reception.isVisible());
        reception.optMain[2].setValue(true);
        reception.cmdContinue.setValue(true);
        EXPECT_TRUE(shown<FrmFactory>());
        return frmFactory();
    }
};

}  // namespace quovix::test
