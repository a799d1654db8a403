/*
 * Helpers that the pattern's windows call to lay out, colour, enable, show and reset their
 * controls. Most helpers walk a copy of the window's control list and pick controls by kind, name,
 * array index or direct containment in a frame. Most public routines catch whatever their steps
 * throw and pass it to reportCurrentException under their own name, so the caller carries on after
 * a failure; the frame helpers built on formHandlerEachInside instead drop each control's failure.
 * Freezing records every control's enabled state, back colour and caption, and a later restore
 * depends on the same control order. The exit routine, orderly end and Information window are
 * callables that the shell installs and the pattern's buttons call.
 */
#include "forms/libFormHandler.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "forms/FormControlRules.h"
#include "forms/FormLayout.h"
#include "platform/PlatformServices.h"
#include "platform/ScreenInfo.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/Control.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/QuovixForm.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace quovix {

namespace {

constexpr const char* kFormHandlerModule = "libFormHandler";
const QString kFormHandlerBanner = QStringLiteral("Reading Disk please wait ...");

// A copy of the window's control list: handlers that run while a routine
// sets values may add controls to the window.
std::vector<ui::Control*> formHandlerControls(const ui::QuovixForm& form) {
    return form.controls();
}

bool formHandlerInside(const ui::Control& control, const ui::Frame& frame) {
    // Only the direct container counts, so a control inside a frame nested in this frame is not
    // inside it here.
    return control.Container() == frame.widget();
}

// Routines that read a control's container before anything else fail on a
// control that has none (a timer), as they always did.
const QWidget* formHandlerContainerOf(const ui::Control& control) {
    const QWidget* container = control.Container();
    // A container-less control ends the calling routine at this point, and that routine's catch
    // reports error 438.
    if (!container) raiseError(438, "Object doesn't support this property or method");
    return container;
}

// The Index of a control that must belong to a control array.
int formHandlerArrayIndex(const ui::Control& control) {
    // A plain control raises error 343, so the loops that call this stop at the first option
    // button that is not an array member.
    if (!control.isArrayMember()) raiseError(343, "Object not an array");
    return control.Index();
}

int formHandlerRow(const ui::Control& control) {
    return rowOfControl(control.isArrayMember(), control.Index());
}

// The passing-over rule: every control inside the frame gets the change; a
// control without a container belongs to no frame, and a change that fails
// leaves that control as it was.
template <class Change>
void formHandlerEachInside(const ui::QuovixForm& form, const ui::Frame& frame, Change change) {
    for (ui::Control* control : formHandlerControls(form)) {
        // The container test comes first; otherwise a control with no container could compare
        // equal to a frame whose widget is also null.
        if (!control->Container() || !formHandlerInside(*control, frame)) continue;
        try {
            // Each change runs in its own try, so one control's failure does not stop the loop
            // from reaching the rest.
            change(*control);
        } catch (...) {
        }
    }
}

// The option buttons inside a frame, in the window's control order.
std::vector<ui::OptionButton*> formHandlerOptionsInside(const ui::QuovixForm& form, const ui::Frame& frame) {
    std::vector<ui::OptionButton*> options;
    for (ui::Control* control : formHandlerControls(form)) {
        // The kind test is what allows the static_cast below.
        if (!control->isKind(kKindOptionButton) || !formHandlerInside(*control, frame)) continue;
        options.push_back(static_cast<ui::OptionButton*>(control));
    }
    return options;
}

void formHandlerApplyLook(ui::Frame& frame, const FrameLook& look) {
    // An unset enabled field leaves the frame's enabled state as it was; the colour and bold are
    // always applied.
    if (look.enabled) frame.setEnabled(*look.enabled);
    frame.setForeColor(look.foreColour);
    frame.setFontBold(look.bold);
}

void formHandlerSwitchKind(ui::QuovixForm& form, ui::Frame& frame, int kindCode, bool enable) {
    for (ui::Control* control : formHandlerControls(form)) {
        // This runs before the kind test, so any container-less control on the window ends the
        // whole loop and leaves later controls unchanged.
        if (formHandlerContainerOf(*control) != frame.widget()) continue;
        if (control->isKind(kindCode)) control->setEnabled(enable);
    }
}

// A frame button whose Tag names no slot keeps its place; the layout goes on.
void formHandlerLogBadSlot(const ui::Control& button) {
    ErrorInfo info;
    // The number and text follow the Type mismatch form and are handed to reportError rather than
    // raised.
    info.number = 13;
    info.description = "Type mismatch: the Tag '" + button.Tag().toStdString() + "' of " +
                       button.Name().toStdString() + " is not a slot number";
    info.procedure = "FrameLayoutLFH";
    info.module = kFormHandlerModule;
    info.source = "111";
    reportError(info);
}

ui::Control& formHandlerTitle(const ui::QuovixForm& form) {
    // A window without a control named lblTitle raises error 438 here.
    ui::Control* title = form.control(QStringLiteral("lblTitle"));
    if (!title) raiseError(438, "Object doesn't support this property or method");
    return *title;
}

// The pattern's windows centre their title again whenever its caption changes.
void formHandlerSetTitleCaption(ui::QuovixForm& form, ui::Control& title, const QString& caption) {
    // An unchanged caption returns early, so the title is not centred a second time.
    if (title.Caption() == caption) return;
    title.setCaption(caption);
    LabelCentreLFH(form, title);
}

// The button frame stays live while a window is frozen, so End can be pressed.
void formHandlerEnableButtonFrame(ui::QuovixForm& form) {
    // Index -1 matches any control of that name, whether or not it is an array member.
    if (ControlExistsLFH(form, QStringLiteral("FrameButtons"), -1)) {
        form.control(QStringLiteral("FrameButtons"))->setEnabled(true);
    }
}

FormSnapshot formHandlerSnapshot(ui::QuovixForm& form) {
    const std::vector<ui::Control*> controls = formHandlerControls(form);
    // Entries follow the control list's order; restoring depends on the window having the same
    // controls in the same order.
    FormSnapshot snapshot(controls.size(), FrozenControl{});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::Control& control = *controls[i];
        snapshot[i].enabled = control.Enabled();
        // Colours and captions are recorded only for controls that have them; the other entries
        // keep FrozenControl's defaults.
        if (control.hasColours()) snapshot[i].backColour = control.BackColor();
        if (control.hasCaption()) snapshot[i].caption = control.Caption();
    }
    return snapshot;
}

