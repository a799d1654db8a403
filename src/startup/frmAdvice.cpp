#include "startup/frmAdvice.h"

#include <memory>

#include "common/ErrorReport.h"
#include "copies/ScriptPlayer.h"
#include "engine/CopyTable.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "library/prjLibrary.h"
#include "platform/PlatformServices.h"
#include "platform/Printing.h"
#include "services/libPrint.h"
#include "services/libUtilitiesVB.h"
#include "shell/frmOffice.h"
#include "startup/AdviceText.h"
#include "startup/frmQualityControl.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"
#include "ui/ModalHelper.h"
#include "ui/libRTBs.h"

namespace quovix {

namespace {

constexpr const char* kAdviceForm = "frmAdvice";
constexpr const char* kAdviceEndMessage = "Things are not looking good - QUOVIX will now End";
constexpr const char* kAdviceCrLf = "\r\n";
constexpr const char* kAdviceErrorLog = "Error Log";  // the button that opens the log
constexpr long kAdviceProblemText = 0x00FFFF;         // yellow
constexpr long kAdviceProblemBack = 0x0000FF;         // red
constexpr long kAdviceInformationText = 0x000000;
constexpr long kAdviceInformationBack = 0x10EE00;  // green
constexpr long kAdviceDefaultButton = 0x00FF00;

// Start-up sets the flag before the window can load (it needs the Office
// window first); the window takes it when it is made.
bool& adviceResetBeforeLoad() {
    static bool reset = false;
    return reset;
}

// Without a printer the advice goes into a PDF file, and the question says where.
std::string advicePrintQuestion(const std::string& pdfFolder) {
    const std::string question = std::string("Do you wish to print this advice?") + kAdviceCrLf + kAdviceCrLf;
    if (!pdfFolder.empty()) {
        return question + "There is no printer, so the advice will be written as a PDF file in the " +
               kAdviceCrLf + "folder '" + pdfFolder + "'" + kAdviceCrLf;
    }
    return question + "If your printer is not connected, the output will wait in its " + kAdviceCrLf +
           "print queue, which your desktop's printer settings show" + kAdviceCrLf;
}

std::string advicePdfWritten(const std::string& file) {
    return std::string("The advice has been written as a PDF file:") + kAdviceCrLf + kAdviceCrLf + file +
           kAdviceCrLf;
}

std::string advicePaperWidthQuestion() {
    return std::string("QUOVIX cannot detect the Paper Width in your printer and will ") + kAdviceCrLf +
           "assume it is a maximum of 5 inches (127mm). Is this acceptable?" + kAdviceCrLf;
}

}  // namespace

void setAdviceResetFlag(bool on) {
    adviceResetBeforeLoad() = on;
    if (FrmAdvice* advice = ui::loadedInstance<FrmAdvice>()) advice->blnResetFP = on;
}

FrmAdvice::FrmAdvice() : QuovixForm(QStringLiteral("frmAdvice")) {
    blnResetFP = adviceResetBeforeLoad();
    setCaption(QStringLiteral(" "));
    setWidth(8910);
    setHeight(7935);
    rtbAdvice.Move(240, 240, 8415, 4815);
    // The advice is read, selected and copied, never typed into: the keys go to the buttons.
    rtbAdvice.setLocked(true);
    rtbAdvice.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Frame1.Move(240, 5160, 8415, 1695);
    lblMessage.Move(240, 240, 7905, 615);
    lblMessage.setFontSize(9.75);
    lblMessage.setWordWrap(true);
    lblMessage.setCaption(QStringLiteral(
        "Note: You can have more or fewer of these guidance messages by ticking an Option Button "
        "below. This is implemented instantly ie when the option button is clicked"));
    const QString levels[] = {QStringLiteral("Introductory Mode       Lots of Advice given"),
                              QStringLiteral("Intermediate Mode       Some Advice given"),
                              QStringLiteral("Expert Mode                Only very occasional advice given")};
    for (int i = 0; i < 3; ++i) {
        auto& option = optGuide.add(new ui::OptionButton(&Frame1, QStringLiteral("optGuide"), i));
        option.Move(240, 840 + 240 * i, 5205, 225);
        option.setCaption(levels[i]);
    }
    optGuide[0].setValue(true);
    optGuide.onClick([this](int Index) { optGuide_Click(Index); });
    txtReference.Move(6960, 1320, 1335, 210);
    txtReference.setLocked(true);
    txtReference.setFrame(false);
    txtReference.setBackColor(ui::vbButtonFace);
    FrameButtons.Move(240, 6840, 8415, 855);
    ui::CommandButton* buttons[] = {&cmd1, &cmd2, &cmd3};
    for (int i = 0; i < 3; ++i) buttons[i]->setTag(QString::number(i + 1));
    cmd1.setDefaultButton(true);
    cmd1.setBackColor(kAdviceDefaultButton);
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
    cmd3.onClick = [this] { cmd3_Click(); };
}

FrmAdvice::~FrmAdvice() = default;

void FrmAdvice::Form_Load() {
    try {
        patternFormLoad(*this);
        rtbAdvice.setRightMargin(rtbAdvice.Width() - 400);
        txtReference.setText(QString());
        FormCentreAbsoluteLFH(*this);
        if (FormCopiesLoadedLFH(QStringLiteral("frmOffice")) <= 0) {
            raiseError(800, "frmOffice should ALWAYS be loaded", "114");
        }
        mirrorOfficeLevel();
    } catch (...) {
        reportCurrentException("Form_Load", kAdviceForm, true);
    }
}

// Choosing an option this way runs optGuide_Click, which does nothing while
// blnResetFP is set.
void FrmAdvice::mirrorOfficeLevel() {
    FrmOffice& office = frmOffice();
    for (int i = 0; i < 3; ++i) optGuide[i].setValue(office.optAdvice[i].Value());
}

void FrmAdvice::Form_Activate() {
    try {
        FormCaptionAndKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Activate", kAdviceForm, true);
    }
}

int FrmAdvice::adviceLevel() {
    return OptionButtonNumberSetLFH(*this, Frame1);
}

int adviceLevelChosen() {
    return frmAdvice().adviceLevel();
}

// The window for an advice: loaded now when it is not yet, as any reference to it
// loads it, with the Office's level shown and its option handler quiet meanwhile,
// so that loading it stores nothing. Without the Office there is none.
FrmAdvice* adviceWindowForAdvice() {
    if (FrmAdvice* advice = ui::loadedInstance<FrmAdvice>()) return advice;
    if (!ui::loadedInstance<FrmOffice>()) return nullptr;
    bool& reset = adviceResetBeforeLoad();
    const bool resetBefore = reset;
    reset = true;
    FrmAdvice& advice = frmAdvice();
    reset = resetBefore;
    advice.blnResetFP = resetBefore;
    return &advice;
}

void installAdviceWindowHooks() {
    hooks::setAdviceSink([](const AdviceRequest& request) {
        FrmAdvice* advice = adviceWindowForAdvice();
        return advice ? advice->adviceFor(request) : 0;
    });
    AdviceWindowState state;
    state.level = [] {
        FrmAdvice* advice = ui::loadedInstance<FrmAdvice>();
        return advice ? advice->adviceLevel() : -1;
    };
    // Selecting the level runs the window's handler, as the user's choice does;
    // no level clears the choice.
    state.setLevel = [](int level) {
        FrmAdvice& advice = frmAdvice();
        if (advice.optGuide.exists(level)) {
            advice.optGuide[level].setValue(true);
            return;
        }
        for (int i = 0; i < 3; ++i) advice.optGuide[i].setValue(false);
    };
    state.fatalError = [] {
        FrmAdvice* advice = ui::loadedInstance<FrmAdvice>();
        return advice && advice->blnFatalErrorFP;
    };
    state.clearFatalError = [] {
        if (FrmAdvice* advice = ui::loadedInstance<FrmAdvice>()) advice->blnFatalErrorFP = false;
    };
    hooks::setAdviceWindowState(std::move(state));
}

int FrmAdvice::adviceFor(const AdviceRequest& request) {
    if (ui::isShowingModally(*this)) return adviceOverAdvice(request);
    Advice(request.caption1, request.caption2, request.caption3, request.text, request.type,
           request.calledFrom, request.force);
    return pressedButton_;
}

void FrmAdvice::Advice(const std::string& Str1, const std::string& Str2, const std::string& str3,
                       const std::string& strAdvice, long lngAdviceType, const std::string& strCalledFrom,
                       bool blnForce) {
    try {
        if (ui::isShowingModally(*this)) {
            adviceOverAdvice({Str1, Str2, str3, strAdvice, lngAdviceType, strCalledFrom, blnForce});
            return;
        }
        pressedButton_ = 0;
        // Unattended runs of several copies go on whatever happens; an advice
        // already waiting for its answer stays until it has one.
        if (engine::CopiesRunning() >= 2 && !blnForce) {
            if (!ui::isShowingModally(*this)) Hide();
            return;
        }
        rtbAdvice.setText(QString());
        rtbAdvice.setBackColor(ui::vbWindowBackground);
        txtReference.setText(QString::fromStdString(strCalledFrom));
        // Showing an advice changes no setting: the level is only shown.
        showLevelColours();
        ButtonCaptions(Str1, Str2, str3);

        const AdviceKind kind = adviceKindOf(lngAdviceType, blnReviewMethodGP);
        if (kind == AdviceKind::NotShown) return;
        if (kind == AdviceKind::FatalDuringReview) blnFatalErrorGP = true;
        if (kind == AdviceKind::Fatal) blnFatalErrorFP = true;

        const std::string caption = cmd1.Caption().toStdString();
        const bool errorLogOffered =
            Str1 == kAdviceErrorLog || Str2 == kAdviceErrorLog || str3 == kAdviceErrorLog;
        rtbAdvice.setText(QString::fromStdString(adviceDocument(kind, strAdvice, caption, errorLogOffered)));
        const std::string heading = adviceHeading(kind, caption) + kAdviceCrLf + kAdviceCrLf;
        if (isProblemAdvice(kind)) {
            HighlightPhraseLRTB(rtbAdvice, heading, kAdviceProblemText, kAdviceProblemBack, true);
        } else {
            HighlightPhraseLRTB(rtbAdvice, heading, kAdviceInformationText, kAdviceInformationBack, true);
        }
        // The highlight leaves the heading selected; the box shows with nothing selected.
        rtbAdvice.setSelStart(0);
        rtbAdvice.setSelLength(0);

        // Return and Space press the first button, as in every other box.
        if (ui::CommandButton* first = firstVisibleButton()) first->setFocus();
        const int answer = ShowModal();
        // A scripted answer that names a button presses it.
        ui::CommandButton* buttons[] = {&cmd1, &cmd2, &cmd3};
        if (pressedButton_ == 0 && answer >= 1 && answer <= 3 && buttons[answer - 1]->Visible()) {
            buttonPressed(*buttons[answer - 1], answer);
        }
    } catch (...) {
        reportCurrentException("Advice", kAdviceForm, true);
    }
}

// An advice asked for while this window still shows the one whose button is at work (a printout or a log
// the disk refuses): a box over it says it, so that one advice never opens inside another and the one
// below keeps its text and its answer. A fatal one ends the program as that advice's button finishes.
int FrmAdvice::adviceOverAdvice(const AdviceRequest& request) {
    if (engine::CopiesRunning() >= 2 && !request.force) return 0;
    const AdviceKind kind = adviceKindOf(request.type, blnReviewMethodGP);
    if (kind == AdviceKind::NotShown) return 0;
    if (kind == AdviceKind::FatalDuringReview) blnFatalErrorGP = true;
    if (kind == AdviceKind::Fatal) blnFatalErrorFP = true;
    ui::messageBox(QString::fromStdString(adviceDocument(kind, request.text, "OK", false)));
    return 1;
}

ui::CommandButton* FrmAdvice::firstVisibleButton() {
    for (ui::CommandButton* button : {&cmd1, &cmd2, &cmd3}) {
        if (!button->isHidden()) return button;
    }
    return nullptr;
}

// Escape answers as it does in a message box: Cancel or No when offered, else
// Continue; never a button that prints, opens the log or ends the program.
ui::CommandButton* FrmAdvice::escapeButton() {
    for (const char* caption : {"Cancel", "No", "Continue"}) {
        for (ui::CommandButton* button : {&cmd1, &cmd2, &cmd3}) {
            if (!button->isHidden() && button->Caption() == QLatin1String(caption)) return button;
        }
    }
    return nullptr;
}

void FrmAdvice::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        if (KeyCode != ui::vbKeyEscape || Shift != 0 || !isVisible()) return;
        KeyCode = 0;
        if (ui::CommandButton* button = escapeButton()) button->click();
    } catch (...) {
        reportCurrentException("Form_KeyDown", kAdviceForm, true);
    }
}

