#pragma once
// The windows ask for Arial and Courier New (and the old default MS Sans
// Serif, and Tahoma for a dialog). Liberation Sans and Liberation Mono have
// the same metrics as the first two, so twip layouts keep fitting: fully
// hinted, as the windows were measured, each character takes whole pixels;
// left to fractional widths a caption grows by a pixel every few letters and
// no longer fits the control its twips were drawn for.

#include <QFont>
#include <QSize>
#include <QString>

namespace quovix::ui {

// Maps the program's font names to the metric-compatible ones; safe to call
// more than once.
void installFontSubstitutions();

// A font as the windows describe one: face name, size in points, weight.
QFont windowFont(const QString& name, double points, bool bold = false);

// The pixels a text takes as a window draws it in that font: the widest of
// its lines, and its lines' height; with a wrap width, its words wrapped at
// that many pixels as a word-wrapping label wraps them. Sizes fitted to
// captions use it, so that nothing they size cuts a caption short.
QSize textPixelSize(const QFont& font, const QString& text, int wrapWidth = 0);

// The fixed-pitch face the windows use where columns of text must line up.
QFont fixedPitchFont(double points);

}  // namespace quovix::ui
