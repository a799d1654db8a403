/*
 * Defines a test window built on ui::QuovixForm, with one control of each kind, plus the UiTest
 * fixture that the UI tests derive from. Controls are created in member order through add<>, and
 * the constructor then wires their handlers, so these handlers exist once construction is done.
 * Handlers append readable strings to calls, key events go into keys, and the public fields
 * swallowKeyCode and refuseUnload let a test steer Form_KeyDown and Form_Unload. UiTest's TearDown
 * unloads all windows, clears the modal script and resets hooks after every test.
 */
#pragma once
// A small window with one control of each kind, recording what its handlers see.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <functional>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "support/QtTestSupport.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"

namespace quovix::test {

class TestForm : public ui::QuovixForm {
public:
    explicit TestForm(const QString& name = QStringLiteral("frmTest")) : QuovixForm(name) {
        // Runs after all members are built, so Frame1 and optMain already exist; this adds option
        // buttons indexed 0 to 2 inside Frame1.
        for (int i = 0; i < 3; ++i) optMain.add(new ui::OptionButton(&Frame1, "optMain", i));
        optMain.onClick([this](int Index) { optMain_Click(Index); });
        cmbList.onClick = [this] { log("cmbList_Click " + std::to_string(cmbList.ListIndex())); };
        chkBox.onClick = [this] { log("chkBox_Click " + std::to_string(chkBox.Value())); };
        txtEntry.onChange = [this] { log("txtEntry_Change " + txtEntry.Text().toStdString()); };
        cmdContinue.setTag(QStringLiteral("1"));
        cmdContinue.onClick = [this] { cmdContinue_Click(); };
    }

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Frame& Frame1 = add<ui::Frame>(this, "Frame1");
    ui::ComboBox& cmbList = add<ui::ComboBox>(this, "cmbList");
    ui::CheckBox& chkBox = add<ui::CheckBox>(this, "chkBox");
    ui::TextBox& txtEntry = add<ui::TextBox>(this, "txtEntry");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::Timer& tmrTick = add<ui::Timer>(this, "tmrTick");
    ui::ControlArray<ui::OptionButton> optMain;

    std::vector<std::string> calls;
    std::vector<std::pair<int, int>> keys;
    int swallowKeyCode = -1;
    bool refuseUnload = false;
    int activations = 0;

    void cmdContinue_Click() override { log("cmdContinue_Click"); }

    void Form_KeyDown(int& KeyCode, int Shift) override {
        keys.emplace_back(KeyCode, Shift);
        // Setting KeyCode to 0 through the reference is how the handler tells the form to drop
        // that key.
        if (KeyCode == swallowKeyCode) KeyCode = 0;
    }

    void log(const std::string& call) { calls.push_back(call); }

    void Form_Load() override { log("Form_Load"); }
    void Form_Activate() override { ++activations; }
    void Form_Unload(bool& cancel) override {
        log("Form_Unload");
        // The window stays loaded exactly when refuseUnload is true.
        cancel = refuseUnload;
    }

private:
    // Records which options are selected while the handler runs.
    void optMain_Click(int Index) {
        std::string selected;
        // Lists the indices of the options that are on at the moment the handler runs, e.g.
        // "optMain_Click 2 selected 2" when button 2 is clicked.
        for (ui::OptionButton* option : optMain.members()) {
            if (option->Value()) selected += std::to_string(option->Index());
        }
        log("optMain_Click " + std::to_string(Index) + " selected " + selected);
    }
};

// The number of the error the action raises; 0 when it raises none.
inline long raisedNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const RaisedError& e) {
        return e.number();
    }
    return 0;
}

// Every test leaves no window loaded, no modal answers and no hooks behind.
class UiTest : public ::testing::Test {
protected:
    void TearDown() override {
        ui::QuovixForm::unloadAll();
        ui::clearModalScript();
        hooks::resetAll();
    }
};

}  // namespace quovix::test
