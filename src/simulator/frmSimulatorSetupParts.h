#pragma once
// What the Simulator Setup window's rooms share (frmSimulatorSetup.cpp,
// frmSimulatorSetupBuild.cpp, frmSimulatorSetupSets.cpp,
// frmSimulatorSetupGrid.cpp): the window's name in error reports, the kinds of
// control the frame helpers mark, the placeholders its boxes show before a
// choice, and the small conversions between its lists and the criteria
// rules. The window's own; no other part includes it.

#include <QString>
#include <string>
#include <vector>

#include "platform/QtUserText.h"
#include "ui/Controls.h"

namespace quovix {

inline constexpr const char* kSetupForm = "frmSimulatorSetup";
inline constexpr int kSetupKindOption = 1;
inline constexpr int kSetupKindCombo = 4;
// The widest number a Value, Award or points box takes.
inline constexpr double kSetupNumberLimit = 1.7976931348623E+308;

inline const QString kSetupTrialPrompt = QStringLiteral("Trial");
inline const QString kSetupStepsPrompt = QStringLiteral("Steps");
inline const QString kSetupValuePrompt = QStringLiteral("Value");
inline const QString kSetupObjectPrompt = QStringLiteral("Object");
inline const QString kSetupPropertyPrompt = QStringLiteral("Property");
inline const QString kSetupRelationshipPrompt = QStringLiteral("Relationship");
inline const QString kSetupAndOrPrompt = QStringLiteral("And/Or");

inline QString setupText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

// A list's choice as the criteria rules number it: 0 for none, else its row from 1.
inline int setupListNumber(const ui::ComboBox& box) {
    return box.ListIndex() + 1;
}

// The placeholder of a grid combo box, by its array.
inline QString setupGridPlaceholder(const QString& name) {
    if (name.startsWith(QLatin1String("cmbObject"))) return kSetupObjectPrompt;
    if (name.startsWith(QLatin1String("cmbProperty"))) return kSetupPropertyPrompt;
    if (name == QLatin1String("cmbRelationship")) return kSetupRelationshipPrompt;
    return kSetupAndOrPrompt;
}

inline void fillSetupList(ui::ComboBox& box, const QString& placeholder,
                          const std::vector<std::string>& items) {
    box.Clear();
    box.setText(placeholder);
    for (const std::string& item : items) box.AddItem(setupText(item));
}

}  // namespace quovix
