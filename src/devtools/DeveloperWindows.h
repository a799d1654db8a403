#pragma once
// The developer-tools program: the windows it opens by name and what it
// installs before it opens one. No window of the main program reaches these.

#include <QString>
#include <QStringList>

namespace quovix::ui {
class QuovixForm;
}

namespace quovix {

// frmCommsClient, frmBlogGenerator, frmMarkData1, frmMarkData2,
// frmWatermark, frmPaint, frmDilettante, frmDummy.
const QStringList& developerWindowNames();

// The window's name as listed, found without regard to case; empty when
// there is none.
QString developerWindowName(const QString& typed);

// What the program says when it is not given a window it knows.
QString developerToolsUsage();

// Loads and shows the window named (without regard to case; the Client also
// opens the Server); nullptr for a name not listed.
ui::QuovixForm* openDeveloperWindow(const QString& name);

// Ends the developer-tools program the normal way: its windows hide and the
// event loop ends with exit code 0.
void endDeveloperTools();

// The font mapping, the toolkit's hooks, the desktop services, the error
// logger, advice shown as a plain message box, and End's way out through
// endDeveloperTools. Call once the application object exists.
void installDeveloperToolsServices();

}  // namespace quovix