void formHandlerFreeze(ui::QuovixForm& form, FormSnapshot& snapshot, bool banner) {
    // Each freeze overwrites the snapshot, so freezing twice without a restore records the already
    // frozen look, and the restore then brings that look back.
    snapshot = formHandlerSnapshot(form);
    for (ui::Control* control : formHandlerControls(form)) {
        // cmdEnd is skipped before recolouring, so it keeps both its colour and an enabled state.
        if (control->isKind(kKindCommandButton) && control->Name() == QLatin1String("cmdEnd")) {
            control->setEnabled(true);
            continue;
        }
        // Colours are reset to button face before the control is disabled, and the snapshot taken
        // above holds the old colour.
        if (control->hasColours()) control->setBackColor(ui::vbButtonFace);
        control->setEnabled(false);
    }
    if (banner) {
        ui::Control& title = formHandlerTitle(form);
        // Centring here covers a title that already shows the banner, because
        // formHandlerSetTitleCaption re-centres only when the caption changes.
        LabelCentreLFH(form, title);
        title.setFontBold(true);
        title.setBackColor(kColourActNext);
        title.setEnabled(true);
        formHandlerSetTitleCaption(form, title, kFormHandlerBanner);
    }
    // The button frame was recorded before this, so a later restore returns it to its recorded
    // enabled state.
    formHandlerEnableButtonFrame(form);
}

void formHandlerRestore(ui::QuovixForm& form, const FormSnapshot& snapshot) {
    const std::vector<ui::Control*> controls = formHandlerControls(form);
    const ui::Control* titleBefore = form.control(QStringLiteral("lblTitle"));
    // While frozen with a banner, this is the banner caption; it is compared after the restore to
    // decide whether the title must be centred again.
    const QString bannerCaption = titleBefore ? titleBefore->Caption() : QString();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // A restore without a matching freeze stops here.
        const FrozenControl& recorded = snapshot.at(i);
        ui::Control& control = *controls[i];
        // Controls are matched only by position, so a control added after the freeze shifts the
        // entries that follow it.
        control.setEnabled(recorded.enabled);
        if (control.hasColours()) control.setBackColor(recorded.backColour);
        if (control.hasCaption()) control.setCaption(recorded.caption);
    }
    ui::Control& title = formHandlerTitle(form);
    // Bold is turned off whatever the title was before the freeze, since the snapshot does not
    // record bold.
    title.setFontBold(false);
    // Centred again, as on every change of the title, once it is plain again.
    if (title.Caption() != bannerCaption) LabelCentreLFH(form, title);
    // This runs after the loop, so the button frame ends up enabled even when the snapshot
    // recorded it as disabled.
    formHandlerEnableButtonFrame(form);
}

ExitRoutine& formHandlerExitRoutine() {
    // Each holder is a function-local static, built on its first call, so the setters below can be
    // called from anywhere without depending on the order of static initialisation.
    static ExitRoutine routine;
    return routine;
}

OrderlyEnd& formHandlerOrderlyEnd() {
    static OrderlyEnd end;
    return end;
}

InformationWindow& formHandlerInformationWindow() {
    static InformationWindow window;
    return window;
}

NumericField formHandlerField(double lowest, double highest, const QString& fallback, bool decimals) {
    // The numeric routines take the fallback as a std::string, so it is converted once here.
    return NumericField{lowest, highest, fallback.toStdString(), decimals};
}

}  // namespace

// ---------------------------------------------------------------------------
// The common window pattern
// ---------------------------------------------------------------------------

void FormCaptionAndKludgeLFH(ui::QuovixForm& form) {
    try {
        // Names shorter than three characters raise error 5, so patternCaption is only reached
        // with longer names.
        if (form.Name().size() < 3) raiseError(5, "Invalid procedure call or argument");
        form.setCaption(ui::patternCaption(form.Name()));
        form.setWindowIcon(QGuiApplication::windowIcon());
        // The visible standard buttons are repainted once the caption and icon are set.
        FrameButtonsKludgeLFH(form);
    } catch (...) {
        reportCurrentException("FormCaptionAndKludgeLFH", kFormHandlerModule);
    }
}

