/*
 * Runs the Factory window, which walks the user through six steps: a script, the general class,
 * the specific class, an Environment, a trial file, and then the problem or objects, before
 * Continue opens the next window. The click handlers of Steps 1 to 6 return at once while
 * blnResetting is set. Most of them record themselves through ScriptRecorderPQC so a script can
 * replay them, then store the choice in globals such as lngMethodClassGP and CurrentQuosGP, and
 * finally disable, fade or emphasise frames so that the next step opens. Which step follows for a
 * class comes from classFlow and step6Layout. scriptFiles_, trialFiles_ and problemFiles_ run
 * parallel to their combo rows, so a row index picks its file.
 */
#include "factory/frmFactory.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "copies/ScriptPlayer.h"
#include "copies/prjQuovixCopies.h"
#include "display/frmPropertyAssociations.h"
#include "display/prjObjectDisplay.h"
#include "engine/CopyTable.h"
#include "engine/Scorer.h"
#include "factory/FactoryRunTitle.h"
#include "factory/FactorySteps.h"
#include "factory/ProblemFile.h"
#include "factory/frmProcessControl.h"
#include "factory/prjProblemSetClasses.h"
#include "factory_run/FactoryChoices.h"
#include "factory_run/frmQuovix.h"
#include "forms/FormControlRules.h"
#include "forms/FrozenWindow.h"
#include "forms/prjGeneralNavigation.h"
#include "language/EnvironmentService.h"
#include "language/ScreenProperties.h"
#include "language/frmProxy.h"
#include "language/prjMethodClasses.h"
#include "language/prjStringReturn.h"
#include "library/TrialData.h"
#include "library/UserFileRefusal.h"
#include "library/prjFileHandlingRoutines.h"
#include "library/prjGeneralClasses.h"
#include "library/prjLibrary.h"
#include "library/prjPublicConstantsPseudo.h"
#include "services/prjMainState.h"
#include "simulator/frmSimulatorSetup.h"
#include "ui/Colours.h"
#include "ui/Control.h"

