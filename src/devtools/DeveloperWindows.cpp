/*
 * Runs the developer tools program. A fixed table pairs each window name with a loader of that
 * window's single instance. Names are matched without regard to case, and the usage text lists the
 * table in its order. installDeveloperToolsServices must run before a window opens: it sets fonts,
 * toolkit hooks, platform services and the error logger, shows advice in a plain message box, and
 * makes the exit routine end the program.
 */
#include "devtools/DeveloperWindows.h"

#include <QCoreApplication>
#include <vector>

#include "common/CoreHooks.h"
#include "devtools/frmBlogGenerator.h"
#include "devtools/frmCommsClient.h"
#include "devtools/frmDilettante.h"
#include "devtools/frmDummy.h"
#include "devtools/frmMarkData1.h"
#include "devtools/frmMarkData2.h"
#include "devtools/frmPaint.h"
#include "devtools/frmWatermark.h"
#include "forms/libFormHandler.h"
#include "platform/QtPlatform.h"
#include "services/libUtilitiesVB.h"
#include "ui/Fonts.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix {

namespace {

// One instantiation per window type, so the table can hold plain function pointers.
template <class Window>
ui::QuovixForm& loadedWindow() {
    return ui::formInstance<Window>();
}

struct DeveloperWindow {
    QString name;
    ui::QuovixForm& (*load)();
};

const std::vector<DeveloperWindow>& developerWindows() {
    // Built on the first call; its order sets both the usage listing and the order of matching.
    static const std::vector<DeveloperWindow> windows = {
        {QStringLiteral("frmCommsClient"), &loadedWindow<FrmCommsClient>},
        {QStringLiteral("frmBlogGenerator"), &loadedWindow<FrmBlogGenerator>},
        {QStringLiteral("frmMarkData1"), &loadedWindow<FrmMarkData1>},
        {QStringLiteral("frmMarkData2"), &loadedWindow<FrmMarkData2>},
        {QStringLiteral("frmWatermark"), &loadedWindow<FrmWatermark>},
        {QStringLiteral("frmPaint"), &loadedWindow<FrmPaint>},
        {QStringLiteral("frmDilettante"), &loadedWindow<FrmDilettante>},
        {QStringLiteral("frmDummy"), &loadedWindow<FrmDummy>},
    };
    return windows;
}

}  // namespace

const QStringList& developerWindowNames() {
    // Taken once from the table, in the same order.
    static const QStringList names = [] {
        QStringList list;
        for (const DeveloperWindow& window : developerWindows()) list << window.name;
        return list;
    }();
    return names;
}

QString developerWindowName(const QString& typed) {
    for (const QString& name : developerWindowNames()) {
        // Answers the table's own spelling, so "FRMPAINT" gives "frmPaint"; an empty string when
        // nothing matches.
        if (name.compare(typed, Qt::CaseInsensitive) == 0) return name;
    }
    return {};
}

QString developerToolsUsage() {
    return QStringLiteral("Usage: quovix-devtools <window>\nOpens one of the developer windows:\n  ") +
           developerWindowNames().join(QStringLiteral("\n  ")) + QStringLiteral("\n");
}

ui::QuovixForm* openDeveloperWindow(const QString& name) {
    for (const DeveloperWindow& listed : developerWindows()) {
        if (listed.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        // The loader gives the form's instance, made when it is first asked for; it is then shown.
        ui::QuovixForm& window = listed.load();
        window.Show();
        return &window;
    }
    // Null for a name the table lacks, so the caller can show the usage.
    return nullptr;
}

void endDeveloperTools() {
    // A handler still running (a wait of the picture numbering) sees its
    // window gone and stops; the loop ends once control returns to it.
    for (ui::QuovixForm* window : ui::QuovixForm::loadedForms()) window->hide();
    // Exit code 0 however the tools were ended.
    QCoreApplication::exit(0);
}

void installDeveloperToolsServices() {
    ui::installFontSubstitutions();
    ui::installToolkitHooks();
    platform::installQtServices();
    installErrorLogger();
    // The advice window needs the Office, which this program does not load.
    hooks::setAdviceSink([](const AdviceRequest& request) {
        ui::messageBox(QString::fromStdString(request.text), ui::vbOKOnly);
        // The box offers only OK, so the sink answers 1 every time.
        return 1;
    });
    // Both arguments are ignored: any request to exit ends the whole program.
    setExitRoutine([](ui::QuovixForm*, bool) { endDeveloperTools(); });
}

}  // namespace quovix
