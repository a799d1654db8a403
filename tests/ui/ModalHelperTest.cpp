#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "TestForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {
namespace {

using ModalHelperTest = UiTest;

TEST_F(ModalHelperTest, ScriptedAnswersAreUsedInOrderAndRecorded) {
    ui::queueModalAnswer(vbNo);
    ui::queueModalAnswer(vbYes);
    EXPECT_EQ(ui::pendingModalAnswers(), 2u);
    EXPECT_EQ(ui::messageBox("Delete it?", ui::vbYesNo, "Library"), vbNo);
    EXPECT_EQ(ui::messageBox("Really?", ui::vbYesNoCancel), vbYes);
    ASSERT_EQ(ui::modalTranscript().size(), 2u);
    const ui::ModalRecord& first = ui::modalTranscript()[0];
    EXPECT_EQ(first.window, "MsgBox");
    EXPECT_EQ(first.title, "Library");
    EXPECT_EQ(first.text, "Delete it?");
    EXPECT_TRUE(first.scripted);
    EXPECT_EQ(ui::modalTranscript()[1].title, QString::fromUtf8("QUOVIX\u00AE"));
}

TEST_F(ModalHelperTest, UnansweredMessageBoxesGiveTheEscapeAnswerWithoutWaiting) {
    struct Case {
        ui::MsgBoxButtons buttons;
        int answer;
    };
    for (const Case& c : {Case{ui::vbOKOnly, ui::vbOK}, Case{ui::vbOKCancel, vbCancel},
                          Case{ui::vbYesNoCancel, vbCancel}, Case{ui::vbYesNo, vbNo}}) {
        EXPECT_EQ(ui::messageBox("Sure?", c.buttons), c.answer);
        EXPECT_FALSE(ui::modalTranscript().back().scripted);
        EXPECT_EQ(ui::modalTranscript().back().answer, c.answer);
    }
}

TEST_F(ModalHelperTest, AnActionWorksAModalWindowWhileItShows) {
    TestForm form;
    ui::queueModalAction([](QWidget& window) {
        auto& shown = static_cast<TestForm&>(window);
        EXPECT_TRUE(shown.isVisible());
        shown.cmdContinue.setValue(true);
        return 7;
    });
    EXPECT_EQ(form.ShowModal(), 7);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Form_Load", "cmdContinue_Click"}));
    EXPECT_EQ(ui::modalTranscript().back().window, "frmTest");
}

// The prompt's lines are broken where the program wants them: none of them
// wraps again in the middle.
TEST_F(ModalHelperTest, AMessageBoxIsWideEnoughForEachLineOfItsPrompt) {
    const QString line = QStringLiteral(
        "The file extension '.qpkt' is NOT currently associated with QUOVIX. Would you like to");
    int labelWidth = 0;
    int lineWidth = 0;
    ui::queueModalAction([&](QWidget& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            labelWidth = label->contentsRect().width();
            lineWidth = label->fontMetrics().horizontalAdvance(line);
        }
        return static_cast<int>(vbOK);
    });
    ui::messageBox(QStringLiteral("FIRST Question\r\n\r\n") + line + QStringLiteral("\r\nmake it so?"));
    ASSERT_GT(lineWidth, 0) << "the box shows its prompt in a label";
    EXPECT_GE(labelWidth, lineWidth);
}

