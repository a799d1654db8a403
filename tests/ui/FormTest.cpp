/*
 * Checks QuovixForm through TestForm: captions built from the form's name, the registry of loaded
 * forms in load order, the accessor that loads a form on first use, closing and unloading, the
 * form's key handler, activation, stay-on-top changes, handlers called by name, and control
 * lookup. Each test builds its own forms, and unloading removes a form from the registry, so the
 * registry's order depends on the calls made in that test. EventRecorder watches the event stream
 * of one window to show that a change does not hide, show or activate it.
 */
#include <QApplication>
#include <QTest>
#include <vector>

#include "TestForm.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

using ui::QuovixForm;

using FormTest = UiTest;

// Notes the events a window receives.
class EventRecorder : public QObject {
public:
    // The recorder installs itself as an event filter on the window at construction and removes
    // itself at destruction; both the window and the vector must outlive it.
    EventRecorder(QWidget& window, std::vector<QEvent::Type>& seen) : window_(window), seen_(seen) {
        window_.installEventFilter(this);
    }
    ~EventRecorder() override { window_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen_.push_back(event->type());
        // Returning false lets every event reach the window unchanged; the recorder only notes the
        // type.
        return false;
    }

private:
    QWidget& window_;
    std::vector<QEvent::Type>& seen_;
};

TEST_F(FormTest, CaptionIsQuovixAndTheNameWithoutFrmInWords) {
    // The caption drops the frm prefix, splits the rest into words at capital letters and puts
    // QUOVIX® in front.
    EXPECT_EQ(ui::patternCaption("frmFactory"), QString::fromUtf8("QUOVIX\u00AE Factory"));
    EXPECT_EQ(ui::patternCaption("frmPropertyAssociations"),
              QString::fromUtf8("QUOVIX\u00AE Property Associations"));
    EXPECT_EQ(ui::patternCaption("frmQuovixState"), QString::fromUtf8("QUOVIX\u00AE Quovix State"));
    TestForm form("frmLaboratory");
    form.Load();
    EXPECT_EQ(form.Caption(), QString::fromUtf8("QUOVIX\u00AE Laboratory"));
}

TEST_F(FormTest, RegistryListsLoadedWindowsInLoadOrder) {
    TestForm a("frmA"), b("frmB"), c("frmC");
    b.Load();
    a.Load();
    c.Show();
    // A second Load on a loaded form neither runs Form_Load again nor moves the form in the list.
    a.Load();  // loading twice changes nothing
    EXPECT_EQ(QuovixForm::loadedForms(), (std::vector<QuovixForm*>{&b, &a, &c}));
    EXPECT_EQ(a.calls, std::vector<std::string>{"Form_Load"});
    // Lookups by name ignore case, so FRMA finds frmA; a name with no loaded form gives nullptr.
    EXPECT_EQ(QuovixForm::findLoaded("FRMA"), &a);
    EXPECT_EQ(QuovixForm::copiesLoaded("frmb"), 1);
    EXPECT_EQ(QuovixForm::findLoaded("frmMessage"), nullptr);

    // Unloading hides the form, removes it from the list and runs Form_Unload last.
    EXPECT_TRUE(c.Unload());
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(QuovixForm::loadedForms(), (std::vector<QuovixForm*>{&b, &a}));
    EXPECT_EQ(c.calls.back(), "Form_Unload");

    b.refuseUnload = true;
    // When the form refuses, Unload returns false and the form stays loaded.
    EXPECT_FALSE(b.Unload());
    EXPECT_TRUE(b.isLoaded());
    EXPECT_EQ(QuovixForm::copiesLoaded("frmB"), 1);
}

