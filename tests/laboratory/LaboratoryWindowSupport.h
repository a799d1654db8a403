#pragma once
// The Laboratory's windows on a data root with the first-run Library, the
// class-1 example Environment chosen, the Laboratory's services handed over
// as start-up hands them, and every message box and advice recorded.

#include <QTest>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/GeneralRandom.h"
#include "engine/Random.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "laboratory/frmAirlock.h"
#include "laboratory/frmLaboratory.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "support/QtTestSupport.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

// What the process end throws here instead of ending the test.
struct LaboratoryProcessEnded : std::runtime_error {
    LaboratoryProcessEnded() : std::runtime_error("process ended") {}
};

// Picks the Airlock's list row that ends with the short name, as a user's click does.
inline void pickEnvironment(FrmAirlock& airlock, const QString& shortName) {
    for (int row = 0; row < airlock.cmbEnvironment.ListCount(); ++row) {
        if (airlock.cmbEnvironment.List(row).endsWith(shortName)) {
            airlock.cmbEnvironment.setListIndex(row);
            return;
        }
    }
    ADD_FAILURE() << "no row for " << shortName.toStdString();
}

class LaboratoryWindowTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        platform::reset();
        ui::installToolkitHooks();
        ui::clearModalScript();
        AdviceWindowState adviceWindow;
        adviceWindow.level = [this] { return adviceLevel; };
        hooks::setAdviceWindowState(adviceWindow);
        hooks::setProcessEnd([](int) -> void { throw LaboratoryProcessEnded(); });
        generalRandomSeed(20261214);
        engine::Random32BitWordSeed(1, 2, 3);
        ASSERT_TRUE(chooseClassOneEnvironment());
        advice.shown.clear();
        clearRecordedErrors();
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetNavigationHooks();
        resetNavigationState();
        setExitRoutine({});
        setInformationWindow({});
        blnCriticalLocationsSetGP = false;
        platform::reset();
        LanguageEnvTest::TearDown();
    }

    // The texts of the message boxes shown so far, in order.
    static std::vector<std::string> messageBoxTexts() {
        std::vector<std::string> texts;
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            if (record.window == QLatin1String("MsgBox")) texts.push_back(record.text.toStdString());
        }
        return texts;
    }

    // The guidance advices the lock gave.
    int guidanceShown() const {
        int shown = 0;
        for (const AdviceRequest& request : advice.shown) shown += request.calledFrom == "LIDSKKWCKL" ? 1 : 0;
        return shown;
    }

    static std::string boxText(FrmLaboratory& lab, int box) { return lab.rtbProg[box].Text().toStdString(); }

    // The look of a character of a box (position as the box counts it).
    struct CharacterLook {
        long colour;
        bool bold;
    };
    static CharacterLook lookAt(ui::RichTextBox& box, long position) {
        box.setSelStart(position);
        box.setSelLength(1);
        return {box.SelColor(), box.SelBold()};
    }

    int adviceLevel = 1;
};

}  // namespace quovix::test
