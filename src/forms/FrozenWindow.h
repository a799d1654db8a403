#pragma once
// A window frozen for the span of some work that lets events run (reading a
// trial file, generating trials): every control but End disabled, the user's
// clicks and keys kept from every window of the program but that End (and the
// boxes that wait for an answer), and all put back as it was however the work
// ends.

#include "forms/libFormHandler.h"
#include "ui/Control.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrozenWindow {
public:
    // banner: the title turns into the green "Reading Disk please wait ...".
    FrozenWindow(ui::QuovixForm& form, FormSnapshot& snapshot, bool banner)
        : form_(form), snapshot_(snapshot), banner_(banner), held_(endOf(form)) {
        FormDisableRestoreToLastLFH(form_, true, snapshot_, banner_);
    }
    ~FrozenWindow() { FormDisableRestoreToLastLFH(form_, false, snapshot_, banner_); }
    FrozenWindow(const FrozenWindow&) = delete;
    FrozenWindow& operator=(const FrozenWindow&) = delete;

private:
    static QWidget* endOf(ui::QuovixForm& form) {
        ui::Control* end = form.control(QStringLiteral("cmdEnd"));
        return end ? end->widget() : nullptr;
    }

    ui::QuovixForm& form_;
    FormSnapshot& snapshot_;
    bool banner_;
    const ui::UserInputHeld held_;
};

}  // namespace quovix
