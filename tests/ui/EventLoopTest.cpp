// The program's event loop ends when the application is told to quit,
// although its windows refuse to be closed.

#include <QApplication>
#include <QTimer>

#include "TestForm.h"

namespace quovix::test {
namespace {

using EventLoopTest = UiTest;

TEST_F(EventLoopTest, QuitEndsTheEventLoopAlthoughTheWindowsRefuseToClose) {
    TestForm& form = *new TestForm();
    form.setDeleteOnUnload(true);
    form.Show();
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QTimer guard;  // a refusal to quit fails the test instead of hanging it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(form.isLoaded()) << "quitting closes no window";
    ui::QuovixForm::unloadAll();
}

}  // namespace
}  // namespace quovix::test
