#pragma once
// MarkData1: marks the Radius line of one object in a listing of objects and
// their properties, showing its progress every 100th line, then says "done".

#include "devtools/MarkDataWindow.h"

namespace quovix {

class FrmMarkData1 : public MarkDataWindow {
public:
    FrmMarkData1();

protected:
    std::vector<std::string> markedLines(const std::vector<std::string>& lines) override;
    void markingDone() override;
};

inline FrmMarkData1& frmMarkData1() {
    return ui::formInstance<FrmMarkData1>();
}

}  // namespace quovix
