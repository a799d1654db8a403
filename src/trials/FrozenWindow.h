#pragma once
// A window frozen for the span of some work that lets events run (reading a
// trial file, generating trials): every control but End disabled, and put
// back as it was however the work ends.

#include "forms/libFormHandler.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrozenWindow {
public:
    // banner: the title turns into the green "Reading Disk please wait ...".
    FrozenWindow(ui::QuovixForm& form, FormSnapshot& snapshot, bool banner)
        : form_(form), snapshot_(snapshot), banner_(banner) {
        FormDisableRestoreToLastLFH(form_, true, snapshot_, banner_);
    }
    ~FrozenWindow() { FormDisableRestoreToLastLFH(form_, false, snapshot_, banner_); }
    FrozenWindow(const FrozenWindow&) = delete;
    FrozenWindow& operator=(const FrozenWindow&) = delete;

private:
    ui::QuovixForm& form_;
    FormSnapshot& snapshot_;
    bool banner_;
};

}  // namespace quovix
