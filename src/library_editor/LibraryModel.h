#pragma once
// The Library editor without a window: the four grids, the method box, the
// edit boxes, the prompt and the green button as plain state, and every
// handler that works on them (choosing a kind, an action and rows, the
// actions themselves, saving and archiving). The window frmLibrary shows
// this state and forwards the user's clicks and typing to the handlers of
// the same names; the Library loaders (the current-environment builder,
// content vetting) drive it directly, with no window at all.
//
// Setting an option from code runs its handler only when the option was not
// already selected, as a click would. Every handler reports its own errors
// and returns. Messages go through the core hooks: advices, OK boxes and
// Yes/No questions.
//
// After a handler has changed anything the window shows apart from the
// grids (which notify their own views), the listener's stateChanged() runs.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GridModel.h"
#include "common/libTime.h"
#include "library/LibraryContentVetting.h"

namespace quovix {

struct LibraryLayoutCode;
struct LibraryColumn;

// The class-22 part of the fatal state: set with blnFatalErrorGP when an
// Object's class-22 Methods fail their check, cleared (and blnFatalErrorGP
// with it, when nothing else had set it) once the Object passes again.
extern bool blnClass22FatalErrorGP;

// --- constants the window shares

// The options of the kind frame and of the action frame.
inline constexpr int kLibraryKindOptions = 5;     // optMode(0) to optMode(4)
inline constexpr int kLibraryDummyKind = 4;       // optMode(4), hidden
inline constexpr int kLibraryActionOptions = 13;  // optAction(0) to optAction(12)
inline constexpr int kLibraryDummyAction = 12;    // optAction(12), hidden
inline constexpr int kLibraryEditBoxes = 10;      // txtCurrent(0) to txtCurrent(9)

// Colours as 0x00BBGGRR numbers (the top bit names a system colour).
inline constexpr std::uint32_t kLibraryHighlight = 0xFF7444;      // 68, 116, 255
inline constexpr std::uint32_t kLibraryNextStepGreen = 0x10EE00;  // 0, 238, 16
inline constexpr std::uint32_t kLibraryReadOnlyGrey = 0xE0E0E0;   // 224, 224, 224
inline constexpr std::uint32_t kLibraryChangedRed = 0x0000FF;     // 255, 0, 0
inline constexpr std::uint32_t kLibraryIntroGreen = 0x80FF80;     // 128, 255, 128
inline constexpr std::uint32_t kLibraryWindowBackground = 0x80000005u;
inline constexpr std::uint32_t kLibraryButtonFace = 0x8000000Fu;
inline constexpr std::uint32_t kLibraryButtonText = 0x80000012u;

// The title's texts.
inline constexpr const char* kLibraryWelcomeTitle =
    "Welcome to the Library - please click Methods, Objects, Properties or Environments";
inline constexpr const char* kLibraryResetTitle =
    "Please Click either Methods, Objects, Properties or Environments";
inline constexpr const char* kLibraryReadingTitle = "Reading from Disk - please be patient ...";

// The kind options' captions (index 0 to 4) and kind words (0 to 3).
std::string libraryKindCaption(int option);
std::string libraryKindWord(int option);  // empty for 4 and anything else
// The option of a kind word; -1 for any other text.
int libraryKindOption(std::string_view kind);

// The caption of action option `index` under the kind; empty where the kind
// has no such action (the dummy 12 keeps "THIS IS A NEEDED DUMMY").
std::string libraryActionCaption(std::string_view kind, int index);
// How many actions the kind shows (4, 10, 4 or 12); 0 for no kind.
int libraryActionCount(std::string_view kind);

// --- the state the window shows

// One edit box txtCurrent(i). Left is counted from the left edge of the grid
// the strip was last lined up under (the window adds that grid's Left).
struct LibraryEditBox {
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool locked = false;
    std::uint32_t backColour = kLibraryWindowBackground;
    int left = 0;
    int width = 1000;
};

// The combo box cmbSecondaryObject, which stands in for box 6 in mode 5.
struct LibrarySecondaryObjectBox {
    bool visible = false;
    std::string text = "Choose 2nd Object";
    std::vector<std::string> items;
    std::uint32_t backColour = kLibraryWindowBackground;
    int left = 0;
    int width = 615;
};

// One option button of the kind or action frame.
struct LibraryOption {
    std::string caption;
    bool visible = true;
    bool selected = false;
    std::uint32_t backColour = kLibraryButtonFace;
    std::uint32_t foreColour = kLibraryButtonText;
    bool bold = false;
};

// Frame1's height as the window is drawn (twips); the layout codes' row
// maxima are counted for it.
inline constexpr int kLibraryFrame1DesignHeight = 6380;

// Where a layout code puts the grids and the method box inside Frame1
// (twips). A hidden control keeps its last place.
struct LibraryFrameLayout {
    std::array<bool, 4> gridVisible{true, false, false, false};
    std::array<int, 4> gridTop{360, 1380, 2400, 3360};
    bool methodBoxVisible = false;
    int methodBoxTop = 4320;
    int methodBoxHeight = 1815;
    // Labels: lblGrid1 to lblGrid4 (index 0 to 3) and lblRTB (index 4).
    std::array<bool, 5> labelVisible{true, false, false, false, false};
    std::array<int, 5> labelTop{720, 1440, 2400, 3360, 4800};
    int lastCode = 0;                               // the last code applied, 0 before any
    int frame1Height = kLibraryFrame1DesignHeight;  // the window keeps these two up to date
};

// What the window's non-grid controls show.
struct LibraryFormState {
    std::string title = kLibraryWelcomeTitle;  // lblTitle
    bool titleBusy = false;                    // on the busy green while the list is read
    std::array<std::string, 4> gridLabels{"Library", "Grid 2", "Grid 3", "Grid 4"};
    std::string methodBoxLabel = "Method";  // lblRTB
    std::string methodBoxText;              // rtbBox
    std::string prompt = "  xxxxx  ";       // Frame4's caption
    bool introState = true;                 // LibraryShowState: the welcome look
    bool frame1Visible = false;             // Frame1 (the grids); the intro look hides it
    bool continueEnabled = true;
    std::uint32_t continueBackColour = kLibraryButtonFace;
    std::string continueCaption = "Continue";
    std::array<LibraryOption, kLibraryKindOptions> kindOptions;
    std::array<LibraryOption, kLibraryActionOptions> actionOptions;
    std::array<LibraryEditBox, kLibraryEditBoxes> editBoxes;
    int editBoxGrid = 1;  // the grid the boxes were last lined up under
    LibrarySecondaryObjectBox secondaryObject;
    LibraryFrameLayout layout;
    // The edit box that should take the focus (the name box after a refusal), -1 none.
    int focusBox = -1;
};

// What the model asks of its window; every member has a harmless default.
class LibraryModelListener {
public:
    virtual ~LibraryModelListener() = default;
    // Something of LibraryFormState changed.
    virtual void stateChanged() {}
    // The window must become visible (the kind vetting found a fault).
    virtual void showEditor() {}
    virtual void hideEditor() {}
};

// Services of other modules the model uses; each unset member falls back to
// a default that suits a test or a window-less loader.
struct LibraryModelServices {
    // The user's advice level (0 Introductory, 1 Intermediate, 2 Expert, -1
    // none) and the advice window's fatal flag. Default: level 1. A level
    // that work holds for itself (hooks::AdviceLevelForWork) stands above it.
    std::function<int()> adviceLevel;
    std::function<bool()> adviceFatalError;       // default false
    std::function<void()> clearAdviceFatalError;  // default nothing
    // A pumped wait (default TimeDelayLT); the user's clicks are held meanwhile.
    std::function<void(long milliseconds)> delay;
    // The clock that stamps the Date Changed box (default the system's).
    std::function<DateTime()> now;
    // Continue first asks whether the user is walking forward along the
    // Escape trail (true: it has shown the next window; nothing else
    // happens), then marks a critical choice made. Defaults: false, nothing.
    std::function<bool()> walkForward;
    std::function<void()> markCriticalLocations;
    // What column `col` of grid n (1 to 4) needs (twips) to show its title
    // whole and, with `values`, every value in it, as the window draws them.
    // Default: nothing, and every column takes its share of the grid.
    std::function<int(int grid, int col, bool values)> columnNeeds;
};

class LibraryModel : public LibraryContentVettingHost {
public:
    LibraryModel();
    explicit LibraryModel(LibraryModelServices services);
    LibraryModel(const LibraryModel&) = delete;
    LibraryModel& operator=(const LibraryModel&) = delete;
    ~LibraryModel() override;