namespace quovix {

namespace {

constexpr const char* kFactoryForm = "frmFactory";
constexpr const char* kEnvironmentPrompt = "Please select an EXISTING Type of Environment from the Library  ";
constexpr const char* kFilePrompt = "Please select a File";
constexpr const char* kStep5ResetCaption = "  Step 5  Please select a File  ";
constexpr const char* kStandardProblemPrompt = "Please select a Standard Problem";
constexpr const char* kUserProblemPrompt = "Please select Your Problem from Disk";
constexpr const char* kPrimaryListPrompt = "Please Select the PRIMARY Object";
constexpr const char* kIntelligentListPrompt = "Please Select the INTELLIGENT Object";
constexpr const char* kSecondaryListPrompt = "Please Select the SECONDARY Object";
// The advice that refuses a problem file the user put in a folder.
constexpr const char* kProblemRefusalReference = "PFCNBU";
// The class Step 6 is laid out for after a reset: all three boxes shown.
constexpr std::int32_t kResetLayoutClass = 12;
// The rows of Steps 2 and 3.
constexpr long kStepRowPitch = 300;

// A function-local static, built on first use. It stays empty until setScriptReplayer installs
// one, so callers test it before calling it.
ScriptReplayer& factoryScriptReplayer() {
    static ScriptReplayer replayer;
    return replayer;
}

// A problem the user's input causes: reported, never fatal; the window stays usable.
void factoryProblem(const std::string& text, const char* procedure) {
    reportError(ErrorInfo{800, text, procedure, true, kFactoryForm, "113", 0});
}

// The file behind the chosen row; empty when nothing is chosen.
std::string fileOfRow(const std::vector<std::string>& files, int row) {
    // ListIndex is -1 while nothing is chosen; that index, or one past the list, gives an empty
    // name.
    return row >= 0 && static_cast<std::size_t>(row) < files.size() ? files[static_cast<std::size_t>(row)]
                                                                    : std::string();
}

}  // namespace

void setScriptReplayer(ScriptReplayer replayer) {
    // Replaces any replayer already installed; an empty one stops cmbScript_Click from replaying.
    factoryScriptReplayer() = std::move(replayer);
}

bool scriptReplayerInstalled() {
    return static_cast<bool>(factoryScriptReplayer());
}

void installFactoryChoices() {
    // The provider looks up the loaded Factory on every call. With no Factory loaded it returns
    // default choices.
    setFactoryChoicesProvider([] {
        FactoryChoices choices;
        const FrmFactory* factory = ui::loadedInstance<FrmFactory>();
        if (!factory) return choices;
        choices.strFileName = factory->strFileNameFP;
        choices.lngBox1 = factory->lngBox1_FP;
        choices.lngBox2 = factory->lngBox2_FP;
        choices.standardProblem = factory->optObjectAndProblem[0].Value();
        return choices;
    });
}

// --- building the window

FrmFactory::FrmFactory() : QuovixForm(QStringLiteral("frmFactory")) {
    setWidth(14325);
    setHeight(9795);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Method Factory and Simulator"));
    lblTitle.Move(3000, 120, 8000, 375);
    // Clicking the title re-centres it.
    lblTitle.onClick = [this] { LabelCentreLFH(*this, lblTitle); };

    const struct {
        ui::Frame* frame;
        long top;
        long height;
        const char* caption;
    } frames[] = {
        {&Frame1, 540, 780, "  Step 1   Create a New Script or Run an Existing Script?  "},
        {&Frame2, 1380, 1560, "  Step 2   Please select the GENERAL Class of Method you wish to Derive  "},
        {&Frame3, 3000, 1560, " Step 3   Please select the SPECIFIC Class of Method you wish to Derive "},
        {&Frame4, 4620, 720, "  Step 4   Please select an EXISTING Environment from the Library  "},
        {&Frame5, 5400, 720, " Step 5  Please select a File  "},
        {&Frame6, 6180, 1500, "  Step 6   "},
    };
    // All six frames share the font, left edge and width; only their top and height differ.
    for (const auto& f : frames) {
        f.frame->setFontSize(9.75);
        f.frame->setCaption(QString::fromLatin1(f.caption));
        f.frame->Move(240, f.top, 13815, f.height);
    }

    chkScript.setCaption(QStringLiteral("Create a NEW Script automatically"));
    chkScript.Move(240, 330, 3600, 300);
    cmbScript.Move(4080, 300, 9480, 330);
    cmbScript.setText(QStringLiteral("Please select an EXISTING Script to Run"));

    const char* methodTypes[] = {
        "MATHS Method returning ONE Number", "STATIC Object based Method returning ONE Number or Object",
        "DYNAMIC Method derived from a number of interacting Objects ", "Run the SIMULATOR"};
    const char* classes[] = {"Classes 1, 2 and 3", "Classes 11, 12, 13 and 14", "Classes 21, 22, 23 and 24",
                             "Class 34 ONLY"};
    const char* examples[] = {"eg 'Find Square Root of a Number'", "eg 'Find Planet nearest to the Sun'",
                              "eg 'Man appears to be running from something'",
                              "An \"Intelligent\" Object solves problems using Methods derived by QUOVIX"};
    // Steps 2 and 3 share the same four row tops: row i sits at 330 + 300 × i, so row 3 is at
    // 1230.
    for (int i = 0; i < 4; ++i) {
        const long top = 330 + kStepRowPitch * i;
        optMethodType.add(new ui::OptionButton(&Frame2, QStringLiteral("optMethodType"), i))
            .setCaption(QString::fromLatin1(methodTypes[i]));
        optMethodType[i].Move(240, top, 5880, 285);
        lblClasses.add(new ui::Label(&Frame2, QStringLiteral("lblClasses"), i)).setCaption(classes[i]);
        lblClasses[i].Move(6180, top + 30, 2280, 255);
        // The examples are shown greyed and a little smaller, so the longest fits its row.
        lblType.add(new ui::Label(&Frame2, QStringLiteral("lblType"), i)).setCaption(examples[i]);
        lblType[i].setFontSize(7.5);
        lblType[i].Move(8520, top + 30, 5235, 255);
        lblType[i].setForeColor(0x808080);

        // Wide enough for the longest class caption, "Find a Method that enables the
        // 'Intelligent Object' to attain its goals"; the class and its example follow.
        optClass.add(new ui::OptionButton(&Frame3, QStringLiteral("optClass"), i));
        optClass[i].Move(240, top, 6180, 285);
        lblClass.add(new ui::Label(&Frame3, QStringLiteral("lblClass"), i));
        lblClass[i].Move(6480, top + 30, 960, 255);
        lblReturn.add(new ui::Label(&Frame3, QStringLiteral("lblReturn"), i));
        lblReturn[i].Move(7500, top + 30, 6180, 255);
    }

    cmbEnvironment.Move(240, 300, 13335, 330);
    cmbFile.Move(240, 300, 13335, 330);
    const char* rows[] = {kStandardProblemPrompt, "Please select the PRIMARY Object R",
                          "Please select the SECONDARY Object S"};
    for (int i = 0; i < 3; ++i) {
        optObjectAndProblem.add(new ui::OptionButton(&Frame6, QStringLiteral("optObjectAndProblem"), i))
            .setCaption(QString::fromLatin1(rows[i]));
        optObjectAndProblem[i].Move(240, kStep6RowTops[static_cast<std::size_t>(i)], 4200, 285);
    }
    cmbProblem.Move(4560, kStep6RowTops[0], 9000, 330);
    cmbProblem.setText(QString::fromLatin1(kStandardProblemPrompt));
    cmbBox1.Move(4560, kStep6RowTops[1], 9000, 330);
    cmbBox1.setText(QString::fromLatin1(rows[1]));
    cmbBox2.Move(4560, kStep6RowTops[2], 9000, 330);
    cmbBox2.setText(QString::fromLatin1(rows[2]));

    FrameButtons.Move(240, 7740, 13815, 855);
    StandardButtonsSetLFH(cmdContinue, cmdInformation, cmdReset, cmdEnd);
    // Continue stays disabled until a complete chain of choices calls continueReady.
    cmdContinue.setEnabled(false);

    chkScript.onClick = [this] { chkScript_Click(); };
    cmbScript.onClick = [this] { cmbScript_Click(); };
    optMethodType.onClick([this](int Index) { optMethodType_Click(Index); });
    optClass.onClick([this](int Index) { optClass_Click(Index); });
    cmbEnvironment.onClick = [this] { cmbEnvironment_Click(); };
    cmbFile.onClick = [this] { cmbFile_Click(); };
    optObjectAndProblem.onClick([this](int Index) { optObjectAndProblem_Click(Index); });
    cmbProblem.onClick = [this] { cmbProblem_Click(); };
    cmbBox1.onClick = [this] { cmbBox1_Click(); };
    cmbBox2.onClick = [this] { cmbBox2_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { patternInformationClick(*this); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };
}

// --- life cycle

void FrmFactory::Form_Load() {
    try {
        frmProxy();
        setKeyPreview(true);
        // The window is sized to end 700 below the buttons frame.
        setHeight(FrameButtons.Top() + FrameButtons.Height() + 700);
        // The option rows' starting tops are kept so that Frame6Settings can move each combo box
        // onto a row, however the layout moved the options.
        for (std::size_t row = 0; row < lngRowTops.size(); ++row)
            lngRowTops[row] = optObjectAndProblem[static_cast<int>(row)].Top();
        // The prompts are read back from the texts the constructor set, so fillers and resets can
        // restore them later.
        strScriptPrompt = cmbScript.Text();
        strPrimaryPrompt = cmbBox1.Text();
        strSecondaryPrompt = cmbBox2.Text();
        strProblemPrompts = {QString::fromLatin1(kStandardProblemPrompt),
                             QString::fromLatin1(kUserProblemPrompt)};
        FormReset();
        patternFormLoad(*this);
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kFactoryForm, true);
    }
}

void FrmFactory::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmFactory::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

void FrmFactory::FormReset() {
    try {
        // Steps 2, 3 and 6 lose their option choices, Step 1 is emphasised, and Steps 2 to 6 are
        // disabled until their turn comes.
        for (ui::Frame* frame : {&Frame2, &Frame3, &Frame6}) OptionButtonResetToBlankLFH(*this, *frame);
        FrameEmphasiseLFH(*this, Frame1, kKindCheckBox);
        FrameEmphasiseLFH(*this, Frame1, kKindComboBox);
        for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4, &Frame5, &Frame6}) FrameDisableLFH(*this, *frame);
        // Every Step 3 row goes back to placeholder text and is shown again, undoing
        // generalClassRows.
        for (int i = 0; i < 4; ++i) {
            optClass[i].setCaption(QStringLiteral("Method based on ..."));
            lblClass[i].setCaption(QStringLiteral("Class X%1").arg(i + 1));
            lblReturn[i].setCaption(QStringLiteral("eg Find ..."));
            for (ui::Control* row :
                 {static_cast<ui::Control*>(&optClass[i]), static_cast<ui::Control*>(&lblClass[i]),
                  static_cast<ui::Control*>(&lblReturn[i])})
                row->setVisible(true);
        }
        cmbEnvironment.setText(QString::fromLatin1(kEnvironmentPrompt));
        Frame5.setCaption(QString::fromLatin1(kStep5ResetCaption));
        cmbFile.setText(QString::fromLatin1(kFilePrompt));
        Frame6Settings(kResetLayoutClass);
        ScriptComboBoxFiller();
        if (isVisible()) cmbScript.setFocus();
        // No trial file counts as chosen until cmbFile_Click has read one.
        strFileNameFP = kNotApplicable;
        continueNotReady();
    } catch (...) {
        reportCurrentException("FormReset", kFactoryForm, true);
    }
}

