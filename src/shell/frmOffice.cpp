/*
 * Builds and runs the Office window, whose controls are loaded from and saved to the platform
 * settings store. The constructor creates the option arrays and slider rows, lays out the seven
 * steps and the button row, and binds the handlers last. Form_Load reads the store into the
 * controls, with blnResetFP raised so that the advice and slider handlers skip those changes; when
 * the read fails, the standard values are used without asking. Continue copies the controls into
 * the program-wide values, writes them to the store, unloads the window and shows Reception.
 * Default Settings resets the controls and the program-wide values but writes nothing.
 */
#include "shell/frmOffice.h"

#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/PlatformServices.h"
#include "platform/SettingsStore.h"
#include "services/libFileExtension.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "shell/frmReception.h"
#include "ui/Colours.h"

namespace quovix {

namespace {

constexpr const char* kOfficeForm = "frmOffice";
// The two captions of the opportunities toggle; the button's current caption alone records what
// its next click will do.
constexpr const char* kOfficeSetToThree = "Set to Three";
constexpr const char* kOfficeSetToZero = "Set to Zero";
constexpr long kOfficeGreen = 0x0000FF00;

// Holds a reset flag set before any Office window exists, so that the constructor can copy it into
// blnResetFP.
bool& officeResetBeforeLoad() {
    static bool on = false;
    return on;
}

// The settings store is dereferenced without a check, so the platform services must hold one
// before the window reads or writes.
platform::SettingsStore& officeStore() {
    return *platform::services().settings;
}

// One row of Step 7: the left label, the slider's scale and suggested value,
// the right label.
struct OfficeSliderDesign {
    const char* setting;
    int maximum;
    int suggested;
    const char* end;
};

// Rows by slider index 0 to 2. The suggested value is both the slider's starting position and the
// bold value label's first text, e.g. row 2 runs 0 to 10 and starts at 3.
constexpr OfficeSliderDesign kOfficeSliders[] = {
    {"Random Lines %       10%  is suggested        0%", 100, 10, "100%    Set at: "},
    {"Lines Mutated %       30%  is suggested        0%", 100, 30, "100%    Set at: "},
    {"Mutations per Line     3    is suggested        0", 10, 3, "10         Set at: "},
};

// Option captions of Steps 1 to 5, in frame order.
void addOptions(ui::ControlArray<ui::OptionButton>& options, ui::Frame& frame, const QString& name,
                std::initializer_list<const char*> captions, long top) {
    // Options sit in one row, 1950 twips apart starting at 240, so index 2 lands at 4140. Each
    // option's index within its array follows the caption order.
    int index = 0;
    for (const char* caption : captions) {
        ui::OptionButton& option = options.add(new ui::OptionButton(&frame, name, index));
        option.setCaption(QString::fromLatin1(caption));
        option.Move(240 + 1950 * index, top, 1800, 300);
        ++index;
    }
}

}  // namespace

void setOfficeResetFlag(bool on) {
    officeResetBeforeLoad() = on;
    // A loaded window, if there is one, gets the flag directly as well, so the setting applies
    // whether or not the window exists yet.
    if (FrmOffice* office = ui::loadedInstance<FrmOffice>()) office->blnResetFP = on;
}

FrmOffice::FrmOffice() : QuovixForm(QStringLiteral("frmOffice")) {
    // The copied value lasts only until load, because GetOfficeSettingsFromRegistry sets
    // blnResetFP itself.
    blnResetFP = officeResetBeforeLoad();
    setWidth(12930);
    setHeight(7395);
    buildControls();
    designSteps();
    designSliders();
    designButtons();
    bindHandlers();
}

// Steps 1 to 5 become option arrays inside their frames; Step 7 becomes three index-matched sets
// of slider, left label and right label.
void FrmOffice::buildControls() {
    addOptions(optAdvice, Frame01, QStringLiteral("optAdvice"),
               {"Introductory Mode", "Intermediate", "Expert Mode"}, 300);
    addOptions(optInstructionFormat, Frame02, QStringLiteral("optInstructionFormat"),
               {"Hide it", "View in Decimal", "View in Binary "}, 300);
    addOptions(optCodeOutputType, Frame03, QStringLiteral("optCodeOutputType"),
               {"QUOVIX Basic", "QUOVIX C", " Written in Both"}, 300);
    // The third language option, Written in Both, is created but hidden from the user.
    optCodeOutputType[2].setVisible(false);
    addOptions(optAutoTile, Frame04, QStringLiteral("optAutoTile"), {"No", "Yes"}, 300);
    addOptions(optQuovixBackInfo, Frame05, QStringLiteral("optQuovixBackInfo"), {"No", "Yes"}, 420);
    // Index i of sldSetting, lblSliderSetting and lblSliderEnd all belong to slider row i.
    for (int i = 0; i < 3; ++i) {
        sldSetting.add(new ui::Slider(&Frame07, QStringLiteral("sldSetting"), i));
        lblSliderSetting.add(new ui::Label(&Frame07, QStringLiteral("lblSliderSetting"), i));
        lblSliderEnd.add(new ui::Label(&Frame07, QStringLiteral("lblSliderEnd"), i));
    }
}

// Bound last, so that the design values set nothing.
void FrmOffice::bindHandlers() {
    optAdvice.onClick([this](int Index) { optAdvice_Click(Index); });
    // The four value steps share one handler that recomputes all of their public values, so the
    // clicked index is not needed.
    for (auto* step : {&optInstructionFormat, &optCodeOutputType, &optAutoTile, &optQuovixBackInfo}) {
        step->onClick([this](int) { optValueStep_Click(); });
    }
    // Slider moves go to sldSetting_Click, which ignores them while blnResetFP is set.
    sldSetting.onChange([this](int Index) { sldSetting_Click(Index); });
    cmdResetRuns.onClick = [this] { cmdResetRuns_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    cmdDefaultSettings.onClick = [this] { cmdDefaultSettings_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmOffice::designSteps() {
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Office"));
    lblTitle.Move(3600, 120, 5700, 375);
    lblExplanation.setFontSize(9.75);
    lblExplanation.setCaption(QStringLiteral(
        "In the Office you can change various QUOVIX settings which are then stored for you in "
        "the settings store. Press 'Default Settings' if in trouble!"));
    lblExplanation.Move(240, 600, 12495, 300);

    const std::pair<ui::Frame*, const char*> frames[] = {
        {&Frame01, "  Step 1   Please select the level of advice you wish to receive   "},
        {&Frame02, "  Step 2   View the Instructions of the found Methods as ..."},
        {&Frame03, "  Step 3   View the Code of the found Methods as ...  "},
        {&Frame04, "  Step 4  Arrange Duplicate Copies automatically on the Screen?  "},
        {&Frame05, "  Step 5  See Background Information in the run window as default "},
        {&Frame06, "  Step 6  Give me 3 chances to Make File Associations on Startup  "},
        {&Frame07, "  Step 7  Mutation Controller  "},
    };
    // Every step frame gets the same 9.75 font and its caption; they are placed below in two
    // columns of 6135-twip frames.
    for (const auto& [frame, caption] : frames) {
        frame->setFontSize(9.75);
        frame->setCaption(QString::fromLatin1(caption));
    }
    Frame01.Move(240, 1080, 6135, 735);
    Frame02.Move(6600, 1080, 6135, 735);
    Frame03.Move(240, 1920, 6135, 735);
    Frame04.Move(6600, 1920, 6135, 735);
    Frame05.Move(240, 2760, 6135, 975);
    Frame06.Move(6600, 2760, 6135, 975);
    // Step 7 spans both columns, ending at 12735 twips, the same as the right-hand frames (6600 +
    // 6135).
    Frame07.Move(240, 3840, 12495, 2175);

    cmdResetRuns.Move(240, 360, 1800, 420);
    lblOpportunities.setCaption(QStringLiteral("Number of Opportunities Remaining"));
    lblOpportunities.Move(2280, 420, 2700, 300);
    txtOpportunities.Move(5040, 420, 840, 300);
    // Locked, frameless and on the button-face colour, the count box reads as text the user cannot
    // edit; it shows 0 until something writes it.
    txtOpportunities.setLocked(true);
    txtOpportunities.setFrame(false);
    txtOpportunities.setBackColor(ui::vbButtonFace);
    txtOpportunities.setText(QStringLiteral("0"));
}

void FrmOffice::designSliders() {
    ui::Label* values[] = {&lblRandomLinesValue, &lblLinesMutatedValue, &lblMutationsPerLineValue};
    for (int i = 0; i < 3; ++i) {
        const OfficeSliderDesign& design = kOfficeSliders[i];
        // Rows are 600 twips apart starting at 420, so slider 2 sits at 1620. The labels sit 60
        // twips lower than their slider.
        const long top = 420 + 600 * i;
        lblSliderSetting[i].setCaption(QString::fromLatin1(design.setting));
        lblSliderSetting[i].Move(240, top + 60, 4200, 300);
        ui::Slider& slider = sldSetting[i];
        slider.setMin(0);
        slider.setMax(design.maximum);
        slider.setSmallChange(1);
        slider.setLargeChange(5);
        slider.setTickFrequency(1);
        slider.Move(4500, top, 5400, 450);
        // The slider starts at its suggested value, the same number the bold value label is given
        // below.
        slider.setValue(design.suggested);
        lblSliderEnd[i].setCaption(QString::fromLatin1(design.end));
        lblSliderEnd[i].Move(10020, top + 60, 1500, 300);
        values[i]->setFontBold(true);
        values[i]->setCaption(QString::number(design.suggested));
        values[i]->Move(11580, top + 60, 700, 300);
    }
}

void FrmOffice::designButtons() {
    FrameButtons.Move(240, 6240, 12495, 975);
    // Four buttons fill slots 1 to 4 of the shared button row; only Continue gets the green back
    // colour.
    designFrameButtons({{cmdContinue, "Continue/Return", 1},
                        {cmdInformation, "Information", 2},
                        {cmdDefaultSettings, "Default Settings", 3},
                        {cmdEnd, "End QUOVIX", 4}});
    cmdContinue.setBackColor(kOfficeGreen);
}

void FrmOffice::Form_Load() {
    try {
        // The caption of the toggle is "Set to Three" after every loading, whatever the count.
        cmdResetRuns.setCaption(QString::fromLatin1(kOfficeSetToThree));
        // The store is read before patternFormLoad and the centring, so the controls already hold
        // the stored values when those run.
        GetOfficeSettingsFromRegistry();
        patternFormLoad(*this);
        LabelCentreLFH(*this, lblExplanation);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kOfficeForm, true);
    }
}

void FrmOffice::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmOffice::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// Any key that fails gives every setting its default, without the question.
// The option handlers of Steps 2 to 5 run as the store's options are
// selected, so their public values follow; the sliders' are copied after.
void FrmOffice::GetOfficeSettingsFromRegistry() {
    // Half read, the window takes no click (Continue would unload it under the reading).
    const hooks::UserInputHold held;
    try {
        // Raised first so that optAdvice_Click and sldSetting_Click return early while the reading
        // ticks options and moves sliders.
        blnResetFP = true;
        const std::optional<OfficeStoredValues> stored = readOfficeStore(officeStore());
        // storeKnown_ records what this read took from the store; SaveOfficeSettingsInRegistry
        // passes it back to writeOfficeStore.
        storeKnown_ = officeValuesTaken(officeStore(), stored);
        // A failed read takes the defaults path with the question switched off; that path raises
        // and clears blnResetFP itself before this return.
        if (!stored) {
            blnDefaultsWithoutQuestion = true;
            cmdDefaultSettings_Click();
            blnDefaultsWithoutQuestion = false;
            return;
        }
        showStoredValues(*stored);
        // The slider values are copied by hand because sldSetting_Click ignored the moves while
        // blnResetFP was set.
        for (int i = 0; i < 3; ++i) showSliderValue(i);
        // Step 3's language is set from the ticked option once more, using the same
        // codeLanguageOfStep3 mapping that publicValuesFollowOptions uses.
        lngCodeLanguageGP = codeLanguageOfStep3(OptionButtonNumberSetLFH(*this, Frame03));
        copyLevelToAdviceWindow();
        TimeDelayLT(50);
        blnResetFP = false;
    } catch (...) {
        reportCurrentException("GetOfficeSettingsFromRegistry", kOfficeForm, true);
    }
}

void FrmOffice::showStoredValues(const OfficeStoredValues& values) {
    const auto& settings = officeStoredSettings();
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        const OfficeStoredSetting& setting = settings[i];
        const QString name = QString::fromLatin1(setting.control);
        // Each stored setting names its control. An option group ticks the option whose index is
        // the stored value, a slider at its own index takes the value, and a text box shows it as
        // a number.
        switch (setting.kind) {
            case OfficeControlKind::OptionGroup:
                dynamic_cast<ui::OptionButton&>(*control(name, values[i])).setValue(true);
                break;
            case OfficeControlKind::Slider:
                dynamic_cast<ui::Slider&>(*control(name, setting.controlIndex)).setValue(values[i]);
                break;
            case OfficeControlKind::TextBox:
                control(name)->setText(QString::number(values[i]));
                break;
        }
    }
}

OfficeValuesToStore FrmOffice::valuesToStore() const {
    OfficeValuesToStore values;
    const auto& settings = officeStoredSettings();
    for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
        const OfficeStoredSetting& setting = settings[i];
        const QString name = QString::fromLatin1(setting.control);
        switch (setting.kind) {
            case OfficeControlKind::OptionGroup:
                // Scans the group's index range and keeps the last ticked option; when no option
                // is ticked, the entry is left as it was.
                for (int option = setting.lowest; option <= setting.highest; ++option) {
                    if (dynamic_cast<const ui::OptionButton&>(*control(name, option)).Value())
                        values[i] = option;
                }
                break;
            case OfficeControlKind::Slider:
                values[i] = dynamic_cast<const ui::Slider&>(*control(name, setting.controlIndex)).Value();
                break;
            case OfficeControlKind::TextBox:
                values[i] = wholeNumberFromText(control(name)->Text().toStdString());
                break;
        }
    }
    return values;
}

// The advice window takes the level the store holds (loading it when needed).
void FrmOffice::copyLevelToAdviceWindow() {
    hooks::setAdviceLevel(OptionButtonNumberSetLFH(*this, Frame01));
}

// Each frame updates its public value only when an option is ticked (a number of 0 or more), so an
// empty frame leaves the old value. Step 5 stores whether option 1, Yes, is ticked.
void FrmOffice::publicValuesFollowOptions() {
    const int format = OptionButtonNumberSetLFH(*this, Frame02);
    if (format >= 0) lngInstructionFormatFP = format;
    const int language = OptionButtonNumberSetLFH(*this, Frame03);
    if (language >= 0) lngCodeLanguageGP = codeLanguageOfStep3(language);
    const int tiling = OptionButtonNumberSetLFH(*this, Frame04);
    if (tiling >= 0) lngAutoTileFP = tiling;
    const int background = OptionButtonNumberSetLFH(*this, Frame05);
    if (background >= 0) officeValues().backgroundInfoShown = background == 1;
}

void FrmOffice::showSliderValue(int Index) {
    // The three arrays share the slider index: 0 random lines, 1 lines mutated, 2 mutations per
    // line. An index outside 0 to 2 is ignored.
    std::int32_t* values[] = {&lngRandomLinesFP, &lngLinesMutatedFP, &lngMutationsPerLineFP};
    ui::Label* labels[] = {&lblRandomLinesValue, &lblLinesMutatedValue, &lblMutationsPerLineValue};
    if (Index < 0 || Index > 2) return;
    *values[Index] = sldSetting[Index].Value();
    labels[Index]->setCaption(QString::number(*values[Index]));
}

void FrmOffice::SaveOfficeSettings(bool blnSaveToRegistry) {
    try {
        // The public values are always refreshed from the controls first; the flag decides only
        // whether the store is written as well.
        publicValuesFollowOptions();
        for (int i = 0; i < 3; ++i) showSliderValue(i);
        // The opportunities count is read back from the text box, where the toggle and the stored
        // value put it.
        lngFileAssocOppsFP = fileAssociationChancesFromText(txtOpportunities.Text().toStdString());
        if (blnSaveToRegistry) SaveOfficeSettingsInRegistry();
    } catch (...) {
        reportCurrentException("SaveOfficeSettings", kOfficeForm, true);
    }
}

// A frame with no option selected writes nothing, so its stored value stays;
// neither does a setting this copy has not changed since it read or wrote it.
void FrmOffice::SaveOfficeSettingsInRegistry() {
    try {
        // A false result from the write raises error 800 with the store message.
        if (!writeOfficeStore(officeStore(), valuesToStore(), storeKnown_)) {
            raiseError(800, "The Office settings could not be written to the settings store", "112");
        }
    } catch (...) {
        reportCurrentException("SaveOfficeSettingsInRegistry", kOfficeForm, true);
    }
}

void FrmOffice::cmdContinue_Click() {
    try {
        // The settings are saved before the window unloads, because valuesToStore reads them from
        // this window's controls; Reception is shown afterwards.
        SaveOfficeSettings(true);
        Unload();
        frmReception().Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kOfficeForm, true);
    }
}