void FrmAdvice::ButtonCaptions(const std::string& caption1, const std::string& caption2,
                               const std::string& caption3) {
    try {
        const std::pair<ui::CommandButton*, const std::string*> buttons[] = {
            {&cmd1, &caption1}, {&cmd2, &caption2}, {&cmd3, &caption3}};
        for (const auto& [button, caption] : buttons) {
            button->setVisible(!caption->empty());
            if (!caption->empty()) button->setCaption(QString::fromStdString(*caption));
        }
    } catch (...) {
        reportCurrentException("ButtonCaptions", kAdviceForm, true);
    }
}

// An Office that has unloaded itself (its Continue) loads again here, and its
// reading of the store copies the stored level into this window: the level
// the user has just chosen is put back, quietly, so that it is the one passed
// to the Office and stored.
FrmOffice& FrmAdvice::officeKeepingLevel() {
    if (FrmOffice* office = ui::loadedInstance<FrmOffice>()) return *office;
    const int chosen = adviceLevel();
    blnResetFP = true;
    FrmOffice& office = frmOffice();
    if (chosen >= 0) optGuide[chosen].setValue(true);
    blnResetFP = false;
    return office;
}

void FrmAdvice::optGuide_Click(int Index) {
    try {
        if (blnResetFP) return;
        FrmOffice& office = officeKeepingLevel();
        office.optAdvice[Index].setValue(optGuide[Index].Value());
        showLevelColours();
        office.SaveOfficeSettings(true);
    } catch (...) {
        reportCurrentException("optGuide_Click", kAdviceForm, true);
    }
}

