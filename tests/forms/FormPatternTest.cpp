/*
 * Drives the pattern-window routines on real Qt windows with fake platform services. The routines
 * covered are captions set on activation, button frames laid out from their buttons' tags, titles
 * and windows centred, on-top and translucency, colour and enabling over a whole window, counting
 * and hiding loaded windows, the loading step, and End and Information passed through installed
 * routes. Sizes are compared in twips at 15 to a pixel, because the screen rounds each size to
 * whole pixels. Faults are read back from the recorded error log, and tests that expect none check
 * that it is empty.
 */
#include <QFontMetrics>
#include <QTest>
#include <cmath>

#include "PatternTestForm.h"
#include "platform/FakeScreenInfo.h"
#include "platform/FakeServices.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

namespace quovix::test {
namespace {

using FormPatternTest = PatternTest;

// Every pattern caption starts with this prefix; the rest comes from the form's name.
const QString kQuovixCaptionPrefix = QString::fromUtf8("QUOVIX\u00AE ");

// Showing the window activates it, and the caption becomes the prefix plus the name after its
// first three characters, "frmFactory" giving "Factory", whatever caption was set before.
TEST_F(FormPatternTest, CaptionIsSetOnEveryActivation) {
    PatternForm form(QStringLiteral("frmFactory"));
    form.setCaption(QStringLiteral("something else"));
    form.Show();
    EXPECT_GE(form.activations, 1);
    EXPECT_EQ(form.Caption(), kQuovixCaptionPrefix + "Factory");

    form.setCaption(QStringLiteral("changed meanwhile"));
    // Calling the routine directly restores the caption even if it was changed since activation.
    FormCaptionAndKludgeLFH(form);
    EXPECT_EQ(form.Caption(), kQuovixCaptionPrefix + "Factory");
    // The repaint leaves a hidden Pause hidden and the others shown.
    EXPECT_FALSE(form.cmdPause.Visible());
    EXPECT_TRUE(form.cmdContinue.Visible());
    EXPECT_TRUE(form.cmdEnd.Visible());
    EXPECT_TRUE(recordedErrors().empty());
}

// A name too short to drop three characters from leaves the old caption and logs one error under
// the module libFormHandler.
TEST_F(FormPatternTest, CaptionNeedsANameOfThreeCharacters) {
    BareForm form(QStringLiteral("fr"));
    form.setCaption(QStringLiteral("kept"));
    FormCaptionAndKludgeLFH(form);
    EXPECT_EQ(form.Caption(), QStringLiteral("kept"));
    ASSERT_EQ(errorsOf("FormCaptionAndKludgeLFH").size(), 1u);
    EXPECT_EQ(errorsOf("FormCaptionAndKludgeLFH")[0].module, "libFormHandler");
}

// The frame of the worked example, 9495 by 975 twips, with buttons in slots 1
// to 3. The screen rounds sizes to whole pixels (15 twips), so the buttons take
// 2505 by 585: top (840 - 585) / 2 = 127.5 -> 128, + 107 = 235 -> pixel 16;
// lefts 353.5, 3485.5 and 6617.5 -> pixels 24, 232 and 441.
TEST_F(FormPatternTest, ButtonFrameLaysOutItsTagSlots) {
    BareForm form;
    auto& frame = form.add<ui::Frame>(&form, "FrameButtons");
    frame.Move(0, 4500, 9495, 975);
    std::vector<ui::CommandButton*> buttons;
    for (const char* tag : {"1", "2", "3"}) {
        buttons.push_back(&form.add<ui::CommandButton>(&frame, QStringLiteral("cmd%1").arg(tag)));
        buttons.back()->setTag(QString::fromLatin1(tag));
    }
    // The label inside the frame and the tagged button outside it are there to show that only
    // tagged command buttons within the frame are moved.
    auto& note = form.add<ui::Label>(&frame, "lblNote");
    note.Move(30, 30, 600, 200);
    auto& outside = form.add<ui::CommandButton>(&form, "cmdOutside");
    outside.setTag(QStringLiteral("2"));
    outside.Move(150, 150, 900, 300);

    FrameLayoutLFH(form, frame);

    const long expectedLefts[] = {24 * 15, 232 * 15, 441 * 15};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->Width(), 2505) << i;
        EXPECT_EQ(buttons[i]->Height(), 585) << i;
        EXPECT_EQ(buttons[i]->Top(), 16 * 15) << i;
        EXPECT_EQ(buttons[i]->Left(), expectedLefts[i]) << i;
    }
    // Other controls in the frame, and buttons outside it, keep their places.
    EXPECT_EQ(note.Left(), 30);
    EXPECT_EQ(note.Width(), 600);
    EXPECT_EQ(outside.Left(), 150);
    EXPECT_EQ(outside.Width(), 900);
    EXPECT_TRUE(recordedErrors().empty());
}