    void setListener(LibraryModelListener* listener);
    void setServices(LibraryModelServices services);

    // --- state

    GridModel& Grid1() { return grids_[0]; }
    GridModel& Grid2() { return grids_[1]; }
    GridModel& Grid3() { return grids_[2]; }
    GridModel& Grid4() { return grids_[3]; }
    // Grid n, 1 to 4.
    GridModel& grid(int n);
    const LibraryFormState& state() const { return state_; }
    // The kind option selected (0 to 4), -1 when none is.
    int selectedKindOption() const;
    // The action option selected (0 to 12), -1 when none is.
    int selectedAction() const;
    // The name of the record selected in Grid1 between single quotes.
    const std::string& selectedTitle() const { return strSelectedTitle_; }
    bool secondaryObjectDue() const { return blnSecondaryObjectDue_; }
    bool resetting() const { return blnResetting_; }

    // --- the options (setting one runs its handler only on a change)

    void setOptMode(int index);
    void setOptAction(int index);
    // Clears the four real kind options without running a handler (the
    // reset; strLibraryModeGP keeps its kind).
    void clearKindOptions();
    void optMode_Click(int index);
    void optAction_Click(int index);

    // --- the grids, the method box and the edit boxes (mouse row and column)

    void Grid1_Click(int mouseRow, int mouseCol);
    void Grid1_Clicked(int lngRow, int lngColumn);
    void Grid2_Click(int mouseRow, int mouseCol);
    void Grid3_Click(int mouseRow, int mouseCol);
    void Grid4_Click(int mouseRow, int mouseCol);
    void rtbBox_Click();
    // The user (or code) sets a box's text; runs txtCurrent_Change.
    void setEditBoxText(int index, std::string text);
    void txtCurrent_Change(int index);
    // The user picks an item ("1" to "7") of the secondary-object box.
    void chooseSecondaryObject(const std::string& item);
    void cmbSecondaryObject_Click();
    // The window gave the focus to the box asked for.
    void focusTaken() { state_.focusBox = -1; }

