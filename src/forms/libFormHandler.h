#pragma once
// The common window pattern: caption, button frame laid out by tag slots,
// centred title, two-line captions, centring, on-top and translucency, bulk
// changes over a window's controls or over all loaded windows; freezing a
// window during disk work; step frames; numeric text boxes; control groups.
//
// The routines work on any window through its control collection, in the
// window's own control order: frame membership is decided by a control's
// direct Container, rows by its Index (-1 outside a control array) and kinds
// by the codes 1 option, 2 check box, 3 command, 4 combo, 5 label, 6 text box.
// Each routine reports its own errors (module "libFormHandler") and then
// returns what its result held; the step-frame routines that visit a frame's
// members by their container alone pass over controls without one (timers)
// and report nothing. The rules that need no window live in FormLayout.h,
// FormControlRules.h and NumericEntry.h.

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "forms/NumericEntry.h"

namespace quovix {

struct ComboBoxContent;

namespace ui {
class ComboBox;
class CommandButton;
class Control;
class Frame;
class QuovixForm;
class TextBox;
}  // namespace ui

// ---------------------------------------------------------------------------
// The common window pattern
// ---------------------------------------------------------------------------

// Caption "QUOVIX® " + the name less "frm", the program's icon, then the
// button repaint. Each window calls it on every activation.
void FormCaptionAndKludgeLFH(ui::QuovixForm& form);
// Repaints the window's visible cmdContinue, cmdEnd, cmdPause and cmdReset.
void FrameButtonsKludgeLFH(ui::QuovixForm& form);
// Sizes and places every command button that sits directly in the frame by
// the slot number in its Tag; other controls keep their places. A frame
// without slots is left alone; a button whose Tag is not a number keeps its
// place and is logged.
void FrameLayoutLFH(ui::QuovixForm& form, ui::Frame& frame);
// A button of the button frame: its caption and the slot its Tag names.
struct FrameButtonDesign {
    ui::CommandButton& button;
    const char* caption;
    int slot;
};
void designFrameButtons(std::initializer_list<FrameButtonDesign> buttons);
// Sizes the label to its caption and centres it across the window.
void LabelCentreLFH(ui::QuovixForm& form, ui::Control& label);
// Puts the caption on two lines of nearly equal length; trims the caller's
// text and shortens its runs of spaces to one.
void LongButtonCaptionSetLFH(ui::CommandButton& button, QString& caption);
// The same for a fixed caption.
void LongButtonCaptionSetLFH(ui::CommandButton& button, const char* caption);
// Centres the window on the screen unless it is minimised or maximised.
void FormCentreAbsoluteLFH(ui::QuovixForm& form);
// Centres the first window over the second (the result may be off screen).
void FormInCentreOfFormLFH(ui::QuovixForm& moved, const ui::QuovixForm& reference);
void FormOnTopLFH(ui::QuovixForm& form, bool onTop);
// Levels 0 (invisible) to 255 (opaque); any other level sets 200 and is a
// fatal error naming the level.
void FormTranslucentLFH(ui::QuovixForm& form, int level);
// The window's back colour and that of every control that has one.
void FormColourChangeLFH(ui::QuovixForm& form, long colour);
// Every control's Enabled becomes !disable; the window itself is untouched.
void FormDisableLFH(ui::QuovixForm& form, bool disable);
// Hides (true) or shows (false) every loaded window.
void FormsHideAllLoadedLFH(bool hide);
int FormsLoadedLFH();
// Loaded windows of that name, compared without regard to case; loads nothing.
int FormCopiesLoadedLFH(const QString& name);

// --- the members every window of the pattern carries

// The four buttons of the usual button frame: Continue, Information, Reset
// this Form and End QUOVIX, in slots 1 to 4.
void StandardButtonsSetLFH(ui::CommandButton& cmdContinue, ui::CommandButton& cmdInformation,
                           ui::CommandButton& cmdReset, ui::CommandButton& cmdEnd);

// The loading step: key preview on, lblTitle centred, FrameButtons laid out
// (each when the window has it). The window then does its own set-up.
void patternFormLoad(ui::QuovixForm& form);

// cmdEnd ends the program through the exit routine, which start-up installs;
// until then End does nothing. The routine gets the window (or none) and the
// restart flag.
using ExitRoutine = std::function<void(ui::QuovixForm* form, bool restart)>;
void setExitRoutine(ExitRoutine routine);
void callExitRoutine(ui::QuovixForm* form, bool restart);
bool exitRoutineInstalled();
// cmdEnd_Click of every window: the exit routine with no window, no restart.
void patternEndClick();

// The program's end once its work is done and the user has been told (after
// Process Control's last run): the exit routine's steps without its
// question. Start-up installs it; until then nothing happens.
using OrderlyEnd = std::function<void()>;
void setOrderlyEnd(OrderlyEnd end);
void callOrderlyEnd();
bool orderlyEndInstalled();

// cmdInformation opens the Information window, which the shell installs
// here; until then Information does nothing.
using InformationWindow = std::function<ui::QuovixForm*()>;
void setInformationWindow(InformationWindow window);
bool informationWindowInstalled();
// cmdInformation_Click: the Information window's caller becomes this window,
// this window hides and the Information window shows.
void patternInformationClick(ui::QuovixForm& form);
// Loads the Information window, hidden (the run window does at its run start).
void loadInformationWindow();

// ---------------------------------------------------------------------------
// Freezing a window during disk work
// ---------------------------------------------------------------------------

// What a freeze records of each control, in the window's control order. A
// property the control lacks is not recorded and not put back.
struct FrozenControl {
    bool enabled = false;
    long backColour = 0;
    QString caption;
};
using FormSnapshot = std::vector<FrozenControl>;

// freeze true: records every control into the snapshot (which the window
// keeps), greys and disables all but cmdEnd, keeps FrameButtons enabled and,
// with the banner, turns lblTitle into a green "Reading Disk please wait ...".
// freeze false: puts back what the snapshot holds. One level only: a second
// freeze records the frozen state.
void FormDisableRestoreToLastLFH(ui::QuovixForm& form, bool freeze, FormSnapshot& snapshot, bool banner);
// What a freeze records, without freezing anything; and putting it back, as
// the end of a freeze does.
FormSnapshot formLookSnapshot(ui::QuovixForm& form);
void formLookRestore(ui::QuovixForm& form, const FormSnapshot& snapshot);

// ---------------------------------------------------------------------------
// Step frames
// ---------------------------------------------------------------------------

// Enabled, dark-green bold caption; the frame's controls of that kind enabled.
void FrameEmphasiseLFH(ui::QuovixForm& form, ui::Frame& frame, int kindCode);
// Button-text caption, not bold; Enabled untouched.
void FrameFadeLFH(ui::QuovixForm& form, ui::Frame& frame);
// Disabled, black caption, not bold; every control inside disabled.
void FrameDisableLFH(ui::QuovixForm& form, ui::Frame& frame);
void FrameDisableFadeEmphasiseLFH(ui::QuovixForm& form, ui::Frame& frameToDisable, ui::Frame& frameToFade,
                                  ui::Frame& frameToEmphasise, int kindCode);
void FrameControlDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable);
void FrameControlDisplayAndEnableLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable, bool show);
void FrameControlDisplayLFH(ui::QuovixForm& form, ui::Frame& frame, bool show);
void FrameCheckBoxDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable);
void FrameOptionButtonDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable);
void FrameTextBoxDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable);
bool FrameControlExistsLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& control);
bool FrameControlArrayIndexExistsLFH(ui::QuovixForm& form, ui::Frame& frame, int index);
void FrameDisableOneLineIfValidLFH(ui::QuovixForm& form, ui::Frame& frame, int index);
void FrameDisableOneLineRightOfLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& reference,
                                   int index);
void FrameHideRightOfControlLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& reference,
                                bool show);
void FrameHideRightOfControlOneLineLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& reference,
                                       bool show, int index);
void FrameHideRowsAfterIndexLFH(ui::QuovixForm& form, ui::Frame& frame, bool show, int index);

// ---------------------------------------------------------------------------
// Numeric text boxes
// ---------------------------------------------------------------------------

// The text the box is to hold after a key stroke: its text when that is a
// number within the limits or a partial entry on the way to one, else the
// fallback. Trims the box's own text first. Empty after a logged error.
QString TextBoxNumericVetLFH(ui::TextBox& box, double lowest, double highest, const QString& fallback,
                             bool decimals);

// The box's text when it is a complete number within the field's limits;
// otherwise the box is set to the field's fallback. Windows call it when the
// user goes on (Continue) before they use the value; boxes bound below also
// get it when they lose the focus.
QString commitNumericTextBox(ui::TextBox& box, const NumericField& field);

// The usual wiring of a numeric box: the vetting on every change (skipped
// while skip() answers true, e.g. while the window sets itself up), the caret
// to the end, and the commit check when the box loses the focus.
void bindNumericTextBox(ui::TextBox& box, const NumericField& field, std::function<bool()> skip = {});

// ---------------------------------------------------------------------------
// Control groups
// ---------------------------------------------------------------------------

// The Index of the first selected option button inside the frame; -1 when
// none is selected (0 after a logged error).
int OptionButtonNumberSetLFH(ui::QuovixForm& form, ui::Frame& frame);
// Selects the frame's option with that Index (its click handler runs).
void OptionButtonSetterLFH(ui::QuovixForm& form, ui::Frame& frame, int index);
void OptionButtonResetToBlankLFH(ui::QuovixForm& form, ui::Frame& frame);
// Marks the selected option (back colour, or bold and fore colour) and
// returns the others to plain.
void OptionButtonColourerLFH(ui::QuovixForm& form, ui::Frame& frame, long colour, bool backColour, bool bold);
// Options with first <= Index <= last get the flag, the frame's others its opposite.
void OptionButtonEnableLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable, int first, int last);
void OptionButtonRevealLFH(ui::QuovixForm& form, ui::Frame& frame, bool show, int first, int last);
// frame nullptr: every check box / combo box of the window.
void CheckBoxesResetToBlankLFH(ui::QuovixForm& form, bool recolour, ui::Frame* frame);
void ComboBoxesResetLFH(ui::QuovixForm& form, ui::Frame* frame);
// The box's rows become the content's items and its text the content's text;
// no row is chosen.
void ComboBoxFillLFH(ui::ComboBox& box, const ComboBoxContent& content);
void TextBoxesResetToBlankLFH(ui::QuovixForm& form, ui::Frame& frame);
void ButtonEnablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable);
// cmdContinue enabled with the colour, or disabled in button face; a caption
// that is not empty replaces the button's.
void ContinueButtonEnabledLFH(ui::QuovixForm& form, long colour, bool enable, const QString& caption);
void EnableControlArray(ui::QuovixForm& form, const QString& name, bool enable);
// A control of that exact name and, for index 0 or more, that Index.
bool ControlExistsLFH(ui::QuovixForm& form, const QString& name, int index);
// True when another control of the window has the same name.
bool ControlIsArrayLFH(ui::QuovixForm& form, const ui::Control& control);

}  // namespace quovix