void FrameButtonsKludgeLFH(ui::QuovixForm& form) {
    try {
        // Built once, on the first call, and shared by every later call.
        static const std::array<QString, 4> kRepainted = {
            QStringLiteral("cmdContinue"), QStringLiteral("cmdEnd"), QStringLiteral("cmdPause"),
            QStringLiteral("cmdReset")};
        for (ui::Control* control : formHandlerControls(form)) {
            // Only visible command buttons named in kRepainted get update(), which schedules a
            // repaint of the widget.
            if (!control->isKind(kKindCommandButton) || !control->Visible()) continue;
            if (std::find(kRepainted.begin(), kRepainted.end(), control->Name()) == kRepainted.end())
                continue;
            control->widget()->update();
        }
    } catch (...) {
        reportCurrentException("FrameButtonsKludgeLFH", kFormHandlerModule);
    }
}

void FrameLayoutLFH(ui::QuovixForm& form, ui::Frame& frame) {
    try {
        struct SlottedButton {
            ui::Control* button;
            long slot;
        };
        std::vector<SlottedButton> buttons;
        long slotCount = 0;
        for (ui::Control* control : formHandlerControls(form)) {
            if (!control->isKind(kKindCommandButton) || !formHandlerInside(*control, frame)) continue;
            // The slot comes from the button's Tag text, which designFrameButtons writes as a
            // number.
            const std::optional<long> slot = buttonSlotFromTag(control->Tag().toStdString());
            if (!slot) {
                // A bad Tag is reported and the button is left where it is, while the rest are
                // still laid out.
                formHandlerLogBadSlot(*control);
                continue;
            }
            // The slot count is the largest absolute slot; tags 1, 2, 3 and 4 give four slots, and
            // a tag of -2 counts as 2.
            slotCount = std::max(slotCount, std::labs(*slot));
            buttons.push_back({control, *slot});
        }
        // A count of zero means no button got a slot, so buttons.back() below is only reached with
        // at least one button.
        if (slotCount <= 0) return;

        const ButtonFrameLayout layout(static_cast<double>(frame.Width()),
                                       static_cast<double>(frame.Height()), slotCount);
        for (const SlottedButton& entry : buttons) {
            ui::Control& button = *entry.button;
            // The first pass changes only the size and keeps each button's current left and top.
            button.Move(static_cast<double>(button.Left()), static_cast<double>(button.Top()),
                        layout.buttonWidth(), layout.buttonHeight());
        }
        // Every button took the same size; the screen may have rounded it.
        const double heightTaken = static_cast<double>(buttons.back().button->Height());
        const double widthTaken = static_cast<double>(buttons.back().button->Width());
        // Every button gets the same top, derived from the height the screen actually gave.
        const double top = static_cast<double>(layout.top(heightTaken));
        for (const SlottedButton& entry : buttons) {
            // The second pass moves each button to its slot's left, computed from the width the
            // screen actually gave.
            entry.button->Move(layout.left(entry.slot, widthTaken), top);
        }
    } catch (...) {
        reportCurrentException("FrameLayoutLFH", kFormHandlerModule);
    }
}

void LabelCentreLFH(ui::QuovixForm& form, ui::Control& label) {
    try {
        const QWidget* widget = label.widget();
        // A label without a widget cannot be measured, so it raises error 438 here.
        if (!widget) raiseError(438, "Object doesn't support this property or method");
        // Measured in the label's own font, so that a bold banner fits too.
        const int pixels = ui::textPixelSize(widget->font(), label.Caption()).width();
        label.setWidth(static_cast<double>(ui::twipsFromPixels(pixels)));
        // The width is read back after setting it, so any rounding in the conversion is centred
        // too.
        label.setLeft(centredStart(0, static_cast<double>(form.Width()), static_cast<double>(label.Width())));
    } catch (...) {
        reportCurrentException("LabelCentreLFH", kFormHandlerModule);
    }
}

void LongButtonCaptionSetLFH(ui::CommandButton& button, QString& caption) {
    try {
        std::string text = caption.toStdString();
        // caption is both input and output: the caller's string gets text back as twoLineCaption
        // left it, and the button shows the two-line form.
        const std::string twoLines = twoLineCaption(text);
        caption = QString::fromStdString(text);
        button.setCaption(QString::fromStdString(twoLines));
    } catch (...) {
        reportCurrentException("LongButtonCaptionSetLFH", kFormHandlerModule);
    }
}

void LongButtonCaptionSetLFH(ui::CommandButton& button, const char* caption) {
    // The C string is read as Latin-1 and then handed on as an editable copy.
    QString text = QString::fromLatin1(caption);
    LongButtonCaptionSetLFH(button, text);
}

// Centred on the screen; each further copy's window a title bar lower and to the right, so that
// copies never hide one another's windows; always inside the screen's available area.
void FormCentreAbsoluteLFH(ui::QuovixForm& form) {
    try {
        // Minimised and maximised windows are left where they are.
        if (form.isMinimized() || form.isMaximized()) return;
        const std::optional<platform::PixelRect> screen = platform::services().screen->screenArea();
        if (!screen) return;
        // Without an available area the whole screen area is used instead.
        const platform::PixelRect area = ui::availableArea().value_or(*screen);
        ui::placeWindowFrame(form, ui::centredFramePlace(ui::frameWidthOf(form), ui::frameHeightOf(form),
                                                         *screen, area, copyPositionAmongLiveCopies()));
    } catch (...) {
        reportCurrentException("FormCentreAbsoluteLFH", kFormHandlerModule);
    }
}

