/*
 * Replays script records on the loaded windows by driving their controls, and hooks the recorder
 * into window navigation. ScriptPlayerPQC and ScriptRecordsPlayPQC build a ScriptPlayWindow and
 * pass a snapshot of records to scriptRecordsPlay. For each record, that loop visits every loaded
 * window of the record's name, pauses with user input held, and lets scriptRecordPlay hand the
 * record to the first matching control. scriptControlPlay sets that control by its type; a combo
 * record is checked first by comboRecordConsistent, which can stop the whole play. An error raised
 * by a value check ends the play in the public entry's catch block.
 */
#include "copies/ScriptPlayer.h"

#include <QPointer>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "copies/prjQuovixCopies.h"
#include "engine/CopyTable.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

namespace {

constexpr const char* kScriptPlayerModule = "prjQuovixCopies";
// Pause before each record is played, so that the window can settle; user input is held for its
// whole length.
constexpr long kScriptPlayerPauseMs = 50;

// Played and Stop end the search for a control; NothingMatched lets the search try the next
// control of the window.
enum class ScriptPlayStep { Played, NothingMatched, Stop };

// A control of an array must carry the record's index; a single one takes any.
bool scriptControlMatches(ui::QuovixForm& form, ui::Control& control, const ScriptRecord& record,
                          const QString& controlName) {
    if (control.Name() != controlName || !control.Enabled() || !control.Visible()) return false;
    // A command button matches by its name alone, even when it belongs to an array.
    if (dynamic_cast<ui::CommandButton*>(&control)) return true;
    // Array controls need the record's index; a control that is not in an array matches whatever
    // index the record holds.
    return !ControlIsArrayLFH(form, control) || control.Index() == record.lngIndex;
}

// lineShown: the line of the script that an advice names for the record.
bool comboRecordConsistent(ui::ComboBox& comboBox, const ScriptRecord& record, std::int32_t lineShown);

ScriptPlayStep scriptControlPlay(ui::QuovixForm& form, ui::Control& control, const ScriptRecord& record,
                                 std::int32_t lineShown) {
    if (auto* option = dynamic_cast<ui::OptionButton*>(&control)) {
        // An option button is only ever switched on; the record's value is not read for it.
        option->setValue(true);
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) {
        // scriptCheckValue accepts only 0, 1 or 2 and raises 380 otherwise, which ends the play.
        check->setValue(scriptCheckValue(record.strValue));
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) {
        // The row is checked before the list index is set; Stop here ends the whole play, not just
        // this record.
        if (!comboRecordConsistent(*combo, record, lineShown)) return ScriptPlayStep::Stop;
        // scriptComboRow raises 13 for a value that is not a number and 380 for a row outside 0 to
        // ListCount-1.
        combo->setListIndex(scriptComboRow(record.strValue, combo->ListCount()));
    } else if (auto* box = dynamic_cast<ui::TextBox*>(&control)) {
        box->setText(QString::fromStdString(record.strValue));
    } else if (dynamic_cast<ui::CommandButton*>(&control)) {
        const std::string operation = scriptButtonOperation(trimSpaces(record.strControlName));
        // Only cmdContinue and cmd1 to cmd3 give an operation; any other button still counts as
        // Played, so no later control is tried.
        if (!operation.empty()) form.invokeByName(QString::fromStdString(operation));
    } else {
        return ScriptPlayStep::NothingMatched;
    }
    return ScriptPlayStep::Played;
}

// Plays one record on one window: the first matching control takes it. A
// record under the window's own name is a reset the user made on it.
ScriptPlayStep scriptRecordPlay(ui::QuovixForm& form, const ScriptRecord& record, std::int32_t lineShown) {
    const QString controlName = QString::fromStdString(trimSpaces(record.strControlName));
    // The navigation hook records a reset with the window's own name as the control name; this is
    // where such a record is recognised.
    if (controlName == form.Name()) {
        form.replayReset();
        return ScriptPlayStep::Played;
    }
    // A copy of the list, because a handler run by the played control may add or remove controls.
    const std::vector<ui::Control*> controls = form.controls();
    for (ui::Control* control : controls) {
        if (!scriptControlMatches(form, *control, record, controlName)) continue;
        const ScriptPlayStep step = scriptControlPlay(form, *control, record, lineShown);
        // The first control that takes the record settles it; later controls of the same name are
        // not touched.
        if (step != ScriptPlayStep::NothingMatched) return step;
    }
    return ScriptPlayStep::NothingMatched;
}

bool scriptWindowTakesPart(const ui::QuovixForm& form, const std::string& formName) {
    return form.Name().toStdString() == formName && form.isVisible() && form.isEnabled();
}

void scriptResetButtonEnable(ui::QuovixForm& form) {
    // An index of -1 asks only whether the control exists; the button is enabled only when it
    // does.
    if (!ControlExistsLFH(form, QStringLiteral("cmdReset"), -1)) return;
    if (ui::Control* reset = form.control(QStringLiteral("cmdReset"))) reset->setEnabled(true);
}

// Plays the records from `first` on that the play window lets through; an element is a record's position,
// and fileLines (scriptRecordFileLines) give the line of the file each was read from.
void scriptRecordsPlay(const std::vector<ScriptRecord>& records, const std::vector<std::int32_t>& fileLines,
                       std::size_t first, ScriptPlayWindow& playWindow, bool endMessage) {
    // QPointer so that a window closed during the play is not touched when the reset button is
    // enabled at the end.
    QPointer<ui::QuovixForm> examinedLast;
    for (std::size_t i = first; i < records.size(); ++i) {
        const ScriptRecord& record = records[i];
        const std::string windowName = trimSpaces(record.strFormName);
        const std::string controlName = trimSpaces(record.strControlName);
        const std::int32_t lineShown = scriptRecordLineShown(fileLines, static_cast<std::int32_t>(i));
        // The end message appears only for a full play and only when fewer than two copies run.
        if (controlName == "EnderLUVB" && endMessage && engine::CopiesRunning() < 2)
            hooks::message(scriptEndMessageText());
        if (!isScriptWindowAllowed(windowName)) {
            hooks::advice(AdviceRequest{"Continue", "Print", "", scriptWindowRefusedAdviceText(windowName),
                                        113, "TVNTVB"});
            // The rest of the script is dropped, and the reset button is not enabled.
            return;
        }
        std::vector<QPointer<ui::QuovixForm>> forms;
        // QPointers taken before any record is played: a handler may close a window while this
        // loop is still running.
        for (ui::QuovixForm* form : ui::QuovixForm::loadedForms()) forms.emplace_back(form);
        for (const QPointer<ui::QuovixForm>& form : forms) {
            if (!form || !form->isLoaded()) continue;
            // This is the last loaded window looked at, which need not be the one the record was
            // played on.
            examinedLast = form;
            if (!scriptWindowTakesPart(*form, windowName)) continue;
            if (!playWindow.plays(record, windowName, controlName)) continue;
            {
                // A click of the user's between two of the script's would lead the windows off its path.
                const hooks::UserInputHold held;
                TimeDelayLT(kScriptPlayerPauseMs);
            }
            // The QPointer turns null if the window was destroyed during the pause.
            if (!form) continue;
            if (scriptRecordPlay(*form, record, lineShown) == ScriptPlayStep::Stop) return;
        }
    }
    // Reached only when the play was neither refused nor stopped.
    if (examinedLast) scriptResetButtonEnable(*examinedLast);
}

bool comboRecordConsistent(ui::ComboBox& comboBox, const ScriptRecord& record, std::int32_t lineShown) {
    std::vector<std::string> rows;
    for (int r = 0; r < comboBox.ListCount(); ++r) rows.push_back(comboBox.List(r).toStdString());
    const ComboConsistency consistency = comboScriptConsistency(record, rows);
    if (consistency.consistent) return true;
    // With two or more copies running, nobody answers the advice, so the mismatch is logged as
    // error 800 and the play ends.
    if (engine::CopiesRunning() >= 2) {
        reportError(ErrorInfo{800,
                              "Script " + strScriptNameGP + " line " + std::to_string(lineShown) +
                                  ": the combo box entry \"" + record.strText + "\" is not in row " +
                                  record.strValue + "; the play stops",
                              "ComboScriptConsistencyReportPQC", false, kScriptPlayerModule, "114", 0});
        return false;
    }
    hooks::advice(AdviceRequest{"Continue", "Print", "",
                                comboMismatchAdviceText(lineShown, record, consistency.foundRow), 114,
                                "LRDSEN"});
    // With one copy the advice is shown and the play goes on with the recorded row, which
    // scriptComboRow may still refuse.
    return true;
}

}  // namespace

