#pragma once
// A list row chosen as the user chooses it, by the end of its text.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "ui/Controls.h"

namespace quovix::test {

inline void chooseRowEndingWith(ui::ComboBox& box, const QString& end) {
    for (int row = 0; row < box.ListCount(); ++row) {
        if (box.List(row).endsWith(end)) {
            box.setListIndex(row);
            return;
        }
    }
    ADD_FAILURE() << end.toStdString() << " is not listed";
}

inline std::vector<std::string> listedRows(const ui::ComboBox& box) {
    std::vector<std::string> rows;
    for (int row = 0; row < box.ListCount(); ++row) rows.push_back(box.List(row).toStdString());
    return rows;
}

}  // namespace quovix::test
