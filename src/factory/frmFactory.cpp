#include "factory/frmFactory.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "engine/CopyTable.h"
#include "factory_run/frmQuovix.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "library/LibraryRecordFile.h"
#include "library/prjGeneralClasses.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"
#include "services/prjMainState.h"
#include "ui/Colours.h"
#include "ui/Control.h"

namespace quovix {

namespace {

constexpr const char* kFactoryForm = "frmFactory";
constexpr int kFactoryKindOption = 1;
constexpr int kFactoryKindCheckBox = 2;
constexpr int kFactoryKindCombo = 4;
constexpr int kFactoryEnvironmentClassesLine = 4;  // in section 1 of an Environment record

ScriptReplayer& factoryScriptReplayer() {
    static ScriptReplayer replayer;
    return replayer;
}

// The first class of each general class of Method (MATHS, STATIC, DYNAMIC, SIMULATOR).
std::int32_t factoryFirstClass(int methodType) {
    constexpr std::int32_t firstClasses[] = {1, 11, 21, 34};
    return methodType >= 0 && methodType < 4 ? firstClasses[methodType] : -1;
}

// True when the Environment's record lists the class among those it permits.
bool factoryEnvironmentPermits(const std::string& id, std::int32_t methodClass) {
    const std::optional<LibraryRecordFile> record = readLibraryRecord("Library", "ENVIRONMENTS", id);
    if (!record || record->sections.empty() || record->sections[0].size() <= kFactoryEnvironmentClassesLine) {
        return false;
    }
    std::vector<double> classes{0};
    if (!CSVToDoubleArrayLSH(record->sections[0][kFactoryEnvironmentClassesLine], classes)) return false;
    for (std::size_t i = 1; i < classes.size(); ++i) {
        if (classes[i] == methodClass) return true;
    }
    return false;
}

// The short names of the Library's Environments that permit the class, at 1 to n.
std::vector<std::string> factoryEnvironmentsPermitting(std::int32_t methodClass) {
    std::vector<std::string> names{""};
    for (std::size_t i = 1; i < strLibraryEnvironmentIDsGP.size(); ++i) {
        const std::string& id = strLibraryEnvironmentIDsGP[i];
        if (!factoryEnvironmentPermits(id, methodClass)) continue;
        names.push_back(FileShortNameFromID_PL("Library", "ENVIRONMENTS", id));
    }
    return names;
}

// One line per name at 1 to n: its number filled out with "0" to the width
// of the count, four blanks and the name.
std::vector<std::string> factoryNumberedLines(const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    const std::size_t count = names.empty() ? 0 : names.size() - 1;
    const long width = static_cast<long>(std::to_string(count).size());
    for (std::size_t i = 1; i < names.size(); ++i) {
        lines.push_back(StringPackOnLeftLSH(std::to_string(i), width, "0") + "    " + names[i]);
    }
    return lines;
}

void factoryFillList(ui::ComboBox& box, const std::vector<std::string>& lines) {
    box.Clear();
    for (const std::string& line : lines) box.AddItem(QString::fromStdString(line));
}

}  // namespace

void setScriptReplayer(ScriptReplayer replayer) {
    factoryScriptReplayer() = std::move(replayer);
}

bool scriptReplayerInstalled() {
    return static_cast<bool>(factoryScriptReplayer());
}

FrmFactory::FrmFactory() : QuovixForm(QStringLiteral("frmFactory")) {
    const char* methodTypes[] = {
        "MATHS Method returning ONE Number", "STATIC Object based Method returning ONE Number or Object",
        "DYNAMIC Method derived from a number of interacting Objects ", "Run the SIMULATOR"};
    for (int i = 0; i < 4; ++i) {
        ui::OptionButton& type =
            optMethodType.add(new ui::OptionButton(&Frame2, QStringLiteral("optMethodType"), i));
        type.setCaption(QString::fromLatin1(methodTypes[i]));
        type.Move(240, 300 + 300 * i, 6000, 285);
        ui::OptionButton& specific =
            optClass.add(new ui::OptionButton(&Frame3, QStringLiteral("optClass"), i));
        specific.setCaption(QStringLiteral("Method based on ..."));
        specific.Move(240, 300 + 300 * i, 6000, 285);
    }
    const char* rows[] = {"Please select a Standard Problem", "Please select the PRIMARY Object R",
                          "Please select the SECONDARY Object S"};
    for (int i = 0; i < 3; ++i) {
        ui::OptionButton& row =
            optObjectAndProblem.add(new ui::OptionButton(&Frame6, QStringLiteral("optObjectAndProblem"), i));
        row.setCaption(QString::fromLatin1(rows[i]));
        row.Move(240, 300 + 420 * i, 3600, 285);
    }
    chkScript.onClick = [this] { chkScript_Click(); };
    cmbScript.onClick = [this] { cmbScript_Click(); };
    optMethodType.onClick([this](int Index) { optMethodType_Click(Index); });
    optClass.onClick([this](int Index) { optClass_Click(Index); });
    cmbEnvironment.onClick = [this] { cmbEnvironment_Click(); };
    optObjectAndProblem.onClick([this](int Index) { optObjectAndProblem_Click(Index); });
    cmbProblem.onClick = [this] { cmbProblem_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdEnd.onClick = [] { patternEndClick(); };

    setWidth(14325);
    setHeight(9795);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Method Factory and Simulator"));
    lblTitle.Move(3000, 120, 8000, 375);
    Frame1.Move(240, 600, 13815, 1080);
    Frame1.setCaption(QStringLiteral("  Step 1   Create a New Script or Run an Existing Script?  "));
    chkScript.setCaption(QStringLiteral("Create a NEW Script automatically"));
    chkScript.Move(240, 360, 3600, 300);
    cmbScript.Move(4080, 360, 9480, 330);
    Frame2.Move(240, 1800, 6795, 1680);
    Frame2.setCaption(
        QStringLiteral("  Step 2   Please select the GENERAL Class of Method you wish to Derive  "));
    Frame3.Move(7260, 1800, 6795, 1680);
    Frame3.setCaption(
        QStringLiteral(" Step 3   Please select the SPECIFIC Class of Method you wish to Derive "));
    Frame4.Move(240, 3600, 13815, 840);
    Frame4.setCaption(QStringLiteral("  Step 4   Please select an EXISTING Environment from the Library  "));
    cmbEnvironment.Move(240, 360, 13335, 330);
    Frame6.Move(240, 4560, 13815, 1560);
    Frame6.setCaption(QStringLiteral("  Step 6   "));
    cmbProblem.Move(4080, 300, 9480, 330);
    FrameButtons.Move(240, 6360, 13815, 975);
    cmdContinue.setCaption(QStringLiteral("Continue"));
    cmdContinue.setTag(QStringLiteral("1"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("4"));
}

void FrmFactory::Form_Load() {
    try {
        patternFormLoad(*this);
        setHeight(FrameButtons.Top() + FrameButtons.Height() + 700);
        FormReset();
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
        OptionButtonResetToBlankLFH(*this, Frame2);
        OptionButtonResetToBlankLFH(*this, Frame3);
        OptionButtonResetToBlankLFH(*this, Frame6);
        FrameEmphasiseLFH(*this, Frame1, kFactoryKindCheckBox);
        FrameEmphasiseLFH(*this, Frame1, kFactoryKindCombo);
        for (ui::Frame* frame : {&Frame2, &Frame3, &Frame4, &Frame6}) FrameDisableLFH(*this, *frame);
        cmbEnvironment.setText(
            QStringLiteral("Please select an EXISTING Type of Environment from the Library  "));
        ScriptComboBoxFiller();
        cmbScript.setEnabled(true);
        if (isVisible()) cmbScript.setFocus();
        cmdContinue.setBackColor(ui::vbButtonFace);
        cmdContinue.setEnabled(false);
    } catch (...) {
        reportCurrentException("FormReset", kFactoryForm, true);
    }
}

void FrmFactory::ScriptComboBoxFiller() {
    try {
        std::vector<std::string> scripts;
        FilesInFolderLF(dataPath({"Factory", "Scripts"}), scripts);
        factoryFillList(cmbScript, factoryNumberedLines(scripts));
    } catch (...) {
        reportCurrentException("ScriptComboBoxFiller", kFactoryForm, true);
    }
}

void FrmFactory::chkScript_Click() {
    try {
        if (chkScript.Value() == 1) {
            lngScriptModeGP = 1;
            FrameFadeLFH(*this, Frame1);
            FrameEmphasiseLFH(*this, Frame2, kFactoryKindOption);
            cmbScript.setEnabled(false);
            engine::ScriptListIndexReadWrite(1, cmbScript.ListCount());
        } else {
            lngScriptModeGP = 2;
            FormReset();
        }
    } catch (...) {
        reportCurrentException("chkScript_Click", kFactoryForm, true);
    }
}

// A chosen script is replayed by the script player, which vets it first.
void FrmFactory::cmbScript_Click() {
    try {
        if (cmbScript.ListIndex() < 0 || cmbScript.Text().isEmpty()) return;
        lngScriptModeGP = 2;
        if (engine::CopyStatusReadWrite(0, lngCopyNumberGP, 0) <= 0) {
            engine::ScriptListIndexReadWrite(1, cmbScript.ListIndex());
        }
        std::string line = cmbScript.Text().toStdString();
        const std::string scriptName = ComboRemoveLhsDigitsPG(line);
        if (factoryScriptReplayer()) factoryScriptReplayer()(scriptName);
    } catch (...) {
        reportCurrentException("cmbScript_Click", kFactoryForm, true);
    }
}

void FrmFactory::optMethodType_Click(int Index) {
    try {
        lngMethodClassGP = -1;
        FrameFadeLFH(*this, Frame2);
        FrameEmphasiseLFH(*this, Frame3, kFactoryKindOption);
        for (int i = 0; i < 4; ++i) {
            const std::int32_t specific = factoryFirstClass(Index) + i;
            optClass[i].setCaption(QStringLiteral("Method based on Class %1").arg(specific));
        }
    } catch (...) {
        reportCurrentException("optMethodType_Click", kFactoryForm, true);
    }
}

void FrmFactory::optClass_Click(int Index) {
    try {
        const int methodType = OptionButtonNumberSetLFH(*this, Frame2);
        lngMethodClassGP = factoryFirstClass(methodType) + Index;
        FrameDisableLFH(*this, Frame2);
        FrameFadeLFH(*this, Frame3);
        fillEnvironmentList();
        FrameEmphasiseLFH(*this, Frame4, kFactoryKindCombo);
    } catch (...) {
        reportCurrentException("optClass_Click", kFactoryForm, true);
    }
}

void FrmFactory::fillEnvironmentList() {
    factoryFillList(cmbEnvironment, factoryNumberedLines(factoryEnvironmentsPermitting(lngMethodClassGP)));
    cmbEnvironment.setText(
        QStringLiteral("Please select an EXISTING Type of Environment from the Library  "));
}

void FrmFactory::cmbEnvironment_Click() {
    try {
        if (cmbEnvironment.ListIndex() < 0) return;
        FrameFadeLFH(*this, Frame4);
        FrameEmphasiseLFH(*this, Frame6, kFactoryKindOption);
    } catch (...) {
        reportCurrentException("cmbEnvironment_Click", kFactoryForm, true);
    }
}

// The MATHS classes take their problems from the files of the class's
// standard problem folder (made when missing); the static object classes
// from the built-in problem names.
void FrmFactory::fillProblemList() {
    ComboBoxContent problems;
    problems.text = "Please select a Standard Problem";
    if (lngMethodClassGP >= 1 && lngMethodClassGP <= 3) {
        const auto folder =
            dataPath({"Library", "Problems Standard", "Class " + std::to_string(lngMethodClassGP)});
        FolderCreateLF(folder);
        FilesToComboBoxLF(folder, problems, problems.text);
    } else if (lngMethodClassGP >= 11 && lngMethodClassGP <= 14) {
        ComboBoxProblemFillerPG(problems, lngMethodClassGP - 8);
    }
    factoryFillList(cmbProblem, problems.items);
    cmbProblem.setText(QString::fromStdString(problems.text));
}

void FrmFactory::optObjectAndProblem_Click(int Index) {
    try {
        cmbProblem.setEnabled(Index == 0);
        if (Index == 0) fillProblemList();
    } catch (...) {
        reportCurrentException("optObjectAndProblem_Click", kFactoryForm, true);
    }
}

void FrmFactory::cmbProblem_Click() {
    try {
        if (cmbProblem.ListIndex() < 0) return;
        FrameFadeLFH(*this, Frame6);
        cmdContinue.setEnabled(true);
        cmdContinue.setBackColor(ui::colourActNext);
    } catch (...) {
        reportCurrentException("cmbProblem_Click", kFactoryForm, true);
    }
}

// Opens the run window for the MATHS classes; the others have no run window yet.
void FrmFactory::cmdContinue_Click() {
    try {
        if (TimeTravellerPresentPG(*this)) return;
        if (lngMethodClassGP < 1 || lngMethodClassGP > 3) return;
        FrmQuovix& run = frmQuovix();
        run.lngMethodClassFP = lngMethodClassGP;
        run.frmCalledByFP = this;
        frmNextFP = &run;
        Hide();
        run.Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kFactoryForm, true);
    }
}

}  // namespace quovix