void FormInCentreOfFormLFH(ui::QuovixForm& moved, const ui::QuovixForm& reference) {
    try {
        const auto centred = [](int origin, int outer, int inner) {
            // The start is rounded to the nearest whole pixel for placeWindowFrame.
            return static_cast<int>(std::lround(centredStart(origin, outer, inner)));
        };
        const ui::FramePoint frame = ui::framePointOf(reference);
        // Both axes use the outer frame sizes of the two windows, measured from the reference
        // window's frame corner.
        const int left = centred(frame.left, ui::frameWidthOf(reference), ui::frameWidthOf(moved));
        const int top = centred(frame.top, ui::frameHeightOf(reference), ui::frameHeightOf(moved));
        ui::placeWindowFrame(moved, {left, top});
    } catch (...) {
        reportCurrentException("FormInCentreOfFormLFH", kFormHandlerModule);
    }
}

void FormOnTopLFH(ui::QuovixForm& form, bool onTop) {
    try {
        form.setStayOnTop(onTop);
    } catch (...) {
        reportCurrentException("FormOnTopLFH", kFormHandlerModule);
    }
}

void FormTranslucentLFH(ui::QuovixForm& form, int level) {
    try {
        if (translucencyLevelValid(level)) {
            form.setOpacityLevel(level);
            return;
        }
        // An invalid level still changes the window: the fallback is applied first, and only then
        // is the out-of-limits error raised and reported.
        form.setOpacityLevel(kTranslucencyFallbackLevel);
        raiseError(800, "Translucence is outside limits at " + std::to_string(level) +
                            " so it has been set at " + std::to_string(kTranslucencyFallbackLevel));
    } catch (...) {
        reportCurrentException("FormTranslucentLFH", kFormHandlerModule);
    }
}

void FormColourChangeLFH(ui::QuovixForm& form, long colour) {
    try {
        form.setBackColor(colour);
        for (ui::Control* control : formHandlerControls(form)) {
            // Controls without colours are skipped; the window itself always gets the colour.
            if (control->hasColours()) control->setBackColor(colour);
        }
    } catch (...) {
        reportCurrentException("FormColourChangeLFH", kFormHandlerModule);
    }
}

void FormDisableLFH(ui::QuovixForm& form, bool disable) {
    try {
        // Enabling turns every control on, including any that were disabled before the call.
        for (ui::Control* control : formHandlerControls(form)) control->setEnabled(!disable);
    } catch (...) {
        reportCurrentException("FormDisableLFH", kFormHandlerModule);
    }
}

void FormsHideAllLoadedLFH(bool hide) {
    try {
        // The list is fetched once, and each window is then hidden or shown in that order.
        const std::vector<ui::QuovixForm*> forms = ui::QuovixForm::loadedForms();
        for (ui::QuovixForm* form : forms) {
            if (hide) {
                form->Hide();
            } else {
                form->show();
            }
        }
    } catch (...) {
        reportCurrentException("FormsHideAllLoadedLFH", kFormHandlerModule);
    }
}

int FormsLoadedLFH() {
    try {
        return static_cast<int>(ui::QuovixForm::loadedForms().size());
    } catch (...) {
        reportCurrentException("FormsLoadedLFH", kFormHandlerModule);
        // A failure is reported and counted as no windows.
        return 0;
    }
}

int FormCopiesLoadedLFH(const QString& name) {
    try {
        return ui::QuovixForm::copiesLoaded(name);
    } catch (...) {
        reportCurrentException("FormCopiesLoadedLFH", kFormHandlerModule);
        // A failure is reported and counted as no copies.
        return 0;
    }
}

// --- the members every window of the pattern carries

void designFrameButtons(std::initializer_list<FrameButtonDesign> buttons) {
    for (const FrameButtonDesign& design : buttons) {
        design.button.setCaption(QString::fromLatin1(design.caption));
        // The slot is stored as Tag text, which FrameLayoutLFH reads back through
        // buttonSlotFromTag.
        design.button.setTag(QString::number(design.slot));
    }
}

void StandardButtonsSetLFH(ui::CommandButton& cmdContinue, ui::CommandButton& cmdInformation,
                           ui::CommandButton& cmdReset, ui::CommandButton& cmdEnd) {
    // The four slots give FrameLayoutLFH a slot count of four.
    designFrameButtons({{cmdContinue, "Continue", 1},
                        {cmdInformation, "Information", 2},
                        {cmdReset, "Reset this Form", 3},
                        {cmdEnd, "End QUOVIX", 4}});
}

void patternFormLoad(ui::QuovixForm& form) {
    // KeyPreview is set so the window sees keys before its controls do.
    form.setKeyPreview(true);
    if (ui::Control* title = form.control(QStringLiteral("lblTitle"))) LabelCentreLFH(form, *title);
    // FrameButtons is laid out only when it exists and is a Frame; otherwise dynamic_cast gives
    // null and layout is skipped.
    if (auto* frame = dynamic_cast<ui::Frame*>(form.control(QStringLiteral("FrameButtons")))) {
        FrameLayoutLFH(form, *frame);
    }
}

