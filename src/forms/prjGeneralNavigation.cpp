/*
 * Carries out the navigation between workplace windows that the header describes, keeping the
 * walk's state in two globals and in each window's frmCalledByFP and frmNextFP. Escape calls
 * walkBack, which records the starting window once and leaves a frmNextFP pointer on each caller.
 * Continue calls TimeTravellerPresentPG, which follows those pointers forward and ends the walk on
 * reaching the start. Every outside state is read through navigation(), whose defaults are
 * overlaid member by member by installNavigationHooks. navigationInstalled() only records which
 * members were given since the last reset.
 */
#include "forms/prjGeneralNavigation.h"

#include <QFileInfo>
#include <QUrl>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/ShippedData.h"
#include "common/libStringHandling.h"
#include "engine/CopyTable.h"
#include "forms/libFormHandler.h"
#include "library/prjLibrary.h"
#include "platform/PlatformServices.h"
#include "platform/SettingsStore.h"
#include "platform/TextViewer.h"
#include "platform/WebOpener.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "ui/Control.h"
#include "ui/KeyCodes.h"
#include "ui/QuovixForm.h"

namespace quovix {

bool blnCriticalLocationsSetGP = false;

bool blnTimeTravellerGP = false;
QPointer<ui::QuovixForm> frmTimeTravelStartGP;

namespace {

constexpr std::string_view kNavigationModule = "prjGeneral";

// Every member is set here, so a call through navigation() never meets an empty function. The
// lambdas read the globals each time they run, so later changes to those globals are seen.
NavigationHooks defaultNavigationHooks() {
    NavigationHooks hooks;
    hooks.criticalLocationsSet = [] { return blnCriticalLocationsSetGP; };
    hooks.scriptMode = [] { return static_cast<int>(lngScriptModeGP); };
    hooks.methodClass = [] { return -1; };
    hooks.reviewMethodRunning = [] { return false; };
    hooks.adviceSuffix = [] { return strAdviceSuffixGP; };
    hooks.adviceLevel = [] { return hooks::adviceLevel(); };
    hooks.copiesRunning = [] { return static_cast<int>(engine::CopiesRunning()); };
    hooks.recordReset = [](ui::QuovixForm&) {};
    return hooks;
}

// Built on first use from the defaults; resetNavigationHooks assigns the defaults back.
NavigationHooks& navigation() {
    static NavigationHooks hooks = defaultNavigationHooks();
    return hooks;
}

// Only what has been installed since the last reset.
NavigationHooks& navigationInstalled() {
    // Starts with every member empty, so navigationHooksInstalled is false until the higher
    // folders install their hooks.
    static NavigationHooks hooks;
    return hooks;
}

template <typename T>
void replaceIfSet(T& target, const T& replacement) {
    // An empty std::function tests false, so a member left unset in the replacement keeps its
    // current value.
    if (replacement) target = replacement;
}

// --- the walk back

void showRunStateWindowIfReviewing() {
    // With the defaults (class -1, review false) the state window is never shown.
    const int methodClass = navigation().methodClass();
    const bool dynamicClass = (methodClass >= 11 && methodClass <= 14) ||
                              (methodClass >= 21 && methodClass <= 24) || methodClass == 34;
    if (!dynamicClass || !navigation().reviewMethodRunning()) return;
    if (ui::QuovixForm* state = ui::QuovixForm::findLoaded(QStringLiteral("frmQuovixState"))) state->Show();
}

// The Stores and the Workshop share the object display with the trial player.
void showObjectDisplayIfPlaying(const ui::QuovixForm& form) {
    const QString name = form.Name();
    if (name != QLatin1String("frmStores") && name != QLatin1String("frmWorkshop")) return;
    // Only when at least one copy of the trial player is loaded.
    if (FormCopiesLoadedLFH(QStringLiteral("frmTrialPlayer")) == 0) return;
    if (ui::QuovixForm* display = ui::QuovixForm::findLoaded(QStringLiteral("frmDisplay"))) display->Show();
}

void enableNamedControl(ui::QuovixForm& form, const char* name) {
    // A window without a control of that name is passed over silently.
    if (ui::Control* control = form.control(QString::fromLatin1(name))) control->setEnabled(true);
}

// After a critical choice, or while a script plays, a window reached by
// walking back can be looked at but not changed: only its button frame,
// Continue and End work.
void prepareCallerForWalkBack(ui::QuovixForm& caller) {
    // A window without a Continue button is shown as it stands.
    if (!ControlExistsLFH(caller, QStringLiteral("cmdContinue"), -1)) return;
    if (navigation().criticalLocationsSet() || navigation().scriptMode() == 2) FormDisableLFH(caller, true);
    // Runs after the disable so that these three end enabled and the user can still leave the
    // window.
    for (const char* name : {"FrameButtons", "cmdContinue", "cmdEnd"}) enableNamedControl(caller, name);
}

void walkBack(ui::QuovixForm& form) {
    // A window without a caller has nowhere to go back to: no walk starts.
    ui::QuovixForm* caller = form.frmCalledByFP;
    if (!caller) return;
    // Only the first Escape of a walk records its start; later Escapes keep it, so the walk
    // forward stops at the window where it began.
    if (!blnTimeTravellerGP) {
        blnTimeTravellerGP = true;
        frmTimeTravelStartGP = &form;
    }
    // Hides every loaded window so that the caller is the only one shown.
    FormsHideAllLoadedLFH(true);
    // Example: A called B, and B called C. Escape on C sets B.next to C and shows B; Escape on B
    // sets A.next to B and shows A.
    caller->frmNextFP = &form;
    caller->Show();
    prepareCallerForWalkBack(*caller);
    caller->walkedBackTo(form);
}

void endWalk() {
    blnTimeTravellerGP = false;
    frmTimeTravelStartGP = nullptr;
}

// --- the reset question

std::string scriptsFolderText() {
    // Appending an empty part gives the folder's text a trailing separator.
    return (dataPath({"Factory", "Scripts"}) / "").string();
}

// Level 0 gets the introductory advice, level 1 the restart note, and the script warning when
// scriptMode is 1. Any other level gets no advice, only the button lines.
std::string resetAdviceText(int level, int scriptMode) {
    if (level == 0) {
        return "Please note that you can return to the PREVIOUS Form by pressing the \r\n"
               "'Escape' Button\r\n\r\n"
               "As a general rule, if you are about to invest serious time and energy in \r\n"
               "QUOVIX, you would be well advised to close down and start again (either \r\n"
               "manually or by an Auto Re-start)\r\n\r\n"
               "The reason for this is that QUOVIX holds a great many variables \r\n"
               "spread over many procedures and windows. Accordingly, restoring a \r\n"
               "form to its correct initial setting is very difficult. Or, to be more \r\n"
               "precise, we have found it very difficult.\r\n\r\n";
    }
    if (level != 1) return {};
    std::string text;
    if (scriptMode == 1) {
        text =
            "Bear in mind that resetting a Form can make the Script you are recording "
            "very confusing to follow. The Script file will be found in:\r\n\r\n" +
            scriptsFolderText() + "\r\n\r\n" + navigation().adviceSuffix() + "\r\n\r\n";
    }
    return text +
           "'Auto Re-start' will close down QUOVIX and then start it up \r\n"
           "again.\r\n\r\n";
}

std::string resetQuestion(int level, int scriptMode) {
    return resetAdviceText(level, scriptMode) +
           "Press 'Yes' for Auto-Restart     Recommended\r\n\r\n"
           "Press 'No'  for Auto-Reset       NOT Recommended\r\n\r\n"
           "Press 'Cancel' to Cancel         This will give you time to think\r\n\r\n";
}

}  // namespace

// Clears only the walk; the hooks stay as installed.
void resetNavigationState() {
    endWalk();
}

void installNavigationHooks(const NavigationHooks& hooks) {
    // The same members go into both tables: the live one used by navigation and the record of what
    // was installed.
    for (NavigationHooks* current : {&navigation(), &navigationInstalled()}) {
        replaceIfSet(current->criticalLocationsSet, hooks.criticalLocationsSet);
        replaceIfSet(current->scriptMode, hooks.scriptMode);
        replaceIfSet(current->methodClass, hooks.methodClass);
        replaceIfSet(current->reviewMethodRunning, hooks.reviewMethodRunning);
        replaceIfSet(current->adviceSuffix, hooks.adviceSuffix);
        replaceIfSet(current->adviceLevel, hooks.adviceLevel);
        replaceIfSet(current->copiesRunning, hooks.copiesRunning);
        replaceIfSet(current->recordReset, hooks.recordReset);
    }
}

void resetNavigationHooks() {
    navigation() = defaultNavigationHooks();
    navigationInstalled() = NavigationHooks{};
}

bool navigationHooksInstalled() {
    const NavigationHooks& installed = navigationInstalled();
    // Only these three members are checked; the others have usable defaults.
    return installed.methodClass && installed.reviewMethodRunning && installed.recordReset;
}

void EscapeKeyOrF1KeyPG(ui::QuovixForm& form, int KeyCode, int Shift) {
    try {
        // Any modifier, even Shift alone, makes both keys do nothing.
        if (Shift != 0) return;
        if (KeyCode == ui::vbKeyF1) {
            UserPressedF1KeyPG(form);
        } else if (KeyCode == ui::vbKeyEscape) {
            walkBack(form);
        }
    } catch (...) {
        reportCurrentException("EscapeKeyOrF1KeyPG", kNavigationModule);
    }
}

bool TimeTravellerPresentPG(ui::QuovixForm& form) {
    try {
        // With no walk under way, Continue does its usual work.
        if (!blnTimeTravellerGP) return false;
        ui::QuovixForm* next = form.frmNextFP;
        if (!next) {
            // Not a window of the walk: the walk is over and Continue goes on as usual.
            endWalk();
            return false;
        }
        // Continuing the example: Continue on A hides A and shows B; B is not the start, so the
        // walk goes on; Continue on B shows C, which is the start, so the walk ends.
        form.Hide();
        next->Show();
        showRunStateWindowIfReviewing();
        showObjectDisplayIfPlaying(form);
        if (next == frmTimeTravelStartGP) endWalk();
        // Cleared so that a later Continue on this window during the walk ends the walk instead of
        // going forward again.
        form.frmNextFP = nullptr;
        return true;
    } catch (...) {
        reportCurrentException("TimeTravellerPresentPG", kNavigationModule);
        return false;
    }
}

void UserPressedF1KeyPG(ui::QuovixForm& form) {
    try {
        const QString address = helpPageAddress(form.Name());
        // With no help address from the setting or the shipped page, F1 does nothing.
        if (address.isEmpty()) return;
        // On a desktop with no program for web pages the program shows its own pages itself.
        const QUrl url(address);
        platform::WebOpener& web = *platform::services().web;
        const bool local = url.isLocalFile();
        // A local page goes to the desktop only when it can show local pages. When it cannot, or
        // opening fails, the page falls through to the program's own help viewer.
        if (local && web.desktopShowsLocalPages() && web.openWebAddress(address.toStdString())) return;
        // A web address is handed to the desktop whatever the result; there is no fallback.
        if (!local) {
            web.openWebAddress(address.toStdString());
            return;
        }
        // The page names the window as its caption does.
        platform::services().textViewer->openHelpPage(url.toLocalFile().toStdString(),
                                                      nameInWords(form.Name().mid(3).toStdString()));
    } catch (...) {
        reportCurrentException("UserPressedF1KeyPG", kNavigationModule);
    }
}

bool FormUserResetPG(ui::QuovixForm& form) {
    try {
        const int scriptMode = navigation().scriptMode();
        // While a script plays, the user is refused before any question is built.
        if (scriptMode == 2) {
            hooks::message(
                "You cannot reset QUOVIX while playing a Script\r\n\r\n"
                "Please close down and start again");
            return false;
        }
        const std::string question = resetQuestion(navigation().adviceLevel(), scriptMode);
        // With two or more copies running, nothing is asked and false is returned.
        if (navigation().copiesRunning() >= 2) return false;
        switch (MBYesNoCancelLUVB(question, kMessageBoxTitle)) {
            case vbYes:
                // Comes back only when the restart failed.
                callExitRoutine(nullptr, true);
                return false;
            case vbNo:
                navigation().recordReset(form);
                return true;
            // Cancel, or any other answer, leaves the window unchanged.
            default:
                return false;
        }
    } catch (...) {
        reportCurrentException("FormUserResetPG", kNavigationModule);
        return false;
    }
}

QString defaultHelpAddress() {
    // Empty when the program ships no help folder, and also when the folder has no index.html
    // file.
    const std::filesystem::path folder = shippedDataFolder("help");
    if (folder.empty()) return {};
    const QFileInfo page(QString::fromStdString((folder / "index.html").string()));
    if (!page.isFile()) return {};
    // The canonical path resolves links before the path becomes a file address.
    return QUrl::fromLocalFile(page.canonicalFilePath()).toString(QUrl::FullyEncoded);
}

QString helpPageAddress(const QString& formName) {
    QString base =
        QString::fromStdString(platform::services().settings->value(kHelpAddressSetting)).trimmed();
    if (base.isEmpty()) base = defaultHelpAddress();
    if (base.isEmpty()) return {};
    QUrl url(base);
    // A folder's address opens its index page.
    if (url.path().endsWith(QLatin1Char('/'))) url.setPath(url.path() + QStringLiteral("index.html"));
    // mid(3) drops the first three characters, so "frmLibrary" gives the query "library"; a base
    // ending in "/" becomes ".../index.html?library".
    url.setQuery(formName.mid(3).toLower());
    const QString address = url.toString(QUrl::FullyEncoded);
    // Web servers of the help took any case; a local path must keep its own.
    return url.isLocalFile() ? address : address.toLower();
}

}  // namespace quovix
