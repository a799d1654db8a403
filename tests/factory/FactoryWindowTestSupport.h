#pragma once
// The Factory window on a data root holding the first-run Library and the
// small Environment "Solar" (Sun, Earth, Moon) with a static trial set, a copy
// table of its own, advices and errors recorded and message boxes scripted.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "engine/CopyTable.h"
#include "factory/frmFactory.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/RunSetupSteps.h"
#include "factory_run/frmQuovix.h"
#include "forms/FormControlRules.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/LanguageEnvFixture.h"
#include "language/ScreenProperties.h"
#include "language/SolarEnvironment.h"
#include "library/TrialData.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGeneralClasses.h"
#include "library/prjPublicConstantsPseudo.h"
#include "services/prjMainState.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

// How a step frame looks.
enum class StepLook { emphasised, faded, disabled };

inline StepLook stepLook(const ui::Frame& frame) {
    if (!frame.Enabled()) return StepLook::disabled;
    return frame.FontBold() ? StepLook::emphasised : StepLook::faded;
}

inline void PrintTo(StepLook look, std::ostream* out) {
    *out << (look == StepLook::emphasised ? "emphasised" : look == StepLook::faded ? "faded" : "disabled");
}

class FactoryWindowTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        addSolarWithTrialFolders(root);
        solarStatic = writeSolarTrialSet("Static", "Solar Start V001.qpkt",
                                         {{5000, 7000, 7300}, {2000, 2500, 2500}, {9000, 1000, 1200}});
        solarDynamic = writeSolarTrialSet("Dynamic", "Solar Moves V001.qpkt",
                                          {{5000, 7000, 7300}, {2000, 2500, 2500}}, 3);
        engine::useCopyTableFile(freshFolder("factory-copies") + "/copies");
        lngCopyNumberGP = engine::TakeCopyNumber();
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
        ui::installToolkitHooks();
        ui::clearModalScript();
        resetTrialData();
        resetScriptState();
        resetScreenProperties();
        resetRunSetupState();
        PseudoConstantsSet();
        ProblemNamesPG();
        lngScriptModeGP = 0;
        strStartStampGP = "2026-12-14@11.40.00";
        blnCriticalLocationsSetGP = false;
        blnReviewMethodGP = false;
        installFactoryChoices();
        setScriptReplayer({});
        setAdviceLevel(2);
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        setFactoryChoicesProvider({});
        setScriptReplayer({});
        resetNavigationHooks();
        resetNavigationState();
        resetTrialData();
        resetScriptState();
        resetScreenProperties();
        resetRunSetupState();
        resetProblemNames();
        resetStartupState();
        blnCriticalLocationsSetGP = false;
        blnReviewMethodGP = false;
        engine::useCopyTableFile({});
        LanguageEnvTest::TearDown();
    }

    // The level the advice window would answer.
    void setAdviceLevel(int level) {
        adviceLevel = level;
        AdviceWindowState state;
        state.level = [this] { return adviceLevel; };
        hooks::setAdviceWindowState(state);
    }

    // The Factory shown as Reception shows it.
    FrmFactory& shownFactory() {
        FrmFactory& factory = frmFactory();
        factory.Show();
        return factory;
    }

    // The first row whose text ends with (or, for a number, begins with) the text.
    static int rowEndingWith(const ui::ComboBox& box, const QString& end) {
        for (int row = 0; row < box.ListCount(); ++row) {
            if (box.List(row).endsWith(end)) return row;
        }
        return -1;
    }
    static void choose(ui::ComboBox& box, const QString& end) {
        const int row = rowEndingWith(box, end);
        ASSERT_GE(row, 0) << end.toStdString() << " is not listed";
        box.setListIndex(row);
    }

    // Steps 1 to 4: a new script, the general and specific class, the Environment.
    FrmFactory& upToEnvironment(int general, int specific, const QString& environment = "Solar") {
        FrmFactory& factory = shownFactory();
        factory.chkScript.setValue(1);
        factory.optMethodType[general].setValue(true);
        factory.optClass[specific].setValue(true);
        choose(factory.cmbEnvironment, environment);
        return factory;
    }
    // And Step 5: the Environment's only trial set of the kind.
    FrmFactory& upToTrialFile(int general, int specific) {
        FrmFactory& factory = upToEnvironment(general, specific);
        choose(factory.cmbFile, QString::fromStdString(general == 2 ? solarDynamic : solarStatic));
        return factory;
    }

    // Associations made as the window would make them for Solar.
    static void associationsMade() {
        dblScreenPropertyXGP = 1;
        dblScreenPropertyYGP = 2;
        blnPropertyAssociationsDoneGP = true;
    }

    // The controls recorded so far (a recording keeps its first record in element 0).
    static std::vector<std::string> recordedControls() {
        std::vector<std::string> controls;
        for (const ScriptRecord& record : ScriptRecordsGP) {
            if (!record.strControlName.empty()) controls.push_back(record.strControlName);
        }
        return controls;
    }

    // No error report is fatal.
    static bool noFatalRecord() {
        for (const ErrorInfo& error : recordedErrors()) {
            if (error.source == "114") return false;
        }
        return true;
    }

    int adviceLevel = 2;
    std::string solarStatic;
    std::string solarDynamic;
};

}  // namespace quovix::test
