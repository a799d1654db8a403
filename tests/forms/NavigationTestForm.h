#pragma once
// Small windows of the navigation chain and a fixture that leaves no window,
// hook, walk or recorded error behind.

#include <gtest/gtest.h>
#include <QString>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/PlatformServices.h"
#include "support/QtTestSupport.h"
#include "ui/Controls.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"

namespace quovix::test {

// A window of the chain: Escape and F1 go to the navigation, Continue asks the
// walk first, Reset asks the user. withContinue false leaves out the button
// frame, so the window does not count as one of the chain.
class ChainForm : public ui::QuovixForm {
public:
    explicit ChainForm(const QString& name, bool withContinue = true) : QuovixForm(name) {
        resize(300, 200);
        if (!withContinue) return;
        auto& frame = add<ui::Frame>(this, "FrameButtons");
        auto& next = add<ui::CommandButton>(&frame, "cmdContinue");
        add<ui::CommandButton>(&frame, "cmdEnd");
        next.onClick = [this] { cmdContinue_Click(); };
    }

    ui::TextBox& txtEntry = add<ui::TextBox>(this, "txtEntry");
    ui::CheckBox& chkBox = add<ui::CheckBox>(this, "chkBox");

    int ordinaryContinues = 0;
    int resets = 0;

    void cmdContinue_Click() override {
        if (TimeTravellerPresentPG(*this)) return;
        ++ordinaryContinues;
    }
    void cmdReset_Click() {
        if (FormUserResetPG(*this)) ++resets;
    }
    void Form_KeyDown(int& KeyCode, int Shift) override { EscapeKeyOrF1KeyPG(*this, KeyCode, Shift); }

    ui::Control& controlNamed(const char* name) { return *control(QString::fromLatin1(name)); }
    void pressContinue() { static_cast<ui::CommandButton&>(controlNamed("cmdContinue")).click(); }
};

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetNavigationState();
        resetNavigationHooks();
        clearRecordedErrors();
        platform::reset();
    }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        hooks::resetAll();
        setExitRoutine({});
        resetNavigationState();
        resetNavigationHooks();
        clearRecordedErrors();
        platform::reset();
    }

    // Loads every window; shows only the last.
    static void showOnly(ui::QuovixForm& shown, std::initializer_list<ui::QuovixForm*> others) {
        for (ui::QuovixForm* form : others) form->Load();
        shown.Show();
    }
};

}  // namespace quovix::test
