#pragma once
// The trial-creation windows on a fresh data root holding the first-run
// Library: message boxes scripted, advice recorded, and no window, walk,
// association or trial value left behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "copies/prjQuovixCopies.h"
#include "display/frmPropertyAssociations.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/LanguageEnvFixture.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"
#include "services/prjMainState.h"
#include "support/QtTestSupport.h"
#include "trials/ComboChoice.h"
#include "ui/Controls.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

class TrialWindowsTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        ui::installToolkitHooks();
        ui::clearModalScript();
        resetTrialData();
        resetScreenProperties();
        resetNavigationState();
        blnCriticalLocationsSetGP = false;
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        QApplication::processEvents();
        ui::clearModalScript();
        resetTrialData();
        resetScreenProperties();
        resetNavigationState();
        resetStartupState();
        blnCriticalLocationsSetGP = false;
        LanguageEnvTest::TearDown();
    }

    static void choose(ui::ComboBox& box, const QString& end) { chooseRowEndingWith(box, end); }
    static std::vector<std::string> listed(const ui::ComboBox& box) { return listedRows(box); }

    // The associations as the Playground needs them: the form's own fill, and
    // the angle (which it has no property for) given the speed.
    static void associationsMadeForThePlayground() {
        FrmPropertyAssociations& associations = frmPropertyAssociations();
        ASSERT_TRUE(associations.isVisible());
        associations.chkDoThisForm.setValue(1);
        associations.cmbPhysicalProperty[4].setListIndex(2);
        associations.cmdContinue.setValue(true);
    }

    std::filesystem::path staticFolder(const std::string& environment = "Playground") const {
        return root / "Factory" / "Trials" / environment / "Static";
    }
};

}  // namespace quovix::test