std::string scriptListIndex(const ui::ComboBox& box) {
    // ListIndex counts from 0; -1 when nothing is chosen gives "-1".
    return std::to_string(box.ListIndex());
}

void ScriptRecorderPQC(ui::QuovixForm& window, const std::string& controlName, std::int32_t index,
                       const std::string& value, const std::string& text) {
    if (blnTimeTravellerGP) return;
    // Hands the window's name on to the recorder that works by name.
    ScriptRecorderPQC(window.Name().toStdString(), controlName, index, value, text);
}

void ScriptPlayerPQC(bool partial, const std::string& formName, const std::string& startControl,
                     const std::string& endControl, std::int32_t startIndex) {
    try {
        ScriptPlayWindow playWindow(partial, formName, startControl, endControl, startIndex);
        // A handler may read another script; the play keeps to the one it began with.
        const std::vector<ScriptRecord> records = ScriptRecordsGP;
        // Starts at element 1 because the reader puts an empty record at element 0; the
        // end-of-script message goes only with a full play.
        scriptRecordsPlay(records, scriptRecordFileLines(), 1, playWindow, !partial);
    } catch (...) {
        reportCurrentException("ScriptPlayerPQC", kScriptPlayerModule);
    }
}

void ScriptRecordsPlayPQC(const std::vector<ScriptRecord>& records) {
    try {
        ScriptPlayWindow playWindow(false, "", "", "", -1);
        // No file lines, so an advice names the record's own position; every record is played,
        // from element 0.
        scriptRecordsPlay(records, {}, 0, playWindow, false);
    } catch (...) {
        reportCurrentException("ScriptRecordsPlayPQC", kScriptPlayerModule);
    }
}

