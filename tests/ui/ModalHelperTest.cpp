#include <QApplication>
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

}  // namespace
}  // namespace quovix::test