// --- Step 1

// The list is sorted by name, so every copy numbers the scripts alike.
void FrmFactory::ScriptComboBoxFiller() {
    try {
        std::vector<std::string> scripts;
        FilesInFolderLF(scriptFolderPath(), scripts);
        ComboBoxContent content;
        FileNamesToComboBoxLF(scripts, content, strScriptPrompt.toStdString(), false);
        // scriptFiles_ takes the file behind each row, so cmbScript_Click can find its script by
        // row index.
        fillCombo(cmbScript, content, &scriptFiles_);
        cmbScript.setEnabled(true);
    } catch (...) {
        reportCurrentException("ScriptComboBoxFiller", kFactoryForm, true);
    }
}

void FrmFactory::chkScript_Click() {
    try {
        // Every handler returns here while resetInPlace runs, so the changes it makes to the
        // controls trigger no further steps.
        if (blnResetting) return;
        cmbScript.Clear();
        cmbScript.setText(strScriptPrompt);
        const bool ticked = chkScript.Value() == 1;
        if (ticked) {
            // Level 0 shows the long advice, level 1 the short one, and any other level shows
            // none.
            const int level = hooks::adviceLevel();
            if (level == 0) {
                hooks::advice({"Continue", "Print", "",
                               newScriptLongAdvice(scriptFolderPath().string(), strAdviceSuffixGP), 0,
                               "WLVWOVC", false});
            } else if (level == 1) {
                hooks::advice({"Continue", "Print", "", newScriptShortAdvice(), 0, "WVCWOICVW", false});
            }
        }
        // The list was cleared above, so it is refilled whether the box is ticked or not.
        ScriptComboBoxFiller();
        if (ticked) {
            // Mode 1 records a new script, which starts now under a temporary title that
            // runTitleMade and scriptRenamed replace at Continue.
            lngScriptModeGP = 1;
            scriptRecordingStarts();
            strProblemDescriptionGP = "Temporary Title";
            strScriptNameGP = "No Script - user input";
            stepTwoOpenedForScript();
            cmbScript.setEnabled(false);
            // The index the new script will have in the list of a copy started later.
            engine::ScriptListIndexReadWrite(1, cmbScript.ListCount());
        } else {
            lngScriptModeGP = 2;
            // Unticking gives up the recording and puts the whole form back to its start.
            FormReset();
            cmbScript.setEnabled(true);
            if (isVisible()) cmbScript.setFocus();
        }
    } catch (...) {
        reportCurrentException("chkScript_Click", kFactoryForm, true);
    }
}

// A chosen script is replayed by the script player, which vets it first.
void FrmFactory::cmbScript_Click() {
    try {
        if (blnResetting || cmbScript.ListIndex() < 0 || cmbScript.Text().isEmpty()) return;
        lngScriptModeGP = 2;
        // The list index is written only when the copy status read is 0 or less.
        if (engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0) <= 0) {
            engine::ScriptListIndexReadWrite(1, cmbScript.ListIndex());
        }
        strScriptNameGP = fileOfRow(scriptFiles_, cmbScript.ListIndex());
        // A name the script writer did not make (without its stamp) is its own title.
        strProblemDescriptionGP = scriptFileNameHasStamp(strScriptNameGP)
                                      ? FileShortNameFromRecordPG(strScriptNameGP)
                                      : strScriptNameGP;
        stepTwoOpenedForScript();
        // A chosen script is replayed only when a replayer has been installed.
        if (factoryScriptReplayer()) factoryScriptReplayer()(strScriptNameGP);
    } catch (...) {
        reportCurrentException("cmbScript_Click", kFactoryForm, true);
    }
}

void FrmFactory::stepTwoOpenedForScript() {
    FrameFadeLFH(*this, Frame1);
    FrameEmphasiseLFH(*this, Frame2, kKindOptionButton);
    FrameEmphasiseLFH(*this, Frame2, kKindLabel);
}

// --- Steps 2 and 3

