/*
 * Adapts the program's windows to ExitRoutineWindows for the exit steps in libUtilitiesVB: each
 * entry point wraps its calling window, or none, in an adapter on the stack and passes it on, and
 * installErrorAndExitRoutines wires the error logger, the stopping routine and this exit routine.
 */
#include "startup/ExitRoutine.h"

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "services/libUtilitiesVB.h"
#include "shell/frmOffice.h"
#include "startup/frmAdvice.h"
#include "ui/QuovixForm.h"

namespace quovix {

namespace {

constexpr int kExitRoutineExpertLevel = 2;

// The exit routine's view of the real windows.
class ExitRoutineOnWindows : public ExitRoutineWindows {
public:
    explicit ExitRoutineOnWindows(ui::QuovixForm* caller) : caller_(caller) {}

    // Level 2 is Expert; when no level is chosen (-1) this counts as not expert.
    bool expertLevel() override { return adviceLevelChosen() == kExitRoutineExpertLevel; }

    void releaseCallerFromTop() override {
        if (caller_ && caller_->Name() == QStringLiteral("frmQuovix")) FormOnTopLFH(*caller_, false);
    }

    void saveOfficeSettings() override { frmOffice().SaveOfficeSettings(true); }

private:
    ui::QuovixForm* caller_;
};

}  // namespace

void EnderLUVB(ui::QuovixForm* window, bool restart) {
    ExitRoutineOnWindows windows(window);
    EnderLUVB(windows, restart);
}

void ProgramEndWithoutQuestion() {
    ExitRoutineOnWindows windows(nullptr);
    EnderWithoutQuestionLUVB(windows);
}

void installErrorAndExitRoutines() {
    installErrorLogger();
    installStoppingRoutine();
    // A lambda is needed because EnderLUVB is overloaded, so its name alone names no single
    // function.
    setExitRoutine([](ui::QuovixForm* window, bool restart) { EnderLUVB(window, restart); });
}

}  // namespace quovix
