#pragma once
// The Simulator Setup window on the example Environment "Playground" (seven
// balls; properties 1 XAxis, 2 YAxis, 3 Speed, 4 Radius, 5 Colour) with a
// static trial set of ten trials, a copy table of its own, a new script being
// recorded, message boxes scripted, and the advice level Intermediate so that
// every question is asked.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "engine/CopyTable.h"
#include "factory_run/SimulatorScoring.h"
#include "factory_run/frmQuovix.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"
#include "library/TrialData.h"
#include "services/prjMainState.h"
#include "simulator/frmSimulatorSetup.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/Colours.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

// List indexes of the grid's lists.
inline constexpr int kGreenBall = 2;  // "3 GrnBall"
inline constexpr int kRedBall = 0;
inline constexpr int kXAxis = 0, kYAxis = 1, kSpeed = 2;
inline constexpr int kEqualRow = 0, kLessRow = 1, kGreaterRow = 3, kGreaterEqualRow = 4, kNotEqualRow = 5;
inline constexpr int kAnd = 0, kOr = 1, kDone = 2;  // "03  DONE" or "03  Then"

class SimulatorSetupTest : public LanguageEnvTest {
protected:
    void SetUp() override {
        LanguageEnvTest::SetUp();
        engine::useCopyTableFile(freshFolder("simulator-setup-copies") + "/copies");
        lngCopyNumberGP = engine::TakeCopyNumber();
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
        ui::installToolkitHooks();
        ui::clearModalScript();
        resetTrialData();
        resetScriptState();
        resetSimulatorSetup();
        resetNavigationState();
        installScriptPlayer();
        lngScriptModeGP = 1;
        strStartStampGP = "2026-12-14@11.40.00";
        blnCriticalLocationsSetGP = true;
        AdviceWindowState state;
        state.level = [] { return 1; };
        hooks::setAdviceWindowState(state);
        lngMethodClassGP = 34;
        FillEnvironmentComboBox(34);
        ASSERT_TRUE(CurrentQuosCreation("Playground") && FillCurrentMethodArray());
        lngTrialsGP = 10;
        lngStepsGP = 1;
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        resetNavigationHooks();
        resetNavigationState();
        resetTrialData();
        resetScriptState();
        resetSimulatorSetup();
        blnCriticalLocationsSetGP = false;
        lngScriptModeGP = 0;
        lngMethodClassGP = -1;
        engine::useCopyTableFile({});
        LanguageEnvTest::TearDown();
    }

    // The window as the Factory opens it.
    static FrmSimulatorSetup& opened() {
        FrmSimulatorSetup& setup = frmSimulatorSetup();
        setup.Show();
        setup.SimulatorBeginSetUp();
        return setup;
    }

    static FrmSimulatorSetup& throughStepOne(int trial, const QString& steps) {
        FrmSimulatorSetup& setup = opened();
        setup.cmbTrials.setListIndex(trial - 1);
        setup.txtSteps.setText(steps);
        return setup;
    }

    // Row i: Object, Property, Relationship, a typed value, then the connector.
    static void typedRow(FrmSimulatorSetup& s, int i, int object, int property, int relation,
                         const QString& value, int connector) {
        condition(s, i, object, property, relation);
        s.chkQ1[i].setValue(1);
        s.txtValue[i].setText(value);
        s.cmbAndOr[i].setListIndex(connector);
    }

    // Row i compared with object B's property B.
    static void comparedRow(FrmSimulatorSetup& s, int i, int object, int property, int relation, int objectB,
                            int propertyB, int connector) {
        condition(s, i, object, property, relation);
        s.chkQ1[i].setValue(0);
        s.cmbObjectB[i].setListIndex(objectB);
        s.cmbPropertyB[i].setListIndex(propertyB);
        s.cmbAndOr[i].setListIndex(connector);
    }

    static void condition(FrmSimulatorSetup& s, int i, int object, int property, int relation) {
        s.cmbObjectA[i].setListIndex(object);
        s.cmbPropertyA[i].setListIndex(property);
        s.cmbRelationship[i].setListIndex(relation);
    }

    // "All Completed?" ticked and the question answered Yes.
    static void completed(FrmSimulatorSetup& s) {
        ui::queueModalAnswer(vbYes);
        s.chkCompleted.setValue(1);
    }

    // Everything recorded on this window: "control index value".
    static std::vector<std::string> setupRecords() {
        std::vector<std::string> records;
        for (const ScriptRecord& record : ScriptRecordsGP) {
            if (record.strFormName != "frmSimulatorSetup") continue;
            records.push_back(record.strControlName + " " + std::to_string(record.lngIndex) + " " +
                              record.strValue + (record.strText.empty() ? "" : " " + record.strText));
        }
        return records;
    }

    static bool marked(const ui::Control& control) { return control.BackColor() == ui::colourActNext; }

    // The sets of the window's course, each completed. Failure: Green Ball's XAxis > 8000 OR its YAxis >
    // Red Ball's YAxis, 1 point a step.
    static void failureSet(FrmSimulatorSetup& s) {
        s.optCriteria[0].setValue(true);
        typedRow(s, 0, kGreenBall, kXAxis, kGreaterRow, "8000", kOr);
        comparedRow(s, 1, kGreenBall, kYAxis, kGreaterRow, kRedBall, kYAxis, kDone);
        s.txtPointsPerStep.setText("1");
        completed(s);
    }
    // Success: its XAxis >= 7000 AND its YAxis >= 5000, -0.5 points a step.
    static void successSet(FrmSimulatorSetup& s) {
        typedRow(s, 0, kGreenBall, kXAxis, kGreaterEqualRow, "7000", kAnd);
        typedRow(s, 1, kGreenBall, kYAxis, kGreaterEqualRow, "5000", kDone);
        s.txtPointsPerStep.setText("-0.5");
        completed(s);
    }
    // End state: XAxis >= 7000 awards 1000; then Red Ball's Speed <> 0 awards Green Ball's YAxis, done.
    static void endStateSet(FrmSimulatorSetup& s) {
        typedRow(s, 0, kGreenBall, kXAxis, kGreaterEqualRow, "7000", kDone);
        s.chkQ2[0].setValue(1);
        s.txtAward[0].setText("1000");
        s.chkDone[0].setValue(1);
        s.chkDone[0].setValue(0);  // one more group
        typedRow(s, 1, kRedBall, kSpeed, kNotEqualRow, "0", kDone);
        s.chkQ2[1].setValue(0);
        s.cmbObjectC[1].setListIndex(kGreenBall);
        s.cmbPropertyC[1].setListIndex(kYAxis);
        s.chkDone[1].setValue(1);
        completed(s);
    }

    // The course of the window test up to Continue: trial 3, 25 steps and the three sets.
    static FrmSimulatorSetup& wholeCourse() {
        FrmSimulatorSetup& s = throughStepOne(3, "25");
        failureSet(s);
        successSet(s);
        endStateSet(s);
        return s;
    }
};

}  // namespace quovix::test