void FrmFactory::optMethodType_Click(int Index) {
    try {
        if (blnResetting) return;
        // The click is recorded before it acts, so a replay repeats the same choice in the same
        // order.
        ScriptRecorderPQC(*this, "optMethodType", Index, "0", "");
        blnCriticalLocationsSetGP = true;
        // The class stays -1 until Step 3 picks one; every class check later on fails for -1.
        lngMethodClassGP = -1;
        FrameDisableFadeEmphasiseLFH(*this, Frame1, Frame2, Frame3, kKindOptionButton);
        OptionButtonResetToBlankLFH(*this, Frame3);
        // Reads the option Frame2 now has set, so it must run after this click has set it.
        SetSystemValues();
        generalClassRows(OptionButtonNumberSetLFH(*this, Frame2));
    } catch (...) {
        reportCurrentException("optMethodType_Click", kFactoryForm, true);
    }
}

void FrmFactory::SetSystemValues() {
    const PoolRunSettings settings = poolRunSettings(OptionButtonNumberSetLFH(*this, Frame2));
    pPOOL_POPULATION = settings.poolPopulation;
    pPAGES_SINCE_POOL_ENTRY = settings.pagesSincePoolEntry;
}

// Step 2 rewrites Step 3's rows and Step 5's caption and box, and lays Step 6 out.
void FrmFactory::generalClassRows(int general) {
    const GeneralClassLayout layout = generalClassLayout(general, CurrentQuosGP.strEnvironmentName);
    for (int i = 0; i < 4; ++i) {
        // Rows outside firstRow to lastRow are hidden. They are also disabled only for the
        // simulator; for other general classes their enabled state is left as it was.
        const bool shown = i >= layout.firstRow && i <= layout.lastRow;
        const std::size_t row = static_cast<std::size_t>(i);
        for (ui::Control* control :
             {static_cast<ui::Control*>(&optClass[i]), static_cast<ui::Control*>(&lblClass[i]),
              static_cast<ui::Control*>(&lblReturn[i])}) {
            control->setVisible(shown);
            if (shown) {
                control->setEnabled(true);
            } else if (general == kGeneralSimulator) {
                control->setEnabled(false);
            }
        }
        if (!shown) continue;
        optClass[i].setCaption(QString::fromStdString(layout.classCaptions[row]));
        lblClass[i].setCaption(QString::fromStdString(layout.classLabels[row]));
        lblReturn[i].setCaption(QString::fromStdString(layout.examples[row]));
    }
    Frame3.setCaption(QString::fromStdString(layout.frame3Caption));
    Frame5.setCaption(QString::fromStdString(layout.frame5Caption));
    cmbFile.setVisible(layout.fileBoxShown);
    // An empty fileBoxText leaves the box's current text in place.
    if (!layout.fileBoxText.empty()) cmbFile.setText(QString::fromStdString(layout.fileBoxText));
    // strTrialType later names the folder that Step 5 lists and reads from.
    strTrialType = layout.trialType;
    // This layout only hides the three Step 6 options and leaves the combo boxes as they are.
    if (layout.step6Class == kStep6OptionsHiddenOnly) {
        for (int i = 0; i < 3; ++i) optObjectAndProblem[i].setVisible(false);
    } else {
        Frame6Settings(layout.step6Class);
    }
}

void FrmFactory::optClass_Click(int Index) {
    try {
        if (blnResetting) return;
        ScriptRecorderPQC(*this, "optClass", Index, "0", "");
        FrameDisableFadeEmphasiseLFH(*this, Frame2, Frame3, Frame4, kKindComboBox);
        // The class number comes from the general class and this row's index, and the pace
        // settings below depend on it.
        lngMethodClassGP = MethodClassFinderPG(OptionButtonNumberSetLFH(*this, Frame2), Index);
        const PaceRunSettings pace = paceRunSettings(lngMethodClassGP);
        pDO_STATS = pace.doStats;
        pPAGES_SINCE_SCREEN_UPDATE = pace.pagesSinceScreenUpdate;
        pSYNTHETIC_PAGES_LIMIT = pace.syntheticPagesLimit;
        frmProxy().FillEnvironmentComboBox(cmbEnvironment);
        Frame6Settings(lngMethodClassGP);
    } catch (...) {
        reportCurrentException("optClass_Click", kFactoryForm, true);
    }
}

// --- Step 4

void FrmFactory::cmbEnvironment_Click() {
    try {
        if (blnResetting || cmbEnvironment.ListIndex() < 0) return;
        ScriptRecorderPQC(*this, "cmbEnvironment", 0, scriptListIndex(cmbEnvironment),
                          cmbEnvironment.Text().toStdString());
        const std::string shortName = ComboLineShortNamePG(cmbEnvironment.Text().toStdString());
        // A refused Environment leaves no objects, and Steps 5 and 6 and Continue stay closed.
        if (!frmProxy().CurrentQuosCreation(cmbEnvironment, shortName)) {
            // Refused whole: the later steps have nothing to work on.
            lngObjectCountGP = 0;
            FrameDisableLFH(*this, Frame5);
            FrameDisableLFH(*this, Frame6);
            continueNotReady();
            return;
        }
        lngObjectCountGP = objectCount();
        frmProxy().FillCurrentMethodArray();
        const auto highestMethod = static_cast<std::int32_t>(
            std::min<std::size_t>(CurrentQuosGP.lngMethodLines.size(), kMaxMethods) - 1);
        MethodNonCircularityPG(lngMethodInstructionsGP, std::max(highestMethod, 0),
                               CurrentQuosGP.lngMethodLines);
        FrameDisableLFH(*this, Frame3);
        FrameFadeLFH(*this, Frame4);
        const std::optional<ClassFlow> flow = classFlow(lngMethodClassGP);
        // Maths classes skip Step 5: Step 6 opens with its two problem options enabled, and the
        // problem box waits for one of them. Other known classes list their trial files; an
        // unknown class opens neither.
        if (flow && flow->mathsProblems) {
            FrameEmphasiseLFH(*this, Frame6, kKindComboBox);
            cmbProblem.setEnabled(false);
            optObjectAndProblem[0].setEnabled(true);
            optObjectAndProblem[1].setEnabled(true);
            if (isVisible()) optObjectAndProblem[1].setFocus();
        } else if (flow) {
            stepFiveFilesFill(*flow);
        }
        // The engine is given the object count of the Environment just built.
        engine::GlobalLevelTransferToDLL(0, lngObjectCountGP, 0, 0, 0, 0);
    } catch (...) {
        reportCurrentException("cmbEnvironment_Click", kFactoryForm, true);
    }
}

