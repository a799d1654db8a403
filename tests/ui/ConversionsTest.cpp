/*
 * Tests the pure conversions the controls rely on: colour numbers to QColor and back with red in
 * the low byte, the top bit marking a system colour taken from the application palette, 15 twips
 * to a pixel rounded to the nearest pixel, font substitution with full hinting for whole-pixel
 * text widths, and Qt keys and modifiers to virtual key codes and shift masks.
 */
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>

#include "support/QtTestSupport.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/KeyCodes.h"
#include "ui/Twips.h"

namespace quovix::test {
namespace {

TEST(Conversions, ColourNumbersHaveRedInTheLowestByte) {
    struct Case {
        long value;
        QColor colour;
    };
    // For example, 0xFF7444 splits into 0x44 (68) red, 0x74 (116) green and 0xFF (255) blue.
    for (const Case& c : {Case{0x0000FF, QColor(255, 0, 0)}, Case{0x10EE00, QColor(0, 238, 16)},
                          Case{0x119400, QColor(0, 148, 17)}, Case{0xFF7444, QColor(68, 116, 255)},
                          Case{0xFFFFFF, QColor(255, 255, 255)}, Case{0, QColor(0, 0, 0)}}) {
        EXPECT_EQ(ui::colourFromValue(c.value), c.colour) << std::hex << c.value;
        // Each plain colour converts back to the same number.
        EXPECT_EQ(ui::valueFromColour(c.colour), c.value) << std::hex << c.value;
    }
}

TEST(Conversions, TopBitNamesASystemColour) {
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(ui::colourFromValue(ui::vbButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(ui::colourFromValue(ui::vbWindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(ui::colourFromValue(ui::vbButtonText), palette.color(QPalette::ButtonText));
    // As a signed 32-bit value this is 0x8000000F, the same system colour as vbButtonFace.
    EXPECT_EQ(ui::colourFromValue(-2147483633), palette.color(QPalette::Button));
    EXPECT_TRUE(ui::isSystemColour(-2147483633));
    EXPECT_FALSE(ui::isSystemColour(0xFFFFFF));
}

TEST(Conversions, FifteenTwipsToAPixel) {
    // Rounds to the nearest pixel: 7/15 is 0.47 and gives 0, 8/15 is 0.53 and gives 1, 353.5 gives
    // 24, and -30 gives -2.
    const std::pair<double, int> cases[] = {{0, 0}, {15, 1},     {1500, 100}, {7, 0},
                                            {8, 1}, {353.5, 24}, {-30, -2}};
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(ui::pixelsFromTwips(twips), pixels) << twips;
    // 167 pixels times 15 is 2505 twips.
    EXPECT_EQ(ui::twipsFromPixels(167), 2505);
}

TEST(Conversions, ProgramFontsMapToMetricCompatibleOnes) {
    ui::installFontSubstitutions();
    EXPECT_EQ(QFontInfo(ui::windowFont("Arial", 8.25)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(ui::windowFont("Courier New", 10)).family(), "Liberation Mono");
    // 8.25 points is 11 pixels at 96 dots per inch.
    EXPECT_EQ(QFontInfo(ui::windowFont("Arial", 8.25)).pixelSize(), 11);
    EXPECT_TRUE(ui::windowFont("Arial", 14.25, true).bold());
}

// Fully hinted, every character takes whole pixels as the windows were measured in: "1 RedBall" is
// 46 pixels at 8.25 points, the width its list was drawn for, where fractional widths make it 48.
TEST(Conversions, WindowFontsMeasureInWholePixelsAsTheWindowsWereDrawn) {
    ui::installFontSubstitutions();
    const QFont font = ui::windowFont("Arial", 8.25);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
    EXPECT_EQ(ui::textPixelSize(font, QStringLiteral("1 RedBall")).width(), 46);
    const QSize oneLine = ui::textPixelSize(font, QStringLiteral("Points per Step"));
    // Wrapping at half the one-line width must give at least two lines, none wider than that
    // limit.
    const QSize wrapped = ui::textPixelSize(font, QStringLiteral("Points per Step"), oneLine.width() / 2);
    EXPECT_GE(wrapped.height(), 2 * oneLine.height());
    EXPECT_LE(wrapped.width(), oneLine.width() / 2);
}

TEST(Conversions, KeyCodesAreTheWindowsVirtualKeys) {
    // Return and Enter both map to 13, and a key with no virtual key, such as Key_Eacute, maps to
    // 0.
    const std::pair<int, int> cases[] = {{Qt::Key_Escape, 27}, {Qt::Key_F1, 112},   {Qt::Key_F9, 120},
                                         {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_A, 65},
                                         {Qt::Key_7, 55},      {Qt::Key_Down, 40},  {Qt::Key_Delete, 46},
                                         {Qt::Key_Eacute, 0}};
    for (const auto& [qtKey, code] : cases) EXPECT_EQ(ui::keyCodeFromQtKey(qtKey), code) << qtKey;
    EXPECT_EQ(ui::shiftStateFromModifiers(Qt::ShiftModifier | Qt::AltModifier),
              ui::vbShiftMask | ui::vbAltMask);
    // The keypad modifier adds no shift bits.
    EXPECT_EQ(ui::shiftStateFromModifiers(Qt::KeypadModifier), 0);
}

}  // namespace
}  // namespace quovix::test