// The level goes to the advice window only when the user chooses it: an
// advice window already loaded keeps its level until the store is read again.
void FrmOffice::cmdDefaultSettings_Click() {
    try {
        // The question is skipped only when the store could not be read at load; any answer other
        // than Yes leaves everything as it was.
        if (!blnDefaultsWithoutQuestion) {
            const int answer = MBYesNoCancelLUVB(
                "This will RESET the entire Form with Standard Settings.\r\n\r\nProceed?", kMessageBoxTitle);
            if (answer != vbYes) return;
        }
        // blnResetFP is held while the standard values are ticked, so the advice handler does not
        // pass on the level. SaveOfficeSettings then refreshes the slider values and labels
        // without writing the store.
        blnResetFP = true;
        showStoredValues(officeStandardValues());
        SaveOfficeSettings(false);
        blnResetFP = false;
    } catch (...) {
        reportCurrentException("cmdDefaultSettings_Click", kOfficeForm, true);
    }
}

void FrmOffice::cmdResetRuns_Click() {
    try {
        // The notice does not stop the toggle; the count still flips below.
        if (blnAllExtsQuovixFP) {
            hooks::message(
                "All possible File Associations have been made so this change will have no effect!");
        }
        // The caption decides the direction: Set to Three sets the count to 3 and switches the
        // caption to Set to Zero, and the other way round. Since Form_Load always shows Set to
        // Three, the first click after loading gives 3, whatever the stored count.
        if (cmdResetRuns.Caption() == QLatin1String(kOfficeSetToThree)) {
            cmdResetRuns.setCaption(QString::fromLatin1(kOfficeSetToZero));
            lngFileAssocOppsFP = 3;
        } else {
            cmdResetRuns.setCaption(QString::fromLatin1(kOfficeSetToThree));
            lngFileAssocOppsFP = 0;
        }
        txtOpportunities.setText(QString::number(lngFileAssocOppsFP));
    } catch (...) {
        reportCurrentException("cmdResetRuns_Click", kOfficeForm, true);
    }
}