// The trial sets of the Environment just built, of the general class's kind.
void FrmFactory::stepFiveFilesFill(const ClassFlow& flow) {
    FrameEmphasiseLFH(*this, Frame5, kKindComboBox);
    ComboBoxContent files;
    files.text = trialFilePrompt(strTrialType);
    ComboBoxFilesFromEnvironmentPG(files, CurrentQuosGP.strEnvironmentName, strTrialType, files.text);
    // trialFiles_ takes the file behind each row, for cmbFile_Click.
    fillCombo(cmbFile, files, &trialFiles_);
    if (isVisible()) cmbFile.setFocus();
    // For the intelligent-object class, Step 5's caption is rewritten for the Environment.
    if (flow.intelligentObject)
        Frame5.setCaption(QString::fromStdString(simulatorStep5Caption(CurrentQuosGP.strEnvironmentName)));
}

// --- Step 5

void FrmFactory::cmbFile_Click() {
    try {
        if (blnResetting || cmbFile.ListIndex() < 0) return;
        ScriptRecorderPQC(*this, "cmbFile", 0, scriptListIndex(cmbFile), cmbFile.Text().toStdString());
        const std::optional<ClassFlow> flow = classFlow(lngMethodClassGP);
        if (!flow || flow->mathsProblems) raiseError(800, "Cannot get here!", "114");
        const std::string fileName = fileOfRow(trialFiles_, cmbFile.ListIndex());
        // On a failed read, strFileNameFP keeps its earlier value and Step 6 is disabled.
        if (!trialSetRead(fileName)) return;
        strFileNameFP = fileName;
        stepSixOpen(*flow);
    } catch (...) {
        reportCurrentException("cmbFile_Click", kFactoryForm, true);
    }
}

// Reads the trial set with the window frozen; false when it has gone or the
// reader refused it (the reader has said why).
bool FrmFactory::trialSetRead(const std::string& fileName) {
    const std::filesystem::path path =
        dataPath({"Factory", "Trials", CurrentQuosGP.strEnvironmentName, strTrialType, fileName});
    // An empty path counts as a failed read, with no message.
    if (path.empty()) return false;
    TrialSetNames names = trialSetNamesOf(CurrentQuosGP);
    TrialSetHeader header;
    std::int32_t trials = 0;
    std::int32_t steps = 0;
    std::int32_t counter = 0;
    bool read = false;
    {
        // The window stays frozen until this block ends, while the title shows each trial as the
        // reader reaches it.
        const FrozenWindow frozen(*this, disableSnapshot_, true);
        read = ProcessTrialSetReaderPFHR(
            [this](std::int32_t trial) {
                lblTitle.setCaption(QString::fromStdString(trialReadingCaption(trial)));
            },
            path, trials, steps, counter, names, header);
    }
    // Only a missing file gets this message; the reader reports any other refusal itself.
    if (!read && !FileExistsLF(path)) {
        factoryProblem("The trial set '" + fileName + "' cannot be found in the " + strTrialType +
                           " folder of " + CurrentQuosGP.strEnvironmentName + ".",
                       "cmbFile_Click");
    }
    if (!read) {
        FrameDisableLFH(*this, Frame6);
        continueNotReady();
        return false;
    }
    // Trials are capped at the engine limit here, but steps are stored as read.
    lngTrialsGP = std::min(trials, engine::TRIALS_MAX);
    lngStepsGP = steps;
    // The display colours come from the trial set's header.
    displayColoursGP = {header.lngBackgroundColour, header.lngForegroundColour};
    return true;
}

void FrmFactory::stepSixOpen(const ClassFlow& flow) {
    FrameDisableLFH(*this, Frame4);
    FrameFadeLFH(*this, Frame5);
    // For classes whose trial file is the last choice, Step 6 stays disabled and Continue is made
    // ready at once.
    if (!flow.fileOpensStep6) {
        FrameDisableLFH(*this, Frame6);
        continueReady();
        return;
    }
    FrameEmphasiseLFH(*this, Frame6, kKindComboBox);
    if (flow.fileDisablesProblem) cmbProblem.setEnabled(false);
    if (flow.fileDisablesPrimary) cmbBox1.setEnabled(false);
    if (flow.fileDisablesSecondary) cmbBox2.setEnabled(false);
    if (flow.fileFillsProblems) problemSetFill(lngMethodClassGP);
    if (flow.fileFillsPrimary) {
        ComboBoxFiller(0);
        if (isVisible()) cmbBox1.setFocus();
    }
}

// --- Step 6

void FrmFactory::Frame6Settings(std::int32_t methodClass) {
    // All three prompts are restored first, so the placeholder texts of an earlier layout do not
    // carry over.
    cmbProblem.setText(strProblemPrompts[0]);
    cmbBox1.setText(strPrimaryPrompt);
    cmbBox2.setText(strSecondaryPrompt);
    const std::optional<Step6Layout> layout = step6Layout(methodClass);
    // A class with no layout is an error, and nothing below runs.
    if (!layout) raiseError(800, "This cannot happen", "114");
    Frame6.setCaption(QString::fromStdString(layout->caption));
    // unchanged leaves a box alone, and hidden makes it invisible. greyed shows the box disabled
    // on its 1-based row, with the layout's text when it gives one.
    const auto place = [this](ui::ComboBox& box, const Step6Box& placing) {
        if (placing.state == Step6State::unchanged) return;
        box.setVisible(placing.state == Step6State::greyed);
        if (placing.state == Step6State::hidden) return;
        box.setEnabled(false);
        box.setTop(lngRowTops[static_cast<std::size_t>(placing.row - 1)]);
        if (!placing.text.empty()) box.setText(QString::fromStdString(placing.text));
    };
    place(cmbProblem, layout->problem);
    place(cmbBox1, layout->primary);
    place(cmbBox2, layout->secondary);
    for (int i = 0; i < 3; ++i) {
        ui::OptionButton& option = optObjectAndProblem[i];
        // Only the first two options are ever shown, and only in maths layouts. All of them start
        // disabled until cmbEnvironment_Click enables them.
        option.setVisible(layout->mathsOptions && i < 2);
        option.setEnabled(false);
        option.setTop(lngRowTops[static_cast<std::size_t>(i)]);
    }
    if (layout->mathsOptions) optObjectAndProblem[1].setCaption(strProblemPrompts[1]);
}