void FrmAdvice::showLevelColours() {
    OptionButtonColourerLFH(*this, Frame1, ui::colourSelected, true, false);
}

void FrmAdvice::cmd1_Click() {
    buttonPressed(cmd1, 1);
}

void FrmAdvice::cmd2_Click() {
    buttonPressed(cmd2, 2);
}

void FrmAdvice::cmd3_Click() {
    buttonPressed(cmd3, 3);
}

void FrmAdvice::buttonPressed(ui::CommandButton& button, int number) {
    pressedButton_ = number;
    ScriptRecorderPQC(*this, "cmd" + std::to_string(number), 0, "0", "");
    ButtonPressHandler(button);
}

// The caption, not the place, gives a button its meaning.
void FrmAdvice::ButtonPressHandler(ui::CommandButton& button) {
    try {
        const QString caption = button.Caption();
        if (caption == QLatin1String("End QUOVIX")) {
            endWithMessage();
        } else if (caption == QLatin1String(kAdviceErrorLog)) {
            ErrorLogShowLUVB(*this);
            callExitRoutine(nullptr, false);  // returns when the user declines it
        } else if (caption == QLatin1String("Print")) {
            if (!printAdvice()) return;
        } else if (caption == QLatin1String("Abort")) {
            blnAbortFP = true;
        }
        commonEnding();
    } catch (...) {
        reportCurrentException("ButtonPressHandler", kAdviceForm, true);
    }
}

