#pragma once
// MarkData2: marks the Method entries of a listing of an environment and its
// objects, and writes the copy as new.inc and new.html.

#include "devtools/MarkDataWindow.h"

namespace quovix {

class FrmMarkData2 : public MarkDataWindow {
public:
    FrmMarkData2();

protected:
    std::vector<std::string> markedLines(const std::vector<std::string>& lines) override;
    std::vector<std::string> outputNames() const override { return {"new.inc", "new.html"}; }
};

inline FrmMarkData2& frmMarkData2() {
    return ui::formInstance<FrmMarkData2>();
}

}  // namespace quovix