void FrmFactory::optObjectAndProblem_Click(int Index) {
    try {
        // Only options 0 and 1 are acted on, and only for the maths classes 1 to 3.
        if (blnResetting || Index < 0 || Index > 1 || lngMethodClassGP < 1 || lngMethodClassGP > 3) return;
        ScriptRecorderPQC(*this, "optObjectAndProblem", Index, "0", "");
        cmbProblem.setEnabled(true);
        const std::filesystem::path folder =
            dataPath({"Library", Index == 0 ? "Problems Standard" : "Problems User",
                      "Class " + std::to_string(lngMethodClassGP)});
        if (folder.empty()) return;
        // A folder the disk refuses is said; the list shows what there is, nothing.
        try {
            // The folder is created so that it can be listed. If the disk refuses, this is
            // reported and the listing goes on.
            makeFolders(folder);
        } catch (...) {
            reportFailedSave("optObjectAndProblem_Click", kFactoryForm, true);
        }
        ComboBoxContent problems;
        FilesToComboBoxLF(folder, problems, strProblemPrompts[static_cast<std::size_t>(Index)].toStdString());
        fillCombo(cmbProblem, problems, &problemFiles_);
        // A new list means no problem is chosen yet, so Continue waits.
        continueNotReady();
    } catch (...) {
        reportCurrentException("optObjectAndProblem_Click", kFactoryForm, true);
    }
}

void FrmFactory::cmbBox1_Click() {
    try {
        if (blnResetting) return;
        // The choice is cleared first, so with no row chosen the box counts as 0.
        lngBox1_FP = 0;
        const std::optional<std::int32_t> number = objectChosen(cmbBox1);
        if (!number) return;
        lngBox1_FP = *number;
        const std::optional<ClassFlow> flow = classFlow(lngMethodClassGP);
        if (!flow) return;
        if (flow->intelligentObject) {
            // A run window that is already loaded takes the intelligent object now;
            // openSimulatorSetup passes it on again at Continue.
            if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>()) run->lngIntelligentObjectFP = lngBox1_FP;
        }
        // The class decides what follows the primary object: the problem list, the secondary list,
        // Continue, or nothing.
        switch (flow->afterPrimary) {
            case FlowNext::problemList:
                problemSetFill(lngMethodClassGP);
                if (flow->primaryLocksStep5) {
                    FrameDisableLFH(*this, Frame5);
                    FrameFadeLFH(*this, Frame6);
                }
                break;
            case FlowNext::secondaryList:
                cmbBox2.setEnabled(true);
                ComboBoxFiller(1);
                if (isVisible()) cmbBox2.setFocus();
                break;
            case FlowNext::continueReady:
                FrameFadeLFH(*this, Frame6);
                continueReady();
                break;
            case FlowNext::nothing:
                break;
        }
    } catch (...) {
        reportCurrentException("cmbBox1_Click", kFactoryForm, true);
    }
}

void FrmFactory::cmbBox2_Click() {
    try {
        if (blnResetting) return;
        lngBox2_FP = 0;
        const std::optional<std::int32_t> number = objectChosen(cmbBox2);
        if (!number) return;
        lngBox2_FP = *number;
        const std::optional<ClassFlow> flow = classFlow(lngMethodClassGP);
        if (!flow) return;
        if (flow->afterSecondary == FlowNext::problemList) {
            problemSetFill(lngMethodClassGP);
        } else if (flow->afterSecondary == FlowNext::continueReady) {
            FrameFadeLFH(*this, Frame6);
            continueReady();
        }
    } catch (...) {
        reportCurrentException("cmbBox2_Click", kFactoryForm, true);
    }
}

// The object chosen in an object list, recorded; nothing while no row is
// chosen. A chosen row always begins with its number.
std::optional<std::int32_t> FrmFactory::objectChosen(ui::ComboBox& box) {
    if (box.ListIndex() < 0) return std::nullopt;
    const std::string text = box.Text().toStdString();
    const std::string name = box.Name().toStdString();
    // The choice is recorded before its number is read, and a row that does not begin with a
    // number raises an error.
    ScriptRecorderPQC(*this, name, 0, scriptListIndex(box), text);
    const std::optional<std::int32_t> number = objectNumberFromItem(text);
    if (!number)
        raiseError(800, ": " + name + " in frmFactory is reading a non numeric value of " + text, "114");
    return number;
}

// The built-in problems of an object class, enabled and waiting for a choice.
void FrmFactory::problemSetFill(std::int32_t methodClass) {
    ComboBoxContent problems;
    problems.text = cmbProblem.Text().toStdString();
    // The built-in problems come from the class's column. They are not files, so problemFiles_ is
    // emptied.
    ComboBoxProblemFillerPG(problems, problemSetColumn(methodClass));
    fillCombo(cmbProblem, problems, nullptr);
    problemFiles_.clear();
    cmbProblem.setEnabled(true);
    if (isVisible()) cmbProblem.setFocus();
}