// A short text must not cut the title short: the box is as wide as its title
// needs in a bold title-bar font, beside the window's buttons.
// A box that waits for an answer is above every other window of the program, those kept on top
// included, and has the focus; a window shown modally only for a while is on top only for that while.
TEST_F(ModalHelperTest, ABoxWaitingForAnAnswerIsAboveWindowsKeptOnTop) {
    TestForm player(QStringLiteral("frmPlayer"));
    player.Show();
    player.setStayOnTop(true);
    bool above = false;
    bool active = false;
    ui::queueModalAction([&](QWidget& box) {
        above = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        active = QApplication::activeWindow() == &box;
        return static_cast<int>(vbNo);
    });
    EXPECT_EQ(ui::messageBox("Leave?", ui::vbYesNo), vbNo);
    EXPECT_TRUE(above);
    EXPECT_TRUE(active);
    EXPECT_FALSE(ui::modalBoxShown());

    TestForm dialog(QStringLiteral("frmDialog"));
    bool dialogAbove = false;
    ui::queueModalAction([&](QWidget& box) {
        dialogAbove = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && ui::modalBoxShown();
        return 1;
    });
    dialog.ShowModal();
    EXPECT_TRUE(dialogAbove);
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(player.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ModalHelperTest, AMessageBoxIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("QUOVIX: Message to Time Travellers");
    int width = 0;
    ui::queueModalAction([&width](QWidget& box) {
        width = box.width();
        return static_cast<int>(vbOK);
    });
    ui::messageBox("Short.", ui::vbOKOnly, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
    EXPECT_GE(width, ui::titleBarWidth(title));
}

TEST_F(ModalHelperTest, CoreQuestionsBecomeMessageBoxes) {
    ui::installToolkitHooks();
    ui::queueModalAnswer(vbYes);
    EXPECT_EQ(hooks::question({"Reset this Form?", "", vbYesNoCancel}), vbYes);
    EXPECT_EQ(hooks::question({"Go on?", "QUOVIX Factory", vbYesNo}), vbNo);  // unanswered Yes/No
    ASSERT_EQ(ui::modalTranscript().size(), 2u);
    EXPECT_EQ(ui::modalTranscript()[0].text, "Reset this Form?");
    EXPECT_EQ(ui::modalTranscript()[0].title, QString::fromUtf8("QUOVIX\u00AE"));
    EXPECT_EQ(ui::modalTranscript()[1].title, "QUOVIX Factory");
}

TEST_F(ModalHelperTest, EventPumpRunsPendingEvents) {
    ui::installToolkitHooks();
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    hooks::pumpEvents();
    EXPECT_TRUE(ran);
}

// The user's clicks and keys while work holds them: refused by the
// program's windows but a control still answered, taken by a box that waits
// for an answer and by a window that is no part of the work; taken again once
// the last hold ends, whether it came from the window code or the core.
TEST_F(ModalHelperTest, HeldInputReachesOnlyBoxesTheControlsStillAnsweredAndOtherWindows) {
    ui::installToolkitHooks();
    TestForm form;
    form.Show();
    QWidget helpWindow;
    QCheckBox helpBox(&helpWindow);
    helpWindow.show();
    const auto clicked = [&] {
        const std::size_t before = form.calls.size();
        QTest::mouseClick(&form.cmdContinue, Qt::LeftButton);
        return form.calls.size() > before;
    };
    {
        const hooks::UserInputHold held;
        {
            const ui::UserInputHeld inner(&form.chkBox);
            EXPECT_FALSE(clicked());
            QTest::keyClick(&form.txtEntry, Qt::Key_A);
            EXPECT_EQ(form.txtEntry.Text(), "") << "keys are held too";
            EXPECT_TRUE(form.keys.empty());
            QTest::mouseClick(&form.chkBox, Qt::LeftButton);
            EXPECT_EQ(form.chkBox.Value(), 1) << "still answered";
            QTest::mouseClick(&helpBox, Qt::LeftButton);
            EXPECT_TRUE(helpBox.isChecked()) << "no part of the work";
            TestForm box(QStringLiteral("frmBox"));
            ui::queueModalAction([](QWidget& window) {
                auto& shown = static_cast<TestForm&>(window);
                QTest::mouseClick(&shown.cmdContinue, Qt::LeftButton);
                return static_cast<int>(shown.calls.size());
            });
            EXPECT_EQ(box.ShowModal(), 2) << "the box takes its click";
        }
        QTest::mouseClick(&form.chkBox, Qt::LeftButton);
        EXPECT_EQ(form.chkBox.Value(), 1) << "answered only while the hold that named it lives";
        EXPECT_FALSE(clicked()) << "the outer hold still holds";
        EXPECT_TRUE(hooks::userInputHeld());
    }
    EXPECT_FALSE(hooks::userInputHeld());
    EXPECT_TRUE(clicked());
    QTest::keyClick(&form.txtEntry, Qt::Key_A);
    EXPECT_EQ(form.txtEntry.Text(), "a");
}

}  // namespace
}  // namespace quovix::test