TEST_F(FormTest, AccessorLoadsOnFirstUseAndAgainAfterUnload) {
    EXPECT_EQ(ui::loadedInstance<TestForm>(), nullptr);
    // formInstance creates and loads the form on first use, and after that returns the same
    // object.
    TestForm& first = ui::formInstance<TestForm>();
    EXPECT_TRUE(first.isLoaded());
    EXPECT_EQ(&ui::formInstance<TestForm>(), &first);
    EXPECT_EQ(ui::loadedInstance<TestForm>(), &first);

    QPointer<TestForm> old(&first);
    first.Unload();
    EXPECT_EQ(ui::loadedInstance<TestForm>(), nullptr);
    // Unload schedules the form's deletion; sending the deferred-delete events carries it out, so
    // the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    // The next use builds a new form, which runs its own Form_Load once.
    TestForm& second = ui::formInstance<TestForm>();
    EXPECT_TRUE(second.isLoaded());
    EXPECT_EQ(second.calls, std::vector<std::string>{"Form_Load"});
}

TEST_F(FormTest, CloseIsRefusedAndThereIsNoCloseBox) {
    TestForm form;
    form.Show();
    // By default the window has no close button, and close() is refused while the form stays
    // loaded and visible.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isLoaded());
}

TEST_F(FormTest, TheOrdinaryCloseBoxUnloadsTheWindowUnlessItRefuses) {
    TestForm form;
    // The close box is enabled before Show, and close() then goes through Unload, so a refusal
    // keeps the form and acceptance hides and unloads it.
    form.setCloseBox(true);
    form.Show();
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    form.refuseUnload = true;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isLoaded());
    form.refuseUnload = false;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormTest, EscapeAndF1ReachTheKeyHandlerOnceAndCloseNothing) {
    TestForm form;
    form.Show();
    form.txtEntry.setFocus();
    // Each key reaches the form's handler whether it is sent to a text box, a button or the form
    // itself, and the form stays visible.
    QTest::keyClick(&form.txtEntry, Qt::Key_Escape);
    QTest::keyClick(&form.cmdContinue, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&form, Qt::Key_Escape, Qt::ControlModifier);
    // Shift and Ctrl arrive as keys of their own first (16 and 17).
    const std::vector<std::pair<int, int>> expected{{ui::vbKeyEscape, 0},
                                                    {16, ui::vbShiftMask},
                                                    {ui::vbKeyF1, ui::vbShiftMask},
                                                    {17, ui::vbCtrlMask},
                                                    {ui::vbKeyEscape, ui::vbCtrlMask}};
    EXPECT_EQ(form.keys, expected);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormTest, KeyHandlerCanKeepAKeyFromTheControl) {
    TestForm form;
    form.Show();
    // The handler gets the key code, which for the letter a is 'A'; swallowing it keeps the a from
    // the text box while the b gets through.
    form.swallowKeyCode = 'A';
    QTest::keyClicks(&form.txtEntry, "ab");
    EXPECT_EQ(form.txtEntry.Text(), "b");
}

TEST_F(FormTest, ActivationRunsFormActivateEachTimeTheWindowComesBack) {
    TestForm form;
    form.Show();
    // Activation comes through the window system after Show, so the test waits for it rather than
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.activations == 1; }));
    form.Hide();
    form.Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.activations == 2; }));
}

// Keeping a window on top, or letting it fall back, changes the shown window where it stands: it
// is not taken down and shown again, and it does not take the focus.
TEST_F(FormTest, KeepingAWindowOnTopChangesItInPlace) {
    TestForm other(QStringLiteral("frmOther"));
    TestForm form;
    form.Show();
    other.Show();
    // other is shown last and is the active window; staying on top must not take the activation
    // away from it.
    ASSERT_EQ(QApplication::activeWindow(), &other);
    std::vector<QEvent::Type> seen;
    EventRecorder recorder(form, seen);
    // The sequence sets true twice in a row, so setting an unchanged value is covered as well.
    for (bool onTop : {true, true, false, true, false}) {
        form.setStayOnTop(onTop);
        EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &other);
    for (QEvent::Type type : seen) {
        EXPECT_NE(type, QEvent::Show);
        EXPECT_NE(type, QEvent::Hide);
        EXPECT_NE(type, QEvent::WindowActivate);
    }
}

