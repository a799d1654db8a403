#pragma once
// Navigation between the workplace windows: Escape walks back to the window's
// caller, Continue on a window reached that way walks forward again, F1 opens
// the window's help page and Reset offers a restart or a reset of the window.
//
// The walk's state lives here. Each window keeps its caller (frmCalledByFP)
// and, while the user walks back, the window to go forward to (frmNextFP).

#include <QPointer>
#include <QString>
#include <functional>
#include <string>

namespace quovix {

namespace ui {
class QuovixForm;
}

// True from the first Escape of a walk until the walk forward is back at the
// window where it began (or another part ends the walk by clearing it).
extern bool blnTimeTravellerGP;
// The window on which the first Escape of the walk was pressed.
extern QPointer<ui::QuovixForm> frmTimeTravelStartGP;

// True once a critical choice has been made on a set-up window (the Library
// editor, the Stores, the Factory), so that a reset needs a restart.
extern bool blnCriticalLocationsSetGP;

// Clears the walk (tests; a fresh start).
void resetNavigationState();

// State and services that navigation reads. The defaults read the program's own
// state where it lies below navigation; the rest is installed at start-up by the
// folders above, and until then describes a single copy with nothing chosen,
// recording no script. installNavigationHooks replaces only the members that are
// set; resetNavigationHooks restores every default.
struct NavigationHooks {
    std::function<bool()> criticalLocationsSet;  // default blnCriticalLocationsSetGP
    std::function<int()> scriptMode;             // default lngScriptModeGP
    std::function<int()> methodClass;            // lngMethodClassGP (default -1)
    std::function<bool()> reviewMethodRunning;   // blnReviewMethodGP (default false)
    std::function<std::string()> adviceSuffix;   // default strAdviceSuffixGP
    // The advice level chosen on the advice window: 0 Introductory, 1 Intermediate,
    // 2 Expert, -1 none (default: the core's advice level hook).
    std::function<int()> adviceLevel;
    // How many copies of the program run (default: the engine's copy table).
    std::function<int()> copiesRunning;
    // The script recorder's entry for a reset of the window (ScriptRecorderPQC with the
    // window, its own name as the control name, index 0, value "0" and no entry text);
    // the default records nothing.
    std::function<void(ui::QuovixForm& form)> recordReset;
};
void installNavigationHooks(const NavigationHooks& hooks);
void resetNavigationHooks();
// True when the members that only a higher folder can give (the method class,
// the review flag and the script recorder's entry) are installed.
bool navigationHooksInstalled();

// F1 (key code 112) opens the window's help page; Escape (27) walks back, and the window
// walked back to is told where the user came from (walkedBackTo). Any other key, and any
// key with Shift, Ctrl or Alt held, does nothing.
void EscapeKeyOrF1KeyPG(ui::QuovixForm& form, int KeyCode, int Shift);

// Asked first by a Continue handler: true when a walk is under way and this call has
// walked forward (the handler then does nothing more); false for an ordinary Continue.
bool TimeTravellerPresentPG(ui::QuovixForm& form);

// Opens the window's help page through the platform's web opener; on a desktop that
// cannot show web pages, the shipped page shows in the program's own help window.
void UserPressedF1KeyPG(ui::QuovixForm& form);

// Asked by a Reset handler: true when the user chose to reset the window (the handler
// then resets its controls); false otherwise. A restart goes through the exit routine
// (callExitRoutine of libFormHandler), which asks nothing more and returns only when the
// restart fails.
bool FormUserResetPG(ui::QuovixForm& form);

// --- the help page address

// The settings key that holds the help page's address (Office settings); empty means
// the program's own help folder.
inline constexpr const char* kHelpAddressSetting = "HelpAddress";

// The help page the program ships: index.html of the shipped help folder (ShippedData.h).
// A file address; empty when there is none.
QString defaultHelpAddress();

// The address of a window's help page: the help address (the setting, else the shipped
// page) with the window's name less its "frm" prefix as the query, in lower case.
QString helpPageAddress(const QString& formName);

}  // namespace quovix