void setExitRoutine(ExitRoutine routine) {
    formHandlerExitRoutine() = std::move(routine);
}

void callExitRoutine(ui::QuovixForm* form, bool restart) {
    // The routine is copied before the call, so a routine that installs a new one through
    // setExitRoutine does not replace itself while it is still running.
    const ExitRoutine routine = formHandlerExitRoutine();
    if (routine) routine(form, restart);
}

bool exitRoutineInstalled() {
    return static_cast<bool>(formHandlerExitRoutine());
}

void patternEndClick() {
    // The End button passes no window and no restart.
    callExitRoutine(nullptr, false);
}

void setOrderlyEnd(OrderlyEnd end) {
    formHandlerOrderlyEnd() = std::move(end);
}

void callOrderlyEnd() {
    // Copied before the call for the same reason as in callExitRoutine.
    const OrderlyEnd end = formHandlerOrderlyEnd();
    if (end) end();
}

bool orderlyEndInstalled() {
    return static_cast<bool>(formHandlerOrderlyEnd());
}

void setInformationWindow(InformationWindow window) {
    formHandlerInformationWindow() = std::move(window);
}

bool informationWindowInstalled() {
    return static_cast<bool>(formHandlerInformationWindow());
}

namespace {

// The Information window, loaded when needed; nullptr until the shell installs it.
ui::QuovixForm* installedInformationWindow() {
    const InformationWindow opener = formHandlerInformationWindow();
    // Returns whatever the installed opener returns, which may itself be null.
    return opener ? opener() : nullptr;
}

}  // namespace

void loadInformationWindow() {
    // The window pointer is dropped; only the loading done by the opener matters here.
    installedInformationWindow();
}

void patternInformationClick(ui::QuovixForm& form) {
    ui::QuovixForm* information = installedInformationWindow();
    if (!information) return;
    // The calling window is recorded before it is hidden, and only then is the Information window
    // shown.
    information->frmCalledByFP = &form;
    form.Hide();
    information->Show();
}

// ---------------------------------------------------------------------------
// Freezing a window during disk work
// ---------------------------------------------------------------------------

void FormDisableRestoreToLastLFH(ui::QuovixForm& form, bool freeze, FormSnapshot& snapshot, bool banner) {
    try {
        if (freeze) {
            // The caller keeps snapshot between the freeze call and the restore call; restoring
            // with a snapshot from another window or an empty one fails at its first missing
            // entry.
            formHandlerFreeze(form, snapshot, banner);
        } else {
            formHandlerRestore(form, snapshot);
        }
    } catch (...) {
        reportCurrentException("FormDisableRestoreToLastLFH", kFormHandlerModule);
    }
}

FormSnapshot formLookSnapshot(ui::QuovixForm& form) {
    try {
        return formHandlerSnapshot(form);
    } catch (...) {
        reportCurrentException("formLookSnapshot", kFormHandlerModule);
        // A failure is reported and gives an empty snapshot, and restoring from that fails at the
        // first control.
        return {};
    }
}

void formLookRestore(ui::QuovixForm& form, const FormSnapshot& snapshot) {
    try {
        formHandlerRestore(form, snapshot);
    } catch (...) {
        reportCurrentException("formLookRestore", kFormHandlerModule);
    }
}

// ---------------------------------------------------------------------------
// Step frames
// ---------------------------------------------------------------------------

void FrameEmphasiseLFH(ui::QuovixForm& form, ui::Frame& frame, int kindCode) {
    try {
        // Controls of other kinds inside the frame keep their current enabled state.
        formHandlerApplyLook(frame, stepFrameLook(StepFrameLook::Emphasised));
        for (ui::Control* control : formHandlerControls(form)) {
            // The kind first, so a timer is never asked for its container.
            if (control->isKind(kindCode) && formHandlerInside(*control, frame)) control->setEnabled(true);
        }
    } catch (...) {
        reportCurrentException("FrameEmphasiseLFH", kFormHandlerModule);
    }
}

void FrameFadeLFH(ui::QuovixForm&, ui::Frame& frame) {
    try {
        // The window argument is not used; only the frame's own look changes.
        formHandlerApplyLook(frame, stepFrameLook(StepFrameLook::Faded));
    } catch (...) {
        reportCurrentException("FrameFadeLFH", kFormHandlerModule);
    }
}

void FrameDisableLFH(ui::QuovixForm& form, ui::Frame& frame) {
    try {
        formHandlerApplyLook(frame, stepFrameLook(StepFrameLook::Disabled));
    } catch (...) {
    }
    formHandlerEachInside(form, frame, [](ui::Control& control) { control.setEnabled(false); });
}

void FrameDisableFadeEmphasiseLFH(ui::QuovixForm& form, ui::Frame& frameToDisable, ui::Frame& frameToFade,
                                  ui::Frame& frameToEmphasise, int kindCode) {
    try {
        // Steps run in this order: disable, fade, emphasise. If one frame is passed in two roles,
        // the later step's look wins, so a frame passed as both the one to disable and the one to
        // emphasise ends up emphasised.
        FrameDisableLFH(form, frameToDisable);
        FrameFadeLFH(form, frameToFade);
        FrameEmphasiseLFH(form, frameToEmphasise, kindCode);
    } catch (...) {
        reportCurrentException("FrameDisableFadeEmphasiseLFH", kFormHandlerModule);
    }
}

void FrameControlDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable) {
    // Enabling first turns on the window and the frame so the enabled controls can be used;
    // disabling leaves both as they were.
    if (enable) {
        form.setEnabled(true);
        frame.setEnabled(true);
    }
    formHandlerEachInside(form, frame, [enable](ui::Control& control) { control.setEnabled(enable); });
}

void FrameControlDisplayAndEnableLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable, bool show) {
    // The frame is enabled only when enabling, and every control inside gets both the visibility
    // and the enabled state.
    if (enable) frame.setEnabled(true);
    formHandlerEachInside(form, frame, [enable, show](ui::Control& control) {
        control.setVisible(show);
        control.setEnabled(enable);
    });
}

void FrameControlDisplayLFH(ui::QuovixForm& form, ui::Frame& frame, bool show) {
    formHandlerEachInside(form, frame, [show](ui::Control& control) { control.setVisible(show); });
}

void FrameCheckBoxDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable) {
    try {
        // Goes through formHandlerSwitchKind, so any container-less control on the window stops
        // the loop and the error is reported here.
        formHandlerSwitchKind(form, frame, kKindCheckBox, enable);
    } catch (...) {
        reportCurrentException("FrameCheckBoxDisablerLFH", kFormHandlerModule);
    }
}

void FrameOptionButtonDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable) {
    try {
        formHandlerSwitchKind(form, frame, kKindOptionButton, enable);
    } catch (...) {
        reportCurrentException("FrameOptionButtonDisablerLFH", kFormHandlerModule);
    }
}

void FrameTextBoxDisablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable) {
    try {
        formHandlerSwitchKind(form, frame, kKindTextBox, enable);
    } catch (...) {
        reportCurrentException("FrameTextBoxDisablerLFH", kFormHandlerModule);
    }
}

bool FrameControlExistsLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& control) {
    try {
        for (ui::Control* candidate : formHandlerControls(form)) {
            // The container check runs before the identity check, so a container-less control
            // earlier in the list makes the answer false through the reported error.
            if (formHandlerContainerOf(*candidate) == frame.widget() && candidate == &control) return true;
        }
        return false;
    } catch (...) {
        reportCurrentException("FrameControlExistsLFH", kFormHandlerModule);
        return false;
    }
}

bool FrameControlArrayIndexExistsLFH(ui::QuovixForm& form, ui::Frame& frame, int index) {
    // A negative index never matches; otherwise only array members directly inside the frame are
    // checked.
    if (index < 0) return false;
    bool found = false;
    formHandlerEachInside(form, frame, [index, &found](ui::Control& control) {
        if (control.isArrayMember() && control.Index() == index) found = true;
    });
    return found;
}

void FrameDisableOneLineIfValidLFH(ui::QuovixForm& form, ui::Frame& frame, int index) {
    try {
        // The row is disabled only when the frame holds an array member with that index.
        if (!FrameControlArrayIndexExistsLFH(form, frame, index)) return;
        for (ui::Control* control : formHandlerControls(form)) {
            if (formHandlerRow(*control) != index) continue;
            // Only kinds that disabledRowBackColour gives a colour for are greyed; the rest of the
            // row is left alone.
            const std::optional<long> backColour = disabledRowBackColour(control->kindCode());
            if (!backColour || !formHandlerInside(*control, frame)) continue;
            control->setEnabled(false);
            control->setBackColor(*backColour);
        }
    } catch (...) {
        reportCurrentException("FrameDisableOneLineIfValidLFH", kFormHandlerModule);
    }
}

void FrameDisableOneLineRightOfLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& reference,
                                   int index) {
    // The reference's Left is read once, before any control in the frame changes.
    const long referenceLeft = reference.Left();
    formHandlerEachInside(form, frame, [index, referenceLeft](ui::Control& control) {
        if (formHandlerRow(control) == index && isRightOf(control.Left(), referenceLeft)) {
            control.setEnabled(false);
        }
    });
}

void FrameHideRightOfControlLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& reference,
                                bool show) {
    const long referenceLeft = reference.Left();
    formHandlerEachInside(form, frame, [show, referenceLeft](ui::Control& control) {
        // Every control inside the frame to the right of the reference is affected, whatever its
        // row.
        if (isRightOf(control.Left(), referenceLeft)) control.setVisible(show);
    });
}

void FrameHideRightOfControlOneLineLFH(ui::QuovixForm& form, ui::Frame& frame, const ui::Control& reference,
                                       bool show, int index) {
    const long referenceLeft = reference.Left();
    formHandlerEachInside(form, frame, [show, index, referenceLeft](ui::Control& control) {
        if (formHandlerRow(control) == index && isRightOf(control.Left(), referenceLeft)) {
            control.setVisible(show);
        }
    });
}

void FrameHideRowsAfterIndexLFH(ui::QuovixForm& form, ui::Frame& frame, bool show, int index) {
    formHandlerEachInside(form, frame, [show, index](ui::Control& control) {
        // Rows above the index change, so index 2 shows or hides rows 3 onwards; rows at or below
        // it keep their visibility.
        if (formHandlerRow(control) > index) control.setVisible(show);
    });
}