    // --- the green button

    void cmdContinue_Click();

    // --- the window shell's parts that touch the model

    // The reset's part: the kind options cleared, the title, Continue off.
    // blnResetting holds while it runs.
    void resetToIntro();
    // The intro look (the welcome title, Continue off, the kind options light
    // green) or the working look; the window places Frame2 and the picture.
    void LibraryShowState(bool blnIntroState);
    // The window's Grid1 top and Frame1 height (twips), which the layout
    // codes place the other grids and the method box from.
    void setFrame1Geometry(int grid1Top, int frame1Height);
    // Load: the title, the action options, the grids' columns and widths,
    // the edit boxes; lngGrid1RowCurrent = 1.
    void Form_Load();
    // After the window has changed the grids' widths: each grid keeps its
    // column layout and rescales its widths to its new width.
    void Form_Resize();

    // --- edit boxes

    void TextBoxWidthAdjuster(GridModel& MyGrid);
    void TextBoxesFromGridRow(GridModel& MyGrid, int lngRow, int lngBoxMode);
    std::string TSVFromTextBoxes(GridModel& MyGrid) const;
    void GridRowAddFromTextBoxes(GridModel& MyGrid);
    void GridRowFromTextBoxes(int lngRow);

    // --- grids and layout codes

    void GridColumnTitleAndWidthSet(GridModel& MyGrid, std::string_view strQuov, bool blnQUOVLive);
    void GridsAndRtbSetter(int lngCode);
    void FormDesigner(int code);
    // The most rows a grid of a layout shows: the code's number, more in
    // proportion when the window has grown Frame1 taller than it is drawn.
    int layoutRows(int designRows) const;

    // --- saving

    // False when nothing was saved (refused or failed; the user has been told). `takeBack` puts the grids
    // back as they were before the action changed them for this save: it runs when the save fails, before
    // the failure is said, so that they show what is stored.
    bool ArchiveAndSaveQuov(std::string_view strQuov, std::string_view strLocationFrom,
                            std::string_view strLocationTo, const std::string& strFileID,
                            const std::string& strFileIDNew, const std::function<void()>& takeBack = {});
    std::string FileSectionFromGridRow(GridModel& MyGrid, int lngRow);
    std::string FileSectionFromGrid2(std::string_view strQuov);
    // Empty (after an advice) when the next identifier would leave the kind.
    std::string FindAppropriateMethodID(std::string& strID);

    // --- the lists of an Object or Environment

    bool AddMethodToThing(int& row);
    bool AddPropertyToThing(int& row);
    bool AddObjectToEnvironment(int& row);
    std::string Class22SecondaryObjectCompatible(const std::string& objectShortName);

    // --- LibraryContentVettingHost

    void selectKind(int option) override { setOptMode(option); }
    void selectAction(int option) override { setOptAction(option); }
    void grid1Clicked(int row, int column) override { Grid1_Clicked(row, column); }
    const GridModel& grid1() const override { return grids_[0]; }
    void showEditor() override;
    void hideEditor() override;
    int adviceLevel() const override;
    bool adviceFatalError() const override;
    void clearAdviceFatalError() override;

private:
    void placeLayout(const LibraryLayoutCode& layout);
    // Sizes the grid's columns for its layout from the room there is and what
    // their texts need (libraryColumnWidths); the edit boxes lined up under
    // the grid follow.
    void sizeColumns(GridModel& grid, const std::vector<LibraryColumn>& columns);
    // The same for grid n's own layout; nothing before it has one.
    void sizeColumns(int n);
    // Places the edit boxes under the grid's columns without showing or hiding any.
    void editBoxesFollowColumns(const GridModel& MyGrid);
    void changed();
    void wait(long milliseconds);
    std::string dateStamp() const;
    GridModel& gridOf(int n) { return grids_[n - 1]; }
    int gridNumber(const GridModel& grid) const;