void FrmAdvice::commonEnding() {
    // Nothing is left to go back to.
    if (FormsLoadedLFH() <= 1) StopProcessNow(0);
    if (blnFatalErrorFP) endWithMessage();
    Hide();
}

void FrmAdvice::endWithMessage() {
    ui::messageBox(QString::fromLatin1(kAdviceEndMessage));
    StopProcessNow(0);
}

bool FrmAdvice::printAdvice() {
    platform::Printing& printing = *platform::services().printing;
    if (!optGuide[2].Value() &&
        MBYesNoCancelLUVB(advicePrintQuestion(printing.pdfFolderWithoutPrinter()), kMessageBoxTitle) != vbYes)
        return false;
    std::unique_ptr<platform::PrintJob> job = printing.startJob("QUOVIX Advice");
    if (!job) raiseError(800, "The advice cannot be printed: no print job could be started", "112");
    long width = PaperWidth(job->paperSizeCode());
    if (width <= 0) {
        if (MBYesNoCancelLUVB(advicePaperWidthQuestion(), kMessageBoxTitle) != vbYes) return true;
        width = 5;
    }
    job->setFont("Arial", 10);
    WrapTextLP(*job, rtbAdvice.Text().toStdString(), 500, static_cast<double>(width) * 1440 - 800, 300,
               false);
    if (!job->endDocument()) raiseError(800, "The advice could not be printed", "112");
    if (!job->outputFile().empty()) hooks::message(advicePdfWritten(job->outputFile()));
    return true;
}

}  // namespace quovix
