#pragma once
// The road of a Factory run from a fresh start: Main on a fresh data root,
// with what start-up installs besides the platform (the script player, the
// Factory's choices), and the way from the Wizard through Reception to the
// Factory as a user goes.

#include <QString>
#include <QTimer>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/DataRoot.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "copies/QuovixCopiesStarter.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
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

    // The numbered code lines of a Method file.
    static std::vector<std::string> methodLines(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        for (const std::string& line : splitText(FileEntireContentAsStringLF(file), "\r\n")) {
            const std::string code = trimSpaces(line);
            if (!code.empty() && std::isdigit(static_cast<unsigned char>(code[0])) &&
                code.find(':') != std::string::npos)
                lines.push_back(code);
        }
        return lines;
    }

    static std::filesystem::path successFile(const std::string& id) {
        return dataPath({"Factory", "Methods", "Success", "Method " + id + ".qthd"});
    }

    // The program ends and starts again on the same data root, up to the Wizard.
    void startAgainOnTheSameDataRoot() {
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, -1);
        ui::QuovixForm::unloadAll();
        resetState();
        resetScriptState();
        resetCopiesState();
        resetRunSetupState();
        setScriptReplayer(ScriptFileReplay);
        Main();
    }

    // Chooses the script in the Factory and lets the replayed road search until the Method is saved.
    static void replayUntilSaved(FrmFactory& factory, const std::string& script,
                                 const std::string& methodId) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [methodId] {
            FrmQuovix* run = ui::loadedInstance<FrmQuovix>();
            if (run && run->searchRunner() && std::filesystem::exists(successFile(methodId)))
                run->searchRunner()->stop();
        });
        watch.start(20);
        choose(factory.cmbScript, QString::fromStdString(script));
        watch.stop();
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
