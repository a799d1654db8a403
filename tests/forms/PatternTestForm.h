#pragma once
// Small windows of the common pattern for the form-handling tests, and a
// fixture that leaves no window, hook or recorded error behind.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "platform/PlatformServices.h"
#include "support/QtTestSupport.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"

namespace quovix::test {

// A window with a title and the usual button frame: Continue, Information,
// Reset and End in slots 1 to 4 and a hidden Pause parked in slot -1.
class PatternForm : public ui::QuovixForm {
public:
    explicit PatternForm(const QString& name = QStringLiteral("frmPattern")) : QuovixForm(name) {
        resize(633, 400);
        lblTitle.setCaption(QStringLiteral("Pattern Title"));
        FrameButtons.Move(0, 4500, 9495, 975);
        cmdContinue.setTag(QStringLiteral("1"));
        cmdInformation.setTag(QStringLiteral("2"));
        cmdReset.setTag(QStringLiteral("3"));
        cmdEnd.setTag(QStringLiteral("4"));
        cmdPause.setTag(QStringLiteral("-1"));
        cmdPause.setVisible(false);
    }

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdReset = add<ui::CommandButton>(&FrameButtons, "cmdReset");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");
    ui::CommandButton& cmdPause = add<ui::CommandButton>(&FrameButtons, "cmdPause");

    int activations = 0;
    void Form_Activate() override {
        ++activations;
        FormCaptionAndKludgeLFH(*this);
    }
};

// A bare window that tests fill with controls of their own.
class BareForm : public ui::QuovixForm {
public:
    explicit BareForm(const QString& name = QStringLiteral("frmBare")) : QuovixForm(name) {
        resize(600, 400);
    }
    using QuovixForm::add;
};

class PatternTest : public ::testing::Test {
protected:
    void SetUp() override { clearRecordedErrors(); }
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        hooks::resetAll();
        platform::reset();
        setExitRoutine({});
        setInformationWindow({});
        clearRecordedErrors();
    }

    // The errors a procedure reported.
    static std::vector<ErrorInfo> errorsOf(const std::string& procedure) {
        std::vector<ErrorInfo> found;
        for (const ErrorInfo& info : recordedErrors()) {
            if (info.procedure == procedure) found.push_back(info);
        }
        return found;
    }
};

}  // namespace quovix::test