    // Kind loading.
    void optActionButtonDesigner();
    void colourOptions(std::array<LibraryOption, kLibraryKindOptions>& options, int selected);
    void vetKindList();
    std::string duplicateReport(int column, bool ignoreCase);
    void giveKindAdvice(const std::string& report, long type, const std::string& reference);

    // Record loading.
    void EnvironmentGridsAndTitles(const std::string& id);
    void ObjectGridsAndTitles(const std::string& id);
    // False when the load ended early (the class-22 check refused the Object).
    bool loadRecordForAction(int action, int row, bool selected, const std::string& id,
                             const std::string& shortName);
    void loadMethodRecord(int action, int row, bool selected, const std::string& id);
    void loadPropertyRecord(int action, int row, bool selected);
    bool loadListRecord(int action, int row, bool selected, const std::string& id,
                        const std::string& shortName);
    void flashGrid2Column(int col);
    void methodIntoBox(std::string_view area, const std::string& id);
    void fillGrid(GridModel& grid, int gridNo, std::string_view area, std::string_view kind, long mode,
                  const std::string& id);
    void setValueLayout();
    void continueOn();
    void continueOff();

    // Grid clicks: the heading sorts, a row click restores the loading order
    // first; false when nothing more is to happen.
    bool gridClickStart(GridModel& grid, int mouseRow, int mouseCol, int& row);
    bool toggleGridRow(GridModel& grid, int row);
    void grid2Selected(int action, int row, int col, const std::string& id);
    void grid2Deselected(int action);
    void grid2Action5(int row, int col, const std::string& id);
    void grid3Toggled(int action, bool selected, const std::string& id);

    // Edit boxes.
    void setBoxLook(int index, bool readOnly);

    // The green button's actions (one file each side of the record actions
    // and the list edits).
    struct ContinueContext {
        std::string kind;
        int action = -1;
        int row1 = 0;  // the highlighted rows of Grid1 to Grid3, 0 for none
        int row2 = 0;
        int row3 = 0;
        std::string shortName;  // of the Grid1 record
        std::string id;
        std::string label;  // "Object 300-000-005"
        std::string proposedShortName;
        // Grid2 before a list action changed it: put back when its save fails, so that the list shows what
        // is stored.
        std::optional<GridModel::RowsSnapshot> listBefore;
    };
    bool vetProposedName(ContinueContext& context);
    bool vetFieldValues();
    bool vetDuplicateShortName(ContinueContext& context);
    bool deleteRecord(ContinueContext& context);
    bool amendRecord(ContinueContext& context);
    bool copyRecord(ContinueContext& context);
    bool addRecord(ContinueContext& context);
    bool addMethodToRecord(ContinueContext& context);
    bool saveSecondaryObjectOrAttachment(ContinueContext& context);
    bool removeFromRecord(ContinueContext& context);
    bool addPropertyToRecord(ContinueContext& context);
    bool setPropertyValue(ContinueContext& context);
    bool addObjectToRecord(ContinueContext& context);
    bool saveEditedRecord(ContinueContext& context);
    // The first failure of the class-22 check over Grid2, empty when none;
    // with the Object's short name the failing cell is trimmed and marked.
    std::string class22Failure(const std::string* objectShortName);
    void appendToGrid2(const std::vector<std::string>& cells, const std::string& id, int& row);
    // Removes the row; the only one gives way to the empty list's placeholder.
    void removeGridRowOrEmpty(GridModel& grid, int row);
    bool addBoxesAsRecordRow(const std::string& kind, const std::string& newId);
    // Takes the row added for a record that could not be saved out of Grid1 again.
    std::function<void()> addedRowBack(const std::string& newId);
    void moveTrialFolder(const std::string& oldShortName, const std::string& newShortName);
    // The lines of the record's list section that Grid2 holds.
    std::vector<std::string> recordLinesFromGrid2(std::string_view strQuov);
    std::vector<std::vector<std::string>> recordSectionsToSave(std::string_view kind, std::string_view from,
                                                               const std::string& fileId,
                                                               const std::string& fileIdNew, bool& sound);

    std::array<GridModel, 4> grids_;
    LibraryFormState state_;
    LibraryModelServices services_;
    LibraryModelListener* listener_ = nullptr;
    bool blnResetting_ = false;
    bool blnSecondaryObjectDue_ = false;
    int lngGrid1RowCurrent_ = 1;
    std::string strSelectedTitle_;
    // Each grid's column layout: its kind word and flag, empty before any.
    std::array<std::string, 4> gridLayoutKind_;
    std::array<bool, 4> gridLayoutLive_{};
};

}  // namespace quovix