// ---------------------------------------------------------------------------
// Numeric text boxes
// ---------------------------------------------------------------------------

QString TextBoxNumericVetLFH(ui::TextBox& box, double lowest, double highest, const QString& fallback,
                             bool decimals) {
    try {
        const QString trimmed = QString::fromStdString(trimSpaces(box.Text().toStdString()));
        // Only changed text is written back, so the box is not set to the same value.
        if (trimmed != box.Text()) box.setText(trimmed);
        // Read afresh: the box's own change handler may have run meanwhile.
        std::string text = box.Text().toStdString();
        const NumericField field = formHandlerField(lowest, highest, fallback, decimals);
        // The vetted text is returned, not written; bindNumericTextBox writes it and moves the
        // cursor.
        return QString::fromStdString(numericEntryAfterKeystroke(text, field));
    } catch (...) {
        reportCurrentException("TextBoxNumericVetLFH", kFormHandlerModule);
        return {};
    }
}

QString commitNumericTextBox(ui::TextBox& box, const NumericField& field) {
    try {
        const QString committed =
            QString::fromStdString(numericEntryCommitted(box.Text().toStdString(), field));
        // Only a changed value is written, and the committed text is returned whether or not the
        // box changed.
        if (committed != box.Text()) box.setText(committed);
        return committed;
    } catch (...) {
        reportCurrentException("commitNumericTextBox", kFormHandlerModule);
        return {};
    }
}

void bindNumericTextBox(ui::TextBox& box, const NumericField& field, std::function<bool()> skip) {
    // The field is captured by value, so later changes to the caller's field do not reach either
    // handler.
    const QString fallback = QString::fromStdString(field.fallback);
    box.onChange = [&box, field, fallback, skip] {
        // The skip test runs before any vetting, and a missing skip means always vet.
        if (skip && skip()) return;
        const QString vetted =
            TextBoxNumericVetLFH(box, field.lowest, field.highest, fallback, field.decimals);
        if (vetted != box.Text()) box.setText(vetted);
        // The cursor goes to the end after each vet, since setText may move it.
        box.setCursorPosition(static_cast<int>(box.Text().size()));
    };
    // The connection's context is the box itself, so Qt drops it when the box is destroyed.
    QObject::connect(&box, &QLineEdit::editingFinished, &box,
                     [&box, field] { commitNumericTextBox(box, field); });
}

// ---------------------------------------------------------------------------
// Control groups
// ---------------------------------------------------------------------------

int OptionButtonNumberSetLFH(ui::QuovixForm& form, ui::Frame& frame) {
    try {
        for (ui::OptionButton* option : formHandlerOptionsInside(form, frame)) {
            // The first selected option in control order gives the result; -1 means none is
            // selected, and a failure is reported and returns 0.
            if (option->Value()) return formHandlerArrayIndex(*option);
        }
        return -1;
    } catch (...) {
        reportCurrentException("OptionButtonNumberSetLFH", kFormHandlerModule);
        return 0;
    }
}

void OptionButtonSetterLFH(ui::QuovixForm& form, ui::Frame& frame, int index) {
    try {
        for (ui::OptionButton* option : formHandlerOptionsInside(form, frame)) {
            // Every option with a matching index is set; a non-array option raises error 343 and
            // stops the loop.
            if (formHandlerArrayIndex(*option) == index) option->setValue(true);
        }
    } catch (...) {
        reportCurrentException("OptionButtonSetterLFH", kFormHandlerModule);
    }
}

void OptionButtonResetToBlankLFH(ui::QuovixForm& form, ui::Frame& frame) {
    try {
        for (ui::OptionButton* option : formHandlerOptionsInside(form, frame)) option->setValue(false);
    } catch (...) {
        reportCurrentException("OptionButtonResetToBlankLFH", kFormHandlerModule);
    }
}

void OptionButtonColourerLFH(ui::QuovixForm& form, ui::Frame& frame, long colour, bool backColour,
                             bool bold) {
    try {
        for (ui::OptionButton* option : formHandlerOptionsInside(form, frame)) {
            // Each field of the look is optional, and unset fields leave that property of the
            // option as it is.
            const OptionLook look = optionButtonLook(option->Value(), colour, backColour, bold);
            if (look.bold) option->setFontBold(*look.bold);
            if (look.foreColour) option->setForeColor(*look.foreColour);
            if (look.backColour) option->setBackColor(*look.backColour);
        }
    } catch (...) {
        reportCurrentException("OptionButtonColourerLFH", kFormHandlerModule);
    }
}

void OptionButtonEnableLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable, int first, int last) {
    try {
        for (ui::OptionButton* option : formHandlerOptionsInside(form, frame)) {
            const bool inRange = indexInRange(formHandlerArrayIndex(*option), first, last);
            // Options inside the range get enable and the rest get its opposite; with first 2,
            // last 4 and enable true, the options indexRange accepts are enabled and all others
            // disabled.
            option->setEnabled(inRange ? enable : !enable);
        }
    } catch (...) {
        reportCurrentException("OptionButtonEnableLFH", kFormHandlerModule);
    }
}