// The checks treat Continue, Information, Reset and End as neighbouring slots, with Pause in slot
// -1.
TEST_F(FormPatternTest, PauseInSlotMinusOneLiesLeftOfTheFrame) {
    PatternForm form;
    FrameLayoutLFH(form, form.FrameButtons);
    // Slots are a button width and a gap apart, give or take the pixel each left is rounded to.
    const long step = form.cmdInformation.Left() - form.cmdContinue.Left();
    // Each neighbour distance matches the first step within a pixel, since each left is rounded on
    // its own.
    EXPECT_NEAR(static_cast<double>(form.cmdReset.Left() - form.cmdInformation.Left()),
                static_cast<double>(step), 15.0);
    EXPECT_NEAR(static_cast<double>(form.cmdEnd.Left() - form.cmdReset.Left()), static_cast<double>(step),
                15.0);
    // Two button widths and two gaps left of slot 1, out of sight.
    EXPECT_NEAR(static_cast<double>(form.cmdPause.Left()),
                static_cast<double>(form.cmdContinue.Left() - 2 * step), 30.0);
    // Pause's right edge is at or left of 0, so it is out of sight beyond the frame.
    EXPECT_LE(form.cmdPause.Left() + form.cmdPause.Width(), 0);
    EXPECT_EQ(form.cmdPause.Width(), form.cmdContinue.Width());
}

// A frame with no buttons and a button tagged 0 are both left as they are with no error, so slot 0
// is not laid out.
TEST_F(FormPatternTest, FrameWithoutSlotsIsLeftAlone) {
    BareForm form;
    auto& empty = form.add<ui::Frame>(&form, "FrameEmpty");
    empty.Move(0, 0, 3000, 900);
    FrameLayoutLFH(form, empty);

    auto& zeroFrame = form.add<ui::Frame>(&form, "FrameZero");
    zeroFrame.Move(0, 1000, 3000, 900);
    auto& zero = form.add<ui::CommandButton>(&zeroFrame, "cmdZero");
    zero.setTag(QStringLiteral("0"));
    zero.Move(300, 300, 600, 300);
    FrameLayoutLFH(form, zeroFrame);

    EXPECT_EQ(zero.Left(), 300);
    EXPECT_EQ(zero.Width(), 600);
    EXPECT_TRUE(recordedErrors().empty());
}

// Buttons with no tag or a non-number tag keep their places. Each logs error 13 with source "111",
// and the numbered buttons still share equal widths in slot order.
TEST_F(FormPatternTest, ButtonWithoutANumberTagKeepsItsPlaceAndIsLogged) {
    BareForm form;
    auto& frame = form.add<ui::Frame>(&form, "FrameButtons");
    frame.Move(0, 0, 6000, 975);
    auto& first = form.add<ui::CommandButton>(&frame, "cmdFirst");
    first.setTag(QStringLiteral("1"));
    auto& untagged = form.add<ui::CommandButton>(&frame, "cmdUntagged");
    untagged.Move(150, 150, 450, 300);
    auto& wordy = form.add<ui::CommandButton>(&frame, "cmdWordy");
    wordy.setTag(QStringLiteral("abc"));
    wordy.Move(750, 150, 450, 300);
    auto& second = form.add<ui::CommandButton>(&frame, "cmdSecond");
    second.setTag(QStringLiteral("2"));

    FrameLayoutLFH(form, frame);

    EXPECT_EQ(untagged.Left(), 150);
    EXPECT_EQ(wordy.Left(), 750);
    EXPECT_GT(second.Left(), first.Left());
    EXPECT_EQ(first.Width(), second.Width());
    const std::vector<ErrorInfo> errors = errorsOf("FrameLayoutLFH");
    ASSERT_EQ(errors.size(), 2u);
    for (const ErrorInfo& error : errors) {
        EXPECT_EQ(error.number, 13);
        EXPECT_EQ(error.source, "111");  // logged; the program goes on
    }
}