TEST_F(FormTest, OnlyTheRoleHandlersAreCallableByName) {
    TestForm form;
    EXPECT_TRUE(form.invokeByName("cmdContinue_Click"));
    // Only role handlers can be called by name, and names are case-sensitive; Form_Load and
    // cmdEnd_Click are refused.
    EXPECT_TRUE(form.invokeByName("cmd2_Click"));  // a window without it does nothing
    EXPECT_FALSE(form.invokeByName("cmdEnd_Click"));
    EXPECT_FALSE(form.invokeByName("Form_Load"));
    EXPECT_FALSE(form.invokeByName("cmdcontinue_click"));
    EXPECT_EQ(form.calls, std::vector<std::string>{"cmdContinue_Click"});
}

TEST_F(FormTest, ControlsAreFoundByExactNameAndIndex) {
    TestForm form;
    EXPECT_EQ(form.control("optMain", 2), &form.optMain[2]);
    // An array control with no index, or index -1, gives element 0; an index past the array, a
    // wrong-case name, or an index on a non-array control gives nullptr.
    EXPECT_EQ(form.control("optMain"), &form.optMain[0]);
    EXPECT_EQ(form.control("optMain", -1), &form.optMain[0]);
    EXPECT_EQ(form.control("optMain", 5), nullptr);
    EXPECT_EQ(form.control("optmain", 2), nullptr);
    EXPECT_EQ(form.control("lblTitle"), &form.lblTitle);
    EXPECT_EQ(form.control("lblTitle", 0), nullptr);
}

TEST_F(FormTest, ControlsKeepCreationOrderContainerIndexAndKind) {
    TestForm form;
    std::vector<QString> names;
    // The controls come in creation order, and each element of an array appears on its own.
    for (ui::Control* control : form.controls()) names.push_back(control->Name());
    const std::vector<QString> expected{"lblTitle", "Frame1",       "cmbList",     "chkBox",
                                        "txtEntry", "FrameButtons", "cmdContinue", "tmrTick",
                                        "optMain",  "optMain",      "optMain"};
    EXPECT_EQ(names, expected);

    EXPECT_EQ(form.optMain[1].Container(), &form.Frame1);
    EXPECT_EQ(form.cmdContinue.Container(), &form.FrameButtons);
    EXPECT_EQ(form.lblTitle.Container(), &form);
    // The timer has no container; a control outside an array has Index -1 and no Index property.
    EXPECT_EQ(form.tmrTick.Container(), nullptr);
    EXPECT_EQ(form.optMain[1].Index(), 1);
    EXPECT_EQ(form.lblTitle.Index(), -1);
    EXPECT_EQ(form.optMain[1].property("Index").toInt(), 1);
    EXPECT_FALSE(form.lblTitle.property("Index").isValid());
    EXPECT_EQ(form.cmdContinue.Tag(), "1");

    const std::vector<std::pair<ui::Control*, int>> kinds{
        {&form.optMain[0], 1}, {&form.chkBox, 2},   {&form.cmdContinue, 3}, {&form.cmbList, 4},
        {&form.lblTitle, 5},   {&form.txtEntry, 6}, {&form.Frame1, 0},      {&form.tmrTick, 0}};
    for (const auto& [control, code] : kinds) {
        EXPECT_EQ(control->kindCode(), code) << control->Name().toStdString();
        EXPECT_EQ(control->isKind(code), code != 0) << control->Name().toStdString();
    }
    EXPECT_FALSE(form.Frame1.isKind(101));
}

TEST_F(FormTest, DeletedControlsLeaveTheWindowsList) {
    TestForm form;
    const std::size_t before = form.controls().size();
    // Removing element 1 takes it out of the form's list, so lookup, exists and Count all reflect
    // the removal.
    form.optMain.remove(1);
    EXPECT_EQ(form.controls().size(), before - 1);
    EXPECT_EQ(form.control("optMain", 1), nullptr);
    EXPECT_FALSE(form.optMain.exists(1));
    EXPECT_EQ(form.optMain.Count(), 2);
}

}  // namespace
}  // namespace quovix::test