void OptionButtonRevealLFH(ui::QuovixForm& form, ui::Frame& frame, bool show, int first, int last) {
    try {
        for (ui::OptionButton* option : formHandlerOptionsInside(form, frame)) {
            const bool inRange = indexInRange(formHandlerArrayIndex(*option), first, last);
            option->setVisible(inRange ? show : !show);
        }
    } catch (...) {
        reportCurrentException("OptionButtonRevealLFH", kFormHandlerModule);
    }
}

void CheckBoxesResetToBlankLFH(ui::QuovixForm& form, bool recolour, ui::Frame* frame) {
    try {
        for (ui::Control* control : formHandlerControls(form)) {
            if (!control->isKind(kKindCheckBox)) continue;
            // A null frame means every check box on the window.
            if (frame && !formHandlerInside(*control, *frame)) continue;
            auto* box = static_cast<ui::CheckBox*>(control);
            if (recolour) box->setBackColor(ui::vbButtonFace);
            // The value is written only when it is not already 0.
            if (box->Value() != 0) box->setValue(0);
        }
    } catch (...) {
        reportCurrentException("CheckBoxesResetToBlankLFH", kFormHandlerModule);
    }
}

void ComboBoxesResetLFH(ui::QuovixForm& form, ui::Frame* frame) {
    try {
        for (ui::Control* control : formHandlerControls(form)) {
            if (!control->isKind(kKindComboBox)) continue;
            if (frame && !formHandlerInside(*control, *frame)) continue;
            // A null frame covers the whole window, and every combo box it covers gets list index
            // -1.
            static_cast<ui::ComboBox*>(control)->setListIndex(-1);
        }
    } catch (...) {
        reportCurrentException("ComboBoxesResetLFH", kFormHandlerModule);
    }
}

void ComboBoxFillLFH(ui::ComboBox& box, const ComboBoxContent& content) {
    try {
        box.Clear();
        for (const std::string& item : content.items) box.AddItem(QString::fromStdString(item));
        // The text is set after the items, so it is applied to the refilled list.
        box.setText(QString::fromStdString(content.text));
    } catch (...) {
        reportCurrentException("ComboBoxFillLFH", kFormHandlerModule);
    }
}

void TextBoxesResetToBlankLFH(ui::QuovixForm& form, ui::Frame& frame) {
    try {
        for (ui::Control* control : formHandlerControls(form)) {
            // Only text boxes directly inside the frame are cleared.
            if (control->isKind(kKindTextBox) && formHandlerInside(*control, frame))
                control->setText(QString());
        }
    } catch (...) {
        reportCurrentException("TextBoxesResetToBlankLFH", kFormHandlerModule);
    }
}

void ButtonEnablerLFH(ui::QuovixForm& form, ui::Frame& frame, bool enable) {
    // Each call reports its own failure, so a failure among check boxes still lets option buttons
    // and text boxes change.
    FrameCheckBoxDisablerLFH(form, frame, enable);
    FrameOptionButtonDisablerLFH(form, frame, enable);
    FrameTextBoxDisablerLFH(form, frame, enable);
}

void ContinueButtonEnabledLFH(ui::QuovixForm& form, long colour, bool enable, const QString& caption) {
    try {
        ui::Control* button = form.control(QStringLiteral("cmdContinue"));
        // A window without cmdContinue raises error 438 here.
        if (!button) raiseError(438, "Object doesn't support this property or method");
        button->setEnabled(enable);
        // Enabled buttons take the given colour and disabled ones take button face.
        button->setBackColor(enable ? colour : ui::vbButtonFace);
        // An empty caption keeps the button's current caption.
        if (!caption.isEmpty()) button->setCaption(caption);
    } catch (...) {
        reportCurrentException("ContinueButtonEnabledLFH", kFormHandlerModule);
    }
}

void EnableControlArray(ui::QuovixForm& form, const QString& name, bool enable) {
    try {
        for (ui::Control* control : formHandlerControls(form)) {
            // Every control sharing the name, that is every member of the array, gets the same
            // state.
            if (control->Name() == name) control->setEnabled(enable);
        }
    } catch (...) {
        reportCurrentException("EnableControlArray", kFormHandlerModule);
    }
}

bool ControlExistsLFH(ui::QuovixForm& form, const QString& name, int index) {
    try {
        for (ui::Control* control : formHandlerControls(form)) {
            if (control->Name() != name) continue;
            // A negative index matches the first control of that name; otherwise a same-named
            // control that is not an array member raises error 343, which is reported and gives
            // false.
            if (index < 0 || formHandlerArrayIndex(*control) == index) return true;
        }
        return false;
    } catch (...) {
        reportCurrentException("ControlExistsLFH", kFormHandlerModule);
        return false;
    }
}

bool ControlIsArrayLFH(ui::QuovixForm& form, const ui::Control& control) {
    try {
        const std::vector<ui::Control*> controls = formHandlerControls(form);
        // The control counts as an array when any other control on the window shares its name; the
        // control itself need not be on this window.
        return std::any_of(controls.begin(), controls.end(), [&control](const ui::Control* other) {
            return other != &control && other->Name() == control.Name();
        });
    } catch (...) {
        reportCurrentException("ControlIsArrayLFH", kFormHandlerModule);
        return false;
    }
}

}  // namespace quovix