bool ComboScriptConsistencyReportPQC(ui::ComboBox& comboBox, std::int32_t element) {
    try {
        // Element 0 and positions beyond the list have no record to check, so they pass.
        if (element < 1 || static_cast<std::size_t>(element) >= ScriptRecordsGP.size()) return true;
        const ScriptRecord record = ScriptRecordsGP[static_cast<std::size_t>(element)];
        return comboRecordConsistent(comboBox, record,
                                     scriptRecordLineShown(scriptRecordFileLines(), element));
    } catch (...) {
        reportCurrentException("ComboScriptConsistencyReportPQC", kScriptPlayerModule);
        // An exception counts as a mismatch, so the caller stops.
        return false;
    }
}

void ScriptFileReplay(const std::string& scriptFileName) {
    try {
        // Set before reading, so that the advices shown while reading and playing name this file.
        strScriptNameGP = scriptFileName;
        // The reader returns false when the file is missing or a line is refused; nothing is
        // played then.
        if (ScriptReadFromDiskPQC(scriptFileName)) ScriptPlayerPQC(false, "", "", "", -1);
    } catch (...) {
        reportCurrentException("ScriptFileReplay", kScriptPlayerModule);
    }
}

void installScriptPlayer() {
    NavigationHooks navigation;
    // Only a window that a script may drive: a reset of another would stop the play at its record.
    navigation.recordReset = [](ui::QuovixForm& form) {
        const std::string name = form.Name().toStdString();
        // The record uses the window's name as its control name, with index 0 and value "0", which
        // scriptRecordPlay replays as replayReset.
        if (isScriptWindowAllowed(name)) ScriptRecorderPQC(form, name, 0, "0", "");
    };
    installNavigationHooks(navigation);
}

}  // namespace quovix
