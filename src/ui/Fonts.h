#pragma once
// The windows ask for Arial and Courier New (and the old default MS Sans
// Serif, and Tahoma for a dialog). Liberation Sans and Liberation Mono have
// the same metrics as the first two, so twip layouts keep fitting.

#include <QFont>
#include <QString>

namespace quovix::ui {

// Maps the program's font names to the metric-compatible ones; safe to call
// more than once.
void installFontSubstitutions();

// A font as the windows describe one: face name, size in points, weight.
QFont windowFont(const QString& name, double points, bool bold = false);

// The fixed-pitch face the windows use where columns of text must line up.
QFont fixedPitchFont(double points);

}  // namespace quovix::ui