void FrmFactory::cmbProblem_Click() {
    try {
        if (blnResetting || cmbProblem.ListIndex() < 0) return;
        ScriptRecorderPQC(*this, "cmbProblem", 0, scriptListIndex(cmbProblem),
                          cmbProblem.Text().toStdString());
        // Maths classes read the chosen file. Object classes 11 to 14 check that the 1-based
        // problem has the rules it needs.
        if (lngMethodClassGP >= 1 && lngMethodClassGP <= 3) {
            if (!ProblemReadFromDisk()) {
                continueNotReady();
                return;
            }
        } else if (lngMethodClassGP >= 11 && lngMethodClassGP <= 14) {
            const std::string missing = problemSetRuleMissing(lngMethodClassGP, cmbProblem.ListIndex() + 1);
            if (!missing.empty()) {
                factoryProblem(missing, "cmbProblem_Click");
                continueNotReady();
                return;
            }
        } else {
            raiseError(800, "This cannot happen!", "114");
        }
        FrameDisableLFH(*this, Frame4);
        FrameFadeLFH(*this, Frame6);
        continueReady();
        if (cmdContinue.isEnabled() && cmdContinue.isVisible()) cmdContinue.setFocus();
    } catch (...) {
        reportCurrentException("cmbProblem_Click", kFactoryForm, true);
    }
}

// The chosen problem file of the maths class, whole or not at all.
bool FrmFactory::ProblemReadFromDisk() {
    const std::string fileName = fileOfRow(problemFiles_, cmbProblem.ListIndex());
    const std::filesystem::path file =
        dataPath({"Library", optObjectAndProblem[1].Value() ? "Problems User" : "Problems Standard",
                  "Class " + std::to_string(lngMethodClassGP), fileName});
    const ProblemFileRead read = readProblemFile(file);
    if (!read.ok()) {
        refuseUserFile("problem", fileName, read.refusal, kProblemRefusalReference);
        return false;
    }
    // Trials are committed only when the whole file was accepted; a refused file leaves the
    // earlier trials in place.
    commitProblemTrials(read.trials);
    return true;
}

// Mode 0 the primary list (the chosen secondary object left out once the list
// has been filled before), mode 1 the secondary list of every object.
void FrmFactory::ComboBoxFiller(int mode) {
    ui::ComboBox& box = mode == 0 ? cmbBox1 : cmbBox2;
    const char* prompt = mode == 1 ? kSecondaryListPrompt
                                   : (lngMethodClassGP == 34 ? kIntelligentListPrompt : kPrimaryListPrompt);
    // The chosen secondary object is left out only when the primary list is refilled after its
    // first fill and a secondary row is chosen.
    const std::optional<std::int32_t> secondary =
        mode == 0 && blnPrimaryListFilled && cmbBox2.ListIndex() >= 0
            ? objectNumberFromItem(cmbBox2.Text().toStdString())
            : std::nullopt;
    box.Clear();
    box.setText(QString::fromLatin1(prompt));
    const std::int32_t objects = objectCount();
    // Objects are numbered from 1; element 0 of strObjectNames is not listed.
    for (std::int32_t i = 1; i <= objects; ++i) {
        if (secondary && *secondary == i) continue;
        box.AddItem(QString::fromStdString(
            objectListItem(i, CurrentQuosGP.strObjectNames[static_cast<std::size_t>(i)])));
    }
    if (mode == 0) blnPrimaryListFilled = true;
}

void FrmFactory::continueReady() {
    const bool objectClass = lngMethodClassGP >= 11;
    cmdContinue.setEnabled(true);
    cmdContinue.setBackColor(ui::colourActNext);
    // Object classes must do Property Associations first, so their button says so until
    // blnPropertyAssociationsDoneGP is true.
    cmdContinue.setCaption(objectClass && !blnPropertyAssociationsDoneGP
                               ? QStringLiteral("Do Property Associations")
                               : QStringLiteral("Continue"));
}

void FrmFactory::continueNotReady() {
    cmdContinue.setEnabled(false);
    cmdContinue.setBackColor(ui::vbButtonFace);
    cmdContinue.setCaption(QStringLiteral("Continue"));
}

// --- Reset

void FrmFactory::cmdReset_Click() {
    try {
        // Nothing is reset unless FormUserResetPG returns true.
        if (!FormUserResetPG(*this)) return;
        resetInPlace();
    } catch (...) {
        reportCurrentException("cmdReset_Click", kFactoryForm, true);
    }
}

void FrmFactory::resetInPlace() {
    try {
        // blnResetting is set for the whole reset and cleared on both paths, so the click handlers
        // come back afterwards even if the reset fails.
        blnResetting = true;
        blnTimeTravellerGP = false;
        FormReset();
        chkScript.setValue(0);
        blnPropertyAssociationsDoneGP = false;
        continueNotReady();
        blnResetting = false;
    } catch (...) {
        blnResetting = false;
        reportCurrentException("resetInPlace", kFactoryForm, true);
    }
}

void FrmFactory::replayReset() {
    resetInPlace();
    // After a replayed reset, Step 2 is left open, as a chosen script leaves it.
    stepTwoOpenedForScript();
}

// --- Continue

void FrmFactory::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        if (blnResetting) return;
        ScriptRecorderPQC(*this, "cmdContinue", 0, "0", "");
        // For object classes, the first Continue keeps Steps 4 to 6, hides the Factory and opens
        // Property Associations. Only once blnPropertyAssociationsDoneGP is true does Continue
        // carry on below.
        if (lngMethodClassGP >= 11 && !blnPropertyAssociationsDoneGP) {
            stepsFourToSixKeep();
            Hide();
            FrmPropertyAssociations& associations = frmPropertyAssociations();
            associations.Show();
            associations.frmCalledByFP = this;
            for (ui::Frame* frame : {&Frame4, &Frame5, &Frame6}) FrameDisableLFH(*this, *frame);
            return;
        }
        // The problem set is made before the title, and a refusal of either stops everything after
        // it.
        if (!problemSetMade() || !runTitleMade()) {
            continueRefused();
            return;
        }
        // A recording script is renamed before the next window opens.
        scriptRenamed();
        if (!nextWindowOpened()) {
            stepsFourToSixRestore();
            if (!isVisible()) Show();
            return;
        }
        // Once the next window has opened, the kept steps are no longer needed.
        keptSteps_.clear();
        Hide();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kFactoryForm, true);
    }
}