TEST_F(FormPatternTest, TitleIsSizedToItsCaptionAndCentred) {
    BareForm form;
    // Width 400 pixels is 6000 twips at 15 per pixel.
    form.resize(400, 300);  // 6000 twips wide
    auto& title = form.add<ui::Label>(&form, "lblTitle");
    title.setFontName(QStringLiteral("Arial"));
    title.setFontSize(14.25);
    for (const QString& caption :
         {QStringLiteral("Factory"), QStringLiteral("A much longer title caption")}) {
        title.setCaption(caption);
        LabelCentreLFH(form, title);
        // The title's width is the caption's pixel advance in the label's font, times 15. Its left
        // is the centre rounded to whole pixels: a 100-pixel caption gives (6000 - 1500) / 2 / 15
        // = 150 pixels, or 2250 twips.
        const int pixels = QFontMetrics(title.widget()->font()).horizontalAdvance(caption);
        EXPECT_EQ(title.Width(), pixels * 15L) << caption.toStdString();
        const int expectedLeftPixel = static_cast<int>(std::lround((6000.0 - pixels * 15.0) / 2 / 15));
        EXPECT_EQ(title.Left(), expectedLeftPixel * 15L) << caption.toStdString();
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(FormPatternTest, LongCaptionGoesOnTwoLines) {
    BareForm form;
    auto& button = form.add<ui::CommandButton>(&form, "cmdSave");
    QString text = QStringLiteral("   Save  this   Method to    Disk  ");
    // The routine tidies the passed text in place and sets the two-line form of it as the caption.
    LongButtonCaptionSetLFH(button, text);
    EXPECT_EQ(text, QStringLiteral("Save this Method to Disk"));
    EXPECT_EQ(button.Caption(), QStringLiteral("Save this\r\nMethod to Disk"));

    QString blank = QStringLiteral("   ");
    LongButtonCaptionSetLFH(button, blank);
    EXPECT_EQ(button.Caption(), QStringLiteral("No Caption!"));
    EXPECT_TRUE(blank.isEmpty());
}

TEST_F(FormPatternTest, CentringOnTheScreen) {
    // On the fake 1920 by 1080 screen, a 400 by 300 window centres at (1920 - 400) / 2 = 760 and
    // (1080 - 300) / 2 = 390.
    platform::fakes().screen.screen = platform::PixelRect{0, 0, 1920, 1080};
    BareForm form;
    form.resize(400, 300);
    FormCentreAbsoluteLFH(form);
    EXPECT_EQ(form.pos(), QPoint(760, 390));

    BareForm maximised(QStringLiteral("frmMaximised"));
    maximised.move(10, 20);
    maximised.setWindowState(Qt::WindowMaximized);
    // Maximised and minimised windows keep their positions.
    FormCentreAbsoluteLFH(maximised);
    EXPECT_EQ(maximised.pos(), QPoint(10, 20));

    BareForm minimised(QStringLiteral("frmMinimised"));
    minimised.move(30, 40);
    minimised.setWindowState(Qt::WindowMinimized);
    FormCentreAbsoluteLFH(minimised);
    EXPECT_EQ(minimised.pos(), QPoint(30, 40));
}

TEST_F(FormPatternTest, CentringOverAnotherWindow) {
    BareForm reference(QStringLiteral("frmReference"));
    reference.move(100, 100);
    reference.resize(600, 400);
    BareForm moved(QStringLiteral("frmMoved"));
    moved.resize(200, 100);
    // Centred over the reference: 100 + (600 - 200) / 2 = 300 and 100 + (400 - 100) / 2 = 250.
    FormInCentreOfFormLFH(moved, reference);
    EXPECT_EQ(moved.pos(), QPoint(300, 250));

    // A larger window over a smaller one at the corner would stand off the screen: it stays on it,
    // its title bar too.
    BareForm big(QStringLiteral("frmBig"));
    big.resize(800, 600);
    reference.move(0, 0);
    // Centring 800 by 600 over 600 by 400 at the corner would give -100, -100, and that is held at
    // 0, 0.
    FormInCentreOfFormLFH(big, reference);
    EXPECT_EQ(big.pos(), QPoint(0, 0));
}

TEST_F(FormPatternTest, OnTopAndTranslucency) {
    BareForm form;
    // The on-top switch sets and clears Qt::WindowStaysOnTopHint.
    FormOnTopLFH(form, true);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    FormOnTopLFH(form, false);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);

    FormTranslucentLFH(form, 180);
    // Level 180 of 255 becomes a window opacity of 180 / 255.
    EXPECT_NEAR(form.windowOpacity(), 180 / 255.0, 0.01);
    EXPECT_TRUE(recordedErrors().empty());

    // Each out-of-range level sets level 200 instead and logs error 800 with source "114" and a
    // description naming the level given.
    for (int level : {256, -1}) {
        clearRecordedErrors();
        FormTranslucentLFH(form, level);
        EXPECT_NEAR(form.windowOpacity(), 200 / 255.0, 0.01);
        const std::vector<ErrorInfo> errors = errorsOf("FormTranslucentLFH");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].number, 800);
        EXPECT_EQ(errors[0].source, "114");
        EXPECT_EQ(errors[0].description, "Translucence is outside limits at " + std::to_string(level) +
                                             " so it has been set at 200");
    }
}