// Removes the association for each of the four extensions in turn; an exception from one skips the
// rest and is reported below.
void FrmOffice::cmdDeleteFileAssocs_Click() {
    try {
        for (const char* extension : {".qtxt", ".qpkt", ".qsct", ".qthd"})
            FileAssociationDeleteLFE(extension);
    } catch (...) {
        reportCurrentException("cmdDeleteFileAssocs_Click", kOfficeForm, true);
    }
}

void FrmOffice::optAdvice_Click(int Index) {
    try {
        // Ignored while blnResetFP is set, so ticks made by reading or by the defaults do not pass
        // the level on through this handler.
        if (blnResetFP) return;
        hooks::setAdviceLevel(Index);
    } catch (...) {
        reportCurrentException("optAdvice_Click", kOfficeForm, true);
    }
}

// Steps 2 to 5 take effect whenever an option is selected, by the user, the
// reading or the defaults alike.
void FrmOffice::optValueStep_Click() {
    try {
        publicValuesFollowOptions();
    } catch (...) {
        reportCurrentException("optValueStep_Click", kOfficeForm, true);
    }
}

void FrmOffice::sldSetting_Click(int Index) {
    try {
        // While blnResetFP is set, moves made by reading or by the defaults change neither the
        // public value nor the label here; those are copied later through showSliderValue.
        if (blnResetFP) return;
        showSliderValue(Index);
    } catch (...) {
        reportCurrentException("sldSetting_Click", kOfficeForm, true);
    }
}

void FrmOffice::cmdInformation_Click() {
    try {
        // Opens the Information window with this window as the caller, through the shared pattern.
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kOfficeForm, true);
    }
}

void FrmOffice::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