// Classes 11 to 14: the targets of the chosen built-in problem; false (reported) when refused.
bool FrmFactory::problemSetMade() {
    // Every class outside 11 to 14 needs no problem set here.
    if (lngMethodClassGP < 11 || lngMethodClassGP > 14) return true;
    ProblemSetChoice choice;
    choice.problemCase = cmbProblem.ListIndex() + 1;
    choice.objectR = lngBox1_FP;
    choice.objectS = lngBox2_FP;
    // An unreadable screen property counts as property 0.
    choice.propertyX = screenPropertyNumber(dblScreenPropertyXGP).value_or(0);
    choice.propertyY = screenPropertyNumber(dblScreenPropertyYGP).value_or(0);
    choice.objectCount = lngObjectCountGP;
    const ProblemSetResult result =
        ProblemSetForClass(lngMethodClassGP, dblTrialInputsGP, dblTrialTargetsGP, choice);
    if (!result.done) factoryProblem(result.refusal, "cmdContinue_Click");
    return result.done;
}

// False when a box's text cannot give the title (the title routine has said why).
bool FrmFactory::runTitleMade() {
    const RunTitleBoxes boxes{cmbProblem.Text().toStdString(), cmbBox1.Text().toStdString(),
                              cmbBox2.Text().toStdString()};
    const std::optional<std::string> title =
        factoryRunTitle(lngMethodClassGP, boxes, lngScriptModeGP == 1, strProblemDescriptionGP);
    if (!title) return false;
    strProblemDescriptionGP = *title;
    return true;
}

// The script being recorded takes the run's title into its name; copies started
// later find it at its new place in the sorted list.
void FrmFactory::scriptRenamed() {
    if (lngScriptModeGP != 1) return;
    strScriptTitleGP = factoryScriptTitle(lngMethodClassGP, strProblemDescriptionGP);
    ScriptChangeFileNamePQC(0);
    // When the copy status read is above 0, the script list index is not updated.
    if (engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0) > 0) return;
    const std::string recorded = scriptFileBeingRecorded();
    std::vector<std::string> scripts;
    FilesInFolderLF(scriptFolderPath(), scripts);
    // The search skips element 0, and the index written is the position minus 1: a name at
    // scripts[4] writes 3.
    const auto found = std::find(scripts.begin() + 1, scripts.end(), recorded);
    if (!recorded.empty() && found != scripts.end()) {
        engine::ScriptListIndexReadWrite(1, static_cast<std::int32_t>(found - scripts.begin() - 1));
    }
}

// False when the window for the class is not there (the user has been told).
bool FrmFactory::nextWindowOpened() {
    if ((lngMethodClassGP >= 1 && lngMethodClassGP <= 3) ||
        (lngMethodClassGP >= 11 && lngMethodClassGP <= 14)) {
        FrmQuovix& run = frmQuovix();
        frmNextFP = &run;
        run.lngMethodClassFP = lngMethodClassGP;
        run.frmCalledByFP = this;
        run.Show();
        return true;
    }
    if (lngMethodClassGP >= 21 && lngMethodClassGP <= 24) return openProcessControl();
    if (lngMethodClassGP == 34) return openSimulatorSetup();
    // Any class not handled above raises an error.
    raiseError(800, " in cmdContinue_Click in frmFactory", "114");
}

// Process Control sets up the dynamic classes from the objects chosen here.
bool FrmFactory::openProcessControl() {
    FrmProcessControl& control = frmProcessControl();
    frmNextFP = &control;
    control.Show();
    control.frmCalledByFP = this;
    // Set-up begins only after the window is shown.
    control.ProcessControlBeginSetUp();
    return true;
}

// Class 34 is set up on the Simulator Setup window, which then opens the run window; the run window
// takes the intelligent object now, or from the Factory's choices when it is loaded.
bool FrmFactory::openSimulatorSetup() {
    if (FrmQuovix* run = ui::loadedInstance<FrmQuovix>()) run->lngIntelligentObjectFP = lngBox1_FP;
    FrmSimulatorSetup& setup = frmSimulatorSetup();
    frmNextFP = &setup;
    setup.Show();
    setup.SimulatorBeginSetUp();
    setup.frmCalledByFP = this;
    return true;
}

// Steps 4 to 6 as they stand, so that a refused Continue can give them back.
void FrmFactory::stepsFourToSixKeep() {
    keptSteps_.clear();
    // Frames 4 to 6 and every control inside them are kept: enabled state, fore colour and bold.
    for (ui::Control* control : controls()) {
        QWidget* widget = control->widget();
        if (!widget) continue;
        const bool inSteps = control == &Frame4 || control == &Frame5 || control == &Frame6 ||
                             Frame4.isAncestorOf(widget) || Frame5.isAncestorOf(widget) ||
                             Frame6.isAncestorOf(widget);
        if (inSteps)
            keptSteps_.push_back({control, control->Enabled(), control->ForeColor(), control->FontBold()});
    }
}

void FrmFactory::stepsFourToSixRestore() {
    for (const KeptControl& kept : keptSteps_) {
        kept.control->setEnabled(kept.enabled);
        kept.control->setForeColor(kept.foreColour);
        kept.control->setFontBold(kept.bold);
    }
    // The kept list is emptied, so a second restore changes nothing.
    keptSteps_.clear();
}

// The Factory stays usable: shown, its steps as before Continue, Continue not ready.
void FrmFactory::continueRefused() {
    stepsFourToSixRestore();
    continueNotReady();
    if (!isVisible()) Show();
}

// --- helpers

void FrmFactory::fillCombo(ui::ComboBox& box, const ComboBoxContent& content,
                           std::vector<std::string>* files) {
    ComboBoxFillLFH(box, content);
    // When files is given, it takes the content's file list, parallel to the rows just filled.
    if (files) *files = content.files;
}

std::int32_t FrmFactory::objectCount() const {
    const std::size_t names = CurrentQuosGP.strObjectNames.size();
    // Element 0 of strObjectNames is unused, so the count is size minus 1; an empty list gives 0.
    return static_cast<std::int32_t>(names == 0 ? 0 : names - 1);
}

}  // namespace quovix