TEST_F(FormPatternTest, ColourAndEnabledOverTheWholeWindow) {
    PatternForm form;
    // A timer in the window shows the colour change skipping controls with no colour, whose
    // BackColor stays 0.
    auto& timer = *new ui::Timer(&form, "tmrTick");
    FormColourChangeLFH(form, 0x123456);
    EXPECT_EQ(form.BackColor(), 0x123456);
    EXPECT_EQ(form.cmdEnd.BackColor(), 0x123456);
    EXPECT_EQ(form.FrameButtons.BackColor(), 0x123456);
    EXPECT_EQ(timer.BackColor(), 0);  // a timer has no colour

    // FormDisableLFH flags every control, but the window itself stays enabled.
    FormDisableLFH(form, true);
    for (ui::Control* control : form.controls())
        EXPECT_FALSE(control->Enabled()) << control->Name().toStdString();
    EXPECT_TRUE(form.isEnabled());
    FormDisableLFH(form, false);
    for (ui::Control* control : form.controls())
        EXPECT_TRUE(control->Enabled()) << control->Name().toStdString();
}

// Only shown windows count as loaded, and FormCopiesLoadedLFH matches names regardless of case, so
// "FRMMESSAGE" finds frmMessage.
TEST_F(FormPatternTest, LoadedWindowsAreCountedHiddenAndShown) {
    PatternForm first(QStringLiteral("frmMessage"));
    PatternForm second(QStringLiteral("frmFactory"));
    PatternForm notLoaded(QStringLiteral("frmStores"));
    first.Show();
    second.Show();
    EXPECT_EQ(FormsLoadedLFH(), 2);
    EXPECT_EQ(FormCopiesLoadedLFH(QStringLiteral("FRMMESSAGE")), 1);
    EXPECT_EQ(FormCopiesLoadedLFH(QStringLiteral("frmStores")), 0);
    EXPECT_FALSE(notLoaded.isLoaded());

    // Hiding and showing all loaded windows never touches notLoaded, which stays hidden.
    FormsHideAllLoadedLFH(true);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    FormsHideAllLoadedLFH(false);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(notLoaded.isVisible());
}

TEST_F(FormPatternTest, LoadingStepCentresTheTitleAndLaysOutTheButtons) {
    PatternForm form;
    form.setKeyPreview(false);
    // The loading step turns key preview on, centres the title and lays out FrameButtons, giving
    // Continue the 16-pixel top worked out above.
    patternFormLoad(form);
    EXPECT_TRUE(form.KeyPreview());
    EXPECT_NEAR(static_cast<double>(form.lblTitle.Left()),
                (static_cast<double>(form.Width()) - static_cast<double>(form.lblTitle.Width())) / 2, 15.0);
    EXPECT_EQ(form.cmdContinue.Top(), 16 * 15);
    EXPECT_LT(form.cmdContinue.Left(), form.cmdEnd.Left());
}

TEST_F(FormPatternTest, EndAndInformationGoThroughTheirInstalledRoutes) {
    PatternForm form;
    form.Show();
    patternEndClick();  // nothing installed yet: nothing happens

    std::vector<std::pair<ui::QuovixForm*, bool>> exits;
    // Once an exit routine is installed, End calls it with no window and restart false.
    setExitRoutine([&exits](ui::QuovixForm* window, bool restart) { exits.emplace_back(window, restart); });
    patternEndClick();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].first, nullptr);
    EXPECT_FALSE(exits[0].second);

    patternInformationClick(form);  // no Information window yet: nothing happens
    EXPECT_TRUE(form.isVisible());

    // Information needs an installed window source. The source's window then records the caller in
    // frmCalledByFP, the caller is hidden and the Information window is shown.
    PatternForm information(QStringLiteral("frmInformation"));
    setInformationWindow([&information]() -> ui::QuovixForm* { return &information; });
    patternInformationClick(form);
    EXPECT_EQ(information.frmCalledByFP, &form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(information.isVisible());
}

}  // namespace
}  // namespace quovix::test
