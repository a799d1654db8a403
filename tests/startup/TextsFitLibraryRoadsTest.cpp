// The Library as it first shows on each road: maximised, on every screen a
// test program of the texts walk names, with its captions and the values of
// its grids whole at that size.

#include <QScrollBar>

#include "TextsFitWalk.h"

namespace quovix::test {
namespace {

// The Library as it first shows on each road, before and after the user's first choice of a kind:
// maximised, and every text whole at that size.
class TextsFitLibraryRoads : public TextsFit {
protected:
    // Whether the Library was maximised each time it reached the screen: a window manager that maps it at
    // another size first may never maximise it.
    class LibraryShows : public QObject {
    public:
        LibraryShows() { QApplication::instance()->installEventFilter(this); }
        std::vector<bool> maximised;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::ShowToParent && watched->objectName() == QLatin1String("frmLibrary"))
                maximised.push_back(static_cast<QWidget*>(watched)->isMaximized());
            return false;
        }
    };

    void lookAtTheLibrarysFirstShow(const std::string& road) {
        FrmLibrary* library = ui::loadedInstance<FrmLibrary>();
        ASSERT_TRUE(library && library->isVisible()) << road;
        EXPECT_EQ(shows.maximised, std::vector<bool>{true}) << road << ": shown once, maximised";
        QCoreApplication::processEvents();  // the size the window system gives it
        EXPECT_TRUE(library->isMaximized()) << road;
        EXPECT_EQ(library->frameGeometry().size(), screenSize()) << road;
        look("Library first shown from " + road);
        tickEach(library->optMode, "Library kind from " + road, [&](int kind) {
            for (const std::string& value : gridValuesCutShort(*library))
                cut_.push_back("Library kind " + std::to_string(kind) + " from " + road + ": " + value);
            // The free-text last column takes the room the others leave: the list needs no sideways
            // scrolling.
            QCoreApplication::processEvents();
            EXPECT_FALSE(library->Grid1.horizontalScrollBar()->isVisible()) << road << ", kind " << kind;
            tickEach(library->optAction, "Library kind " + std::to_string(kind) + " action from " + road);
        });
        library->Hide();
        library->Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(shows.maximised, (std::vector<bool>{true, true})) << road << ", shown again";
        EXPECT_EQ(library->frameGeometry().size(), screenSize()) << road << ", shown again";
        expectWindowsSeen({"frmLibrary"});
        expectNothingCut();
    }

    static QSize screenSize() { return {kTextsScreen.width, kTextsScreen.height}; }

    LibraryShows shows;
};

TEST_F(TextsFitLibraryRoads, FromReception) {
    startAt(kReceptionLibrary);
    lookAtTheLibrarysFirstShow("Reception");
}

TEST_F(TextsFitLibraryRoads, FromTheWizardByWayOfReceptionAtTheExpertLevel) {
    storeOfficeSettings(2, "0");
    Main();
    FrmWizard& wizard = frmWizard();
    wizard.optTodo[kWizardGoToReception].setValue(true);
    wizard.cmdContinue.click();
    continueFromReception(kReceptionLibrary);
    lookAtTheLibrarysFirstShow("the Wizard");
}

TEST_F(TextsFitLibraryRoads, FromTheWizardsOwnWalkToTheMethods) {
    setWizardPause([](int) {});
    Main();
    FrmWizard& wizard = frmWizard();
    wizard.optTodo[kWizardMinorChanges].setValue(true);
    wizard.optAction[0].setValue(true);  // "View Methods and POSSIBLY change their Descriptions"
    wizard.cmdContinue.click();
    setWizardPause({});
    lookAtTheLibrarysFirstShow("the Wizard's walk");
}

TEST_F(TextsFitLibraryRoads, FromTheFactorysVettingOfAFaultyLibrary) {
    writeLibraryFile(
        "Objects", "Object 300-000-097.qtxt",
        storedRecordText({{"300-000-097", "Ghost", "VrtlObj", "Toy", "2017-02-20@09.12", "x"}, {}, {}}));
    startAt(kReceptionFactory);
    ASSERT_TRUE(blnFatalErrorGP) << "the vetting found the faulty Object";
    lookAtTheLibrarysFirstShow("the Factory's vetting");
}

}  // namespace
}  // namespace quovix::test
