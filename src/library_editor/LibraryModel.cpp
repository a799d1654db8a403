/*
 * Holds the Library editor's window as a model for a listener to draw: which kind and which
 * numbered action are chosen, four grids, the edit boxes, the secondary-object box and their
 * places in twips. Choosing a kind fills Grid1 with that Library list and vets it. Choosing an
 * action runs the Grid1 click again for the current row, which fills Grid2 to Grid4 with the
 * record's lists for that action. Each grid records the layout kind and liveness it was titled
 * with, so fillGrid and Form_Resize can resize its columns later. blnResetting_ silences the click
 * handlers during a reset, and changes end in changed() so the listener redraws.
 */
#include "library_editor/LibraryModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "forms/FormLayout.h"
#include "forms/libGridHandling.h"
#include "library/LibraryGridFiller.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"
#include "library_editor/LibraryGridLayouts.h"
#include "library_editor/LibraryModelSupport.h"

namespace quovix {

// Raised by raiseLibraryFatalError when a kind's list fails its vetting, and cleared through
// clearClass22FatalError once an Object's class-22 Methods all pass.
bool blnClass22FatalErrorGP = false;

namespace {

// Designed geometry of the four grids (twips).
constexpr int kLibraryGridWidth = 11895;
// Every grid starts this tall; placeLayout later sets each shown grid's height from its row count.
constexpr int kLibraryGridHeight = 915;
// Form_Load gives every grid ten equal columns of 1000 twips until GridColumnTitleAndWidthSet sets
// a layout's real columns.
constexpr int kLibraryDesignedColumns = 10;
constexpr int kLibraryDesignedColumnWidth = 1000;
// The designed heights of lblGrid1 to lblGrid4 and lblRTB.
constexpr std::array<int, 5> kLibraryLabelHeights{615, 735, 855, 855, 735};

// Indexed by kind option: 0 Methods, 1 Objects, 2 Properties, 3 Environments, then the hidden
// dummy. GridColumnTitleAndWidthSet relies on option 1 being Objects.
const std::array<const char*, kLibraryKindOptions> kLibraryKindCaptions{
    "METHODS (600 --> )", "OBJECTS (300 --> )", " PROPERTIES (200 --> )", "ENVIRONMENTS (100 --> )", "Dummy"};

// The action captions: the common ones, then those of Objects and Environments.
std::string libraryCommonActionCaption(std::string_view kind, int index) {
    // The singular kind word is used inside each caption, so "OBJECTS" gives "Object" phrasing
    // such as "DELETE this Object from the Library".
    const std::string type(QUOVTranslatorPL(kind, false, true, false));
    switch (index) {
        case 0:
            return "0. DELETE this " + type + " from the Library";
        case 1:
            // Properties are the one kind whose action 1 amends all values, not only the
            // description.
            return kind == "PROPERTIES" ? "1. AMEND ALL of this Property's Values in the Library"
                                        : "1. AMEND this " + type + "'s DESCRIPTION ONLY in the Library";
        case 2:
            if (kind == "METHODS") return "2. COPY this Method FROM the Library TO the Factory Store";
            if (kind == "PROPERTIES") return "2. CREATE a further COPY of this Property in the Library";
            return "2. MAKE a further COPY of this " + type + " in the Library";
        case 3:
            if (kind == "METHODS") return "3. ADD this Method TO the Library FROM the Factory Store";
            if (kind == "PROPERTIES") return "3. CREATE and ADD a new Property to the Library";
            return "3. CREATE and ADD a new " + type + " to the Library - you can edit later";
        default:
            return {};
    }
}

std::string libraryListActionCaption(std::string_view kind, int index) {
    // Actions 4 to 11 concern what a record holds. Objects reach only 4 to 9 and Environments all
    // of them, as libraryActionCount limits.
    const std::string type(QUOVTranslatorPL(kind, false, true, false));
    switch (index) {
        case 4:
            return "4. ADD A METHOD to this " + type + " in the Library";
        case 5:
            return kind == "OBJECTS" ? "5. CHOOSE a SECONDARY OBJECT for a Class 22 Method of this Object"
                                     : "5. ATTACH or DETACH a METHOD to this Environment in the Library";
        case 6:
            return "6. REMOVE A METHOD from this " + type + " in the Library";
        case 7:
            return "7. ADD A PROPERTY to this " + type + " in the Library";
        case 8:
            return "8. SET A VALUE in a PROPERTY of this " + type + " in the Library";
        case 9:
            return "9. REMOVE A PROPERTY from this " + type + " in the Library";
        case 10:
            return "10. ADD AN OBJECT to this Environment in the Library";
        case 11:
            return "11. REMOVE  AN OBJECT from this Environment in the Library";
        default:
            return {};
    }
}

}  // namespace

// --- kinds and actions

std::string libraryKindCaption(int option) {
    // Covers the dummy option as well, since kLibraryKindCaptions has a caption for it.
    if (option < 0 || option >= kLibraryKindOptions) return {};
    return kLibraryKindCaptions[static_cast<std::size_t>(option)];
}

std::string libraryKindWord(int option) {
    // Stops below kLibraryDummyKind, so the dummy option and any out-of-range option give an empty
    // word, which optMode_Click answers with "Please choose an Option!".
    if (option < 0 || option >= kLibraryDummyKind) return {};
    return std::string(libraryKinds()[static_cast<std::size_t>(option)]->kindWord);
}

int libraryKindOption(std::string_view kind) {
    // Returns -1 for a word that names none of the real kinds, including the empty word.
    for (int option = 0; option < kLibraryDummyKind; ++option) {
        if (libraryKinds()[static_cast<std::size_t>(option)]->kindWord == kind) return option;
    }
    return -1;
}

int libraryActionCount(std::string_view kind) {
    // Methods and Properties have only the four common actions. Objects add 4 to 9 and
    // Environments 4 to 11, which gives 10 and 12 options.
    if (kind == "METHODS" || kind == "PROPERTIES") return 4;
    if (kind == "OBJECTS") return 10;
    if (kind == "ENVIRONMENTS") return 12;
    return 0;
}

std::string libraryActionCaption(std::string_view kind, int index) {
    // The dummy index is checked before the range, so it has a caption whatever kind is chosen.
    if (index == kLibraryDummyAction) return "THIS IS A NEEDED DUMMY";
    if (index < 0 || index >= libraryActionCount(kind)) return {};
    // Example: for "OBJECTS", index 2 gives "2. MAKE a further COPY of this Object in the
    // Library", and index 10 is already refused by the count of 10.
    return index < 4 ? libraryCommonActionCaption(kind, index) : libraryListActionCaption(kind, index);
}

// --- construction and services

LibraryModel::LibraryModel() : LibraryModel(LibraryModelServices{}) {}

// The kind captions are set once here. The action captions are set again by
// optActionButtonDesigner each time a kind is chosen.
LibraryModel::LibraryModel(LibraryModelServices services) : services_(std::move(services)) {
    for (int option = 0; option < kLibraryKindOptions; ++option) {
        state_.kindOptions[static_cast<std::size_t>(option)].caption = libraryKindCaption(option);
    }
    // The dummy kind is never shown. It exists so the real options can all be deselected.
    state_.kindOptions[kLibraryDummyKind].visible = false;
    // Until a kind is chosen the action options carry the fullest set of captions.
    for (int index = 0; index < kLibraryActionOptions; ++index) {
        // Environments have the most actions (12), so every option that can show gets a caption
        // before any kind is chosen.
        state_.actionOptions[static_cast<std::size_t>(index)].caption =
            libraryActionCaption("ENVIRONMENTS", index);
    }
    // Boxes 0, 1 and 3 hold the row number, the ID and the short name that txtCurrent_Change
    // derives, so they start read-only.
    for (int box : {0, 1, 3}) setBoxLook(box, true);
    for (GridModel& grid : grids_) {
        grid.setWidth(kLibraryGridWidth);
        grid.setHeight(kLibraryGridHeight);
    }
    // Form_Load runs last, after the services are in place, because it may read the date and
    // layout services.
    Form_Load();
}

LibraryModel::~LibraryModel() = default;

void LibraryModel::setListener(LibraryModelListener* listener) {
    listener_ = listener;
}

void LibraryModel::setServices(LibraryModelServices services) {
    services_ = std::move(services);
}

GridModel& LibraryModel::grid(int n) {
    // Grids are numbered 1 to 4 as in the window; any other number throws rather than indexing
    // outside grids_.
    if (n < 1 || n > 4) throw std::out_of_range("There is no Grid" + std::to_string(n));
    return grids_[static_cast<std::size_t>(n - 1)];
}

int LibraryModel::gridNumber(const GridModel& grid) const {
    for (int n = 0; n < 4; ++n) {
        // Matches by address, so only the four grids held here count. Any other grid gives 0,
        // which the callers treat as no number.
        if (&grids_[static_cast<std::size_t>(n)] == &grid) return n + 1;
    }
    return 0;
}

void LibraryModel::changed() {
    if (listener_) listener_->stateChanged();
}

// The Library's pauses come in the middle of its work (a kind half loaded, a
// record half chosen): no click may choose another kind or action, reset the
// window or leave it meanwhile.
void LibraryModel::wait(long milliseconds) {
    changed();
    const hooks::UserInputHold held;
    // An injected delay replaces the real pause, so the model can run without waiting.
    if (services_.delay) {
        services_.delay(milliseconds);
    } else {
        TimeDelayLT(milliseconds);
    }
}

std::string LibraryModel::dateStamp() const {
    // The same moment is passed as both dates of DateAsYearMonthDayTimeLT, so the stamp is taken
    // from a single reading of the clock.
    const DateTime now = services_.now ? services_.now() : DateTime::now();
    return DateAsYearMonthDayTimeLT(now, now, false);
}

int LibraryModel::adviceLevel() const {
    // A level set for the current work takes precedence; optAction_Click sets level 2 around its
    // silent run. Otherwise the service decides, and without one the level is 1.
    if (const std::optional<int> level = hooks::adviceLevelForWork()) return *level;
    constexpr int kWindowlessLevel = 1;
    return services_.adviceLevel ? services_.adviceLevel() : kWindowlessLevel;
}

bool LibraryModel::adviceFatalError() const {
    return services_.adviceFatalError ? services_.adviceFatalError() : false;
}

void LibraryModel::clearAdviceFatalError() {
    if (services_.clearAdviceFatalError) services_.clearAdviceFatalError();
}

void LibraryModel::showEditor() {
    if (listener_) listener_->showEditor();
}

void LibraryModel::hideEditor() {
    if (listener_) listener_->hideEditor();
}

int LibraryModel::selectedKindOption() const {
    for (int option = 0; option < kLibraryKindOptions; ++option) {
        // Returns the first selected option or -1. setOptMode keeps at most one selected.
        if (state_.kindOptions[static_cast<std::size_t>(option)].selected) return option;
    }
    return -1;
}

int LibraryModel::selectedAction() const {
    for (int index = 0; index < kLibraryActionOptions; ++index) {
        if (state_.actionOptions[static_cast<std::size_t>(index)].selected) return index;
    }
    return -1;
}

// --- load, shell and layout

void LibraryModel::Form_Load() {
    try {
        // optActionButtonDesigner returns at once when strLibraryModeGP names no kind, leaving the
        // constructor's captions in place.
        state_.title = kLibraryWelcomeTitle;
        optActionButtonDesigner();
        for (GridModel& grid : grids_) {
            grid.setCols(kLibraryDesignedColumns);
            GridColumnWidthSettingLGH(grid, kLibraryDesignedColumnWidth);
            GridColumnAlignmentLGH(grid);
        }
        // An empty kind has no layout, so sizeColumns(n) leaves every grid's columns alone until a
        // layout is set on it.
        gridLayoutKind_.fill({});
        TextBoxWidthAdjuster(Grid1());
        // Starting at row 1 gives optAction_Click a row to load when nothing in Grid1 is
        // highlighted.
        lngGrid1RowCurrent_ = 1;
        changed();
    } catch (...) {
        reportCurrentException("Form_Load", "frmLibrary", true);
    }
}

void LibraryModel::Form_Resize() {
    try {
        // Each grid keeps the columns it holds; only their widths follow the new width, and the edit
        // boxes follow them, showing what they showed.
        for (int n = 1; n <= 3; ++n) sizeColumns(n);
        // The grids of the layout shown take the frame's new height.
        if (const auto layout = libraryLayoutCode(state_.layout.lastCode)) placeLayout(*layout);
        // A layout code that never placed successfully leaves lastCode as it was, so no unknown
        // code is placed again here.
        changed();
    } catch (...) {
        reportCurrentException("Form_Resize", "frmLibrary", true);
    }
}

void LibraryModel::setFrame1Geometry(int grid1Top, int frame1Height) {
    // Grid1's top and the frame's height are the inputs placeLayout stacks from, so they should be
    // set before a layout is placed.
    state_.layout.gridTop[0] = grid1Top;
    state_.layout.frame1Height = frame1Height;
}

void LibraryModel::LibraryShowState(bool blnIntroState) {
    try {
        // In the intro state the frame, Grid1's label and the green button are hidden or disabled,
        // and the real kind buttons turn the intro green.
        state_.introState = blnIntroState;
        state_.frame1Visible = !blnIntroState;
        state_.layout.labelVisible[0] = !blnIntroState;
        state_.continueEnabled = !blnIntroState;
        for (int option = 0; option < kLibraryDummyKind; ++option) {
            state_.kindOptions[static_cast<std::size_t>(option)].backColour =
                blnIntroState ? kLibraryIntroGreen : kLibraryButtonFace;
        }
        if (blnIntroState) state_.title = kLibraryWelcomeTitle;
        changed();
    } catch (...) {
        reportCurrentException("LibraryShowState", "frmLibrary", true);
    }
}

void LibraryModel::resetToIntro() {
    // While set, the click handlers return at once, so deselecting the kinds below triggers no
    // load.
    blnResetting_ = true;
    try {
        LibraryShowState(true);
        clearKindOptions();
        state_.title = kLibraryResetTitle;
        state_.continueEnabled = false;
        state_.continueBackColour = kLibraryButtonFace;
    } catch (...) {
        // Errors are reported under the reset button's handler name. The flag below is cleared
        // after the try, so a failure never leaves the handlers silenced.
        reportCurrentException("cmdReset_Click", "frmLibrary", true);
    }
    blnResetting_ = false;
    changed();
}

void LibraryModel::clearKindOptions() {
    // The dummy option is left as it is; only the four real kinds are cleared.
    for (int option = 0; option < kLibraryDummyKind; ++option) {
        state_.kindOptions[static_cast<std::size_t>(option)].selected = false;
    }
    changed();
}

void LibraryModel::optActionButtonDesigner() {
    const int count = libraryActionCount(strLibraryModeGP);
    if (count == 0) return;
    for (int index = 0; index < kLibraryActionOptions; ++index) {
        LibraryOption& option = state_.actionOptions[static_cast<std::size_t>(index)];
        // Options past the kind's count are hidden but keep their old captions. Example: choosing
        // Objects shows options 0 to 9 and hides 10 and 11.
        option.visible = index < count;
        if (option.visible) option.caption = libraryActionCaption(strLibraryModeGP, index);
    }
}

void LibraryModel::GridColumnTitleAndWidthSet(GridModel& MyGrid, std::string_view strQuov, bool blnQUOVLive) {
    try {
        // A kind word with no layout leaves the grid's titles, columns and recorded kind
        // unchanged; only the alignment below still runs.
        const auto layout = libraryListLayout(strQuov, blnQUOVLive);
        if (layout) {
            const std::vector<LibraryColumn> columns =
                libraryListColumns(*layout, state_.kindOptions[1].selected);
            MyGrid.setCols(static_cast<int>(columns.size()));
            for (std::size_t c = 0; c < columns.size(); ++c) {
                MyGrid.setTextMatrix(0, static_cast<int>(c), columns[c].title);
            }
            // Widths are set after the titles, because the columns' needs come from what each
            // column shows.
            sizeColumns(MyGrid, columns);
            const int n = gridNumber(MyGrid);
            if (n > 0) {
                // The kind and liveness are recorded so that fillGrid and Form_Resize can size
                // this grid again from the same layout.
                gridLayoutKind_[static_cast<std::size_t>(n - 1)] = std::string(strQuov);
                gridLayoutLive_[static_cast<std::size_t>(n - 1)] = blnQUOVLive;
            }
        }
        // Alignment is reapplied to all four grids, not only to the one just titled.
        for (GridModel& grid : grids_) GridColumnAlignmentLGH(grid);
    } catch (...) {
        reportCurrentException("GridColumnTitleAndWidthSet", "frmLibrary", true);
    }
}

void LibraryModel::sizeColumns(GridModel& grid, const std::vector<LibraryColumn>& columns) {
    const int n = gridNumber(grid);
    std::vector<int> needed;
    // Needs are asked only when a measuring service exists and the grid is one of the four.
    // Otherwise the empty list leaves libraryColumnWidths to work from shares.
    if (services_.columnNeeds && n > 0) {
        // The free-text last column takes what room is left: only its title must show whole.
        const int last = std::min(grid.Cols(), static_cast<int>(columns.size())) - 1;
        // The third argument is true for every column but the last, whose need covers its title
        // alone.
        for (int c = 0; c <= last; ++c) needed.push_back(services_.columnNeeds(n, c, c < last));
    }
    const std::vector<int> widths = libraryColumnWidths(grid.Width(), columns, needed);
    // Only columns present in both the grid and the widths are set. A grid with fewer columns than
    // the layout keeps the extra widths unused.
    const int count = std::min(grid.Cols(), static_cast<int>(widths.size()));
    for (int c = 0; c < count; ++c) grid.setColWidth(c, widths[static_cast<std::size_t>(c)]);
    // The edit boxes sit over the columns of the grid they belong to, so they move with that
    // grid's new widths.
    if (n > 0 && n == state_.editBoxGrid) editBoxesFollowColumns(grid);
}

void LibraryModel::sizeColumns(int n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const auto layout = libraryListLayout(gridLayoutKind_[i], gridLayoutLive_[i]);
    // objectsChosen is false here because only the widths matter; the titles already in row 0 are
    // not rewritten.
    if (layout) sizeColumns(gridOf(n), libraryListColumns(*layout, false));
}

int LibraryModel::layoutRows(int designRows) const {
    // Scales the design row count by how much taller the frame is than designed, rounding to
    // nearest. Example: at 1.5 times the design height, 4 rows become 6.
    const int scaled = (designRows * state_.layout.frame1Height + kLibraryFrame1DesignHeight / 2) /
                       kLibraryFrame1DesignHeight;
    // A frame shorter than designed never lowers a grid below its designed row count.
    return std::max(designRows, scaled);
}

// The grids of a layout stacked from Grid1 down, each as tall as its rows up
// to the layout's most, then the method box in what is left, and each label
// centred on its control.
void LibraryModel::placeLayout(const LibraryLayoutCode& layout) {
    LibraryFrameLayout& frame = state_.layout;
    int bottom = frame.gridTop[0];
    int heights = 0;
    for (int n = 0; n < layout.grids; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        GridModel& grid = grids_[i];
        // Each shown grid is as tall as GridHeightFinderLGH gives for its row limit, so a grid
        // with fewer rows may come out shorter.
        grid.setHeight(GridHeightFinderLGH(grid, layoutRows(layout.maxRows[i])));
        // Grid1 keeps the top set by setFrame1Geometry. Grid2 sits firstGap below Grid1 and later
        // grids 90 below the one above.
        if (n > 0) frame.gridTop[i] = bottom + (n == 1 ? layout.firstGap : kLibraryLayoutGap);
        bottom = frame.gridTop[i] + grid.Height();
        heights += grid.Height();
    }
    if (layout.methodBox) {
        frame.methodBoxTop = bottom + kLibraryLayoutGap;
        // The method box takes the frame's height less the grids and gaps. Example: 2 grids
        // totalling 3000 twips in a 7000-twip frame give 7000 − 3000 − 90 × 7 = 3370.
        frame.methodBoxHeight = frame.frame1Height - heights - kLibraryLayoutGap * (layout.grids + 5);
    }
    for (int n = 1; n < 4; ++n)
        frame.labelVisible[static_cast<std::size_t>(n)] = frame.gridVisible[static_cast<std::size_t>(n)];
    frame.labelVisible[4] = frame.methodBoxVisible;
    for (std::size_t i = 0; i < 4; ++i) {
        // Each label is centred on its grid. Example: a 915-twip Grid1 and its 615-twip label give
        // a label top 150 below the grid's top.
        frame.labelTop[i] = frame.gridTop[i] + (grids_[i].Height() - kLibraryLabelHeights[i]) / 2;
    }
    // Uses the last method-box position even when this layout has no method box, so a hidden box's
    // label keeps that place.
    frame.labelTop[4] = frame.methodBoxTop + (frame.methodBoxHeight - kLibraryLabelHeights[4]) / 2;
}

void LibraryModel::GridsAndRtbSetter(int lngCode) {
    try {
        const LibraryLayoutCode digits = libraryLayoutDigits(lngCode);
        // Any other hundreds digit leaves the edit boxes and the secondary-object box as they are.
        if (digits.editBoxes == 1 || digits.editBoxes == 2) {
            const bool show = digits.editBoxes == 2;
            for (LibraryEditBox& box : state_.editBoxes) box.visible = show;
            state_.secondaryObject.visible = show;
            // Shown boxes are fitted to Grid1 again, which also hides the secondary-object box
            // until mode 5 asks for it.
            if (show) TextBoxWidthAdjuster(Grid1());
        }
        // Grids show in order from Grid1. Example: code 130 has tens digit 3, so Grid1 to Grid3
        // show and Grid4 hides.
        for (int n = 0; n < 4; ++n) state_.layout.gridVisible[static_cast<std::size_t>(n)] = digits.grids > n;
        state_.layout.methodBoxVisible = digits.methodBox;
    } catch (...) {
        reportCurrentException("GridsAndRtbSetter", "frmLibrary", true);
    }
}

void LibraryModel::FormDesigner(int code) {
    // Drawing comes back on however the layout ends, so a bad code leaves no grid frozen.
    struct DrawingOff {
        // Turns redraw off for all four grids when built and back on when destroyed, so the layout
        // is drawn once at the end.
        std::array<GridModel, 4>& grids;
        explicit DrawingOff(std::array<GridModel, 4>& g) : grids(g) {
            for (GridModel& grid : grids) grid.setRedraw(false);
        }
        ~DrawingOff() {
            for (GridModel& grid : grids) grid.setRedraw(true);
        }
    } drawingOff(grids_);
    try {
        GridsAndRtbSetter(code);
        const auto layout = libraryLayoutCode(code);
        // An unknown code is reported with its number and goes no further through this try.
        if (!layout) raiseError(800, "Build " + std::to_string(code), "114");
        placeLayout(*layout);
        // Set only after placing succeeds, so Form_Resize replays the last code that got through.
        state_.layout.lastCode = code;
    } catch (...) {
        reportCurrentException("FormDesigner", "frmLibrary", true);
    }
}

// --- edit boxes

void LibraryModel::setBoxLook(int index, bool readOnly) {
    LibraryEditBox& box = state_.editBoxes[static_cast<std::size_t>(index)];
    box.locked = readOnly;
    // Read-only boxes turn grey, editable ones take the window background.
    box.backColour = readOnly ? kLibraryReadOnlyGrey : kLibraryWindowBackground;
}

void LibraryModel::editBoxesFollowColumns(const GridModel& MyGrid) {
    // Boxes line up left to right over the columns. Example: columns 500 and 1200 wide give box 0
    // left 0, width 500, and box 1 left 500, width 1200.
    int left = 0;
    const int columns = std::min(MyGrid.Cols(), kLibraryEditBoxes);
    for (int c = 0; c < columns; ++c) {
        LibraryEditBox& box = state_.editBoxes[static_cast<std::size_t>(c)];
        box.width = MyGrid.ColWidth(c);
        box.left = left;
        left += MyGrid.ColWidth(c);
    }
}

void LibraryModel::TextBoxWidthAdjuster(GridModel& MyGrid) {
    try {
        for (LibraryEditBox& box : state_.editBoxes) {
            // Every box is hidden and enabled again first, undoing what mode 5 of
            // TextBoxesFromGridRow disabled or hid.
            box.visible = false;
            box.enabled = true;
        }
        state_.secondaryObject.visible = false;
        const int columns = std::min(MyGrid.Cols(), kLibraryEditBoxes);
        // Only as many boxes as the grid has columns show, up to kLibraryEditBoxes.
        for (int c = 0; c < columns; ++c) state_.editBoxes[static_cast<std::size_t>(c)].visible = true;
        editBoxesFollowColumns(MyGrid);
        // Records which grid the boxes follow; a grid that is not one of the four counts as Grid1.
        state_.editBoxGrid = std::max(1, gridNumber(MyGrid));
    } catch (...) {
        reportCurrentException("TextBoxWidthAdjuster", "frmLibrary", true);
    }
}

void LibraryModel::TextBoxesFromGridRow(GridModel& MyGrid, int lngRow, int lngBoxMode) {
    try {
        // The highest ID is read before the row check because modes 2 and 3 use it to propose the
        // next ID.
        const std::string highest = GridHighestIDLGH(MyGrid);
        // Row 0 is the title row, so only rows 1 to Rows() − 1 can fill the boxes.
        if (lngRow < 1 || lngRow > MyGrid.Rows() - 1) return;
        const int columns = std::min(MyGrid.Cols(), kLibraryEditBoxes);
        auto& boxes = state_.editBoxes;
        for (int c = 0; c < columns; ++c) {
            boxes[static_cast<std::size_t>(c)].text = MyGrid.TextMatrix(lngRow, c);
            // Boxes 0, 1 and 3 are read-only for every mode; the modes below may lock more.
            setBoxLook(c, c == 0 || c == 1 || c == 3);
        }
        switch (lngBoxMode) {
            case 2:
                // Rows() counts the title row, so it is the number the new row will have. Example:
                // 4 entries give Rows() 5.
                boxes[0].text = std::to_string(MyGrid.Rows());
                if (strLibraryModeGP == "METHODS") {
                    setBoxLook(4, true);
                    setBoxLook(5, true);
                } else {
                    // For kinds other than Methods, the copy gets the next free ID after the
                    // highest.
                    boxes[1].text = GridIDplusLongLGH(highest, 1);
                }
                break;
            case 3:
                boxes[0].text = std::to_string(MyGrid.Rows());
                boxes[1].text = GridIDplusLongLGH(highest, 1);
                // A new entry starts with only its row number and ID; every later box is cleared.
                for (int c = 2; c < kLibraryEditBoxes; ++c) boxes[static_cast<std::size_t>(c)].text.clear();
                break;
            case 4:
                // Box 5 is the value the user sets next; boxes 6 and 7 only show bounds here.
                boxes[5].backColour = kLibraryNextStepGreen;
                setBoxLook(6, true);
                setBoxLook(7, true);
                break;
            case 5: {
                // Every box except box 6 is disabled; box 6 is hidden, and the combo takes its
                // place and width.
                for (int c : {0, 1, 2, 3, 4, 5, 7}) boxes[static_cast<std::size_t>(c)].enabled = false;
                boxes[6].visible = false;
                LibrarySecondaryObjectBox& combo = state_.secondaryObject;
                combo.left = boxes[6].left;
                combo.width = boxes[6].width;
                combo.backColour = kLibraryNextStepGreen;
                combo.visible = true;
                combo.items.clear();
                combo.text = "Choose 2nd Object";
                // Offers 1 to 7, the same range class22Failure accepts for a secondary object.
                for (int item = 1; item <= 7; ++item) combo.items.push_back(std::to_string(item));
                break;
            }
            default:
                break;
        }
        // The date goes into the next-to-last column's box. Example: a grid of 9 columns stamps
        // box 7 and locks it. This runs after every mode, so it overrides what a mode put there.
        const int dateBox = MyGrid.Cols() - 2;
        if (dateBox >= 0 && dateBox < kLibraryEditBoxes) {
            boxes[static_cast<std::size_t>(dateBox)].text = dateStamp();
            setBoxLook(dateBox, true);
        }
    } catch (...) {
        reportCurrentException("TextBoxesFromGridRow", "frmLibrary", true);
    }
}

void LibraryModel::setEditBoxText(int index, std::string text) {
    if (index < 0 || index >= kLibraryEditBoxes) return;
    state_.editBoxes[static_cast<std::size_t>(index)].text = std::move(text);
    // The change handler runs before the listener is told, so the derived short name is drawn with
    // the edit.
    txtCurrent_Change(index);
    changed();
}

void LibraryModel::txtCurrent_Change(int index) {
    try {
        if (blnResetting_) return;
        // Any edit clears box 2's highlight, whichever box changed.
        state_.editBoxes[2].backColour = kLibraryWindowBackground;
        if (index != 2) return;
        const std::string& name = state_.editBoxes[2].text;
        // A name with a full stop is refused by message only; the short name is then not derived
        // again.
        if (name.find('.') != std::string::npos) {
            hooks::message(
                "Sorry, the character '.' - known as 'Full Stop' in the UK and 'Period' in the USA, "
                "is NOT allowed in this field.");
            return;
        }
        const LibraryKindInfo* kind = libraryKind(strLibraryModeGP);
        // The short name in box 3 is rebuilt from the name, within the length the chosen kind
        // allows.
        if (kind) state_.editBoxes[3].text = LibraryShortNameFromName(name, kind->shortNameLimit);
    } catch (...) {
        reportCurrentException("txtCurrent_Change", "frmLibrary", true);
    }
}

std::string LibraryModel::TSVFromTextBoxes(GridModel& MyGrid) const {
    std::string tsv;
    try {
        const int columns = std::min(MyGrid.Cols(), kLibraryEditBoxes);
        for (int c = 0; c < columns; ++c) {
            const std::string& text = state_.editBoxes[static_cast<std::size_t>(c)].text;
            if (c > 0) tsv += '\t';
            // Only the last field is trimmed; the others go in as typed.
            tsv += c == columns - 1 ? trimSpaces(text) : text;
        }
    } catch (...) {
        reportCurrentException("TSVFromTextBoxes", "frmLibrary", true);
    }
    return tsv;
}

void LibraryModel::GridRowAddFromTextBoxes(GridModel& MyGrid) {
    try {
        // Checked before adding, because after AddItem the grid no longer holds only the
        // placeholder.
        const bool placeholderOnly = gridHoldsOnlyPlaceholder(MyGrid);
        MyGrid.AddItem(TSVFromTextBoxes(MyGrid));
        // A list that held only its placeholder row now holds the real one alone.
        if (placeholderOnly) MyGrid.RemoveItem(1);
        // Scrolls so the new last row is at the top of the view.
        MyGrid.setTopRow(MyGrid.Rows() - 1);
    } catch (...) {
        reportCurrentException("GridRowAddFromTextBoxes", "frmLibrary", true);
    }
}

void LibraryModel::GridRowFromTextBoxes(int lngRow) {
    try {
        GridModel& grid = Grid1();
        grid.setRow(lngRow);
        const int columns = std::min(grid.Cols(), kLibraryEditBoxes);
        // Starts at column 2, so the row number and ID already in the grid stay as they are.
        for (int c = 2; c < columns; ++c) {
            grid.setTextMatrix(lngRow, c, trimSpaces(state_.editBoxes[static_cast<std::size_t>(c)].text));
        }
    } catch (...) {
        reportCurrentException("GridRowFromTextBoxes", "frmLibrary", true);
    }
}

// --- choosing a kind

void LibraryModel::setOptMode(int index) {
    if (index < 0 || index >= kLibraryKindOptions) return;
    // Choosing the option that is already selected does nothing, so no kind is loaded again.
    if (state_.kindOptions[static_cast<std::size_t>(index)].selected) return;
    for (int option = 0; option < kLibraryKindOptions; ++option) {
        state_.kindOptions[static_cast<std::size_t>(option)].selected = option == index;
    }
    optMode_Click(index);
    changed();
}

void LibraryModel::colourOptions(std::array<LibraryOption, kLibraryKindOptions>& options, int selected) {
    for (int option = 0; option < kLibraryKindOptions; ++option) {
        LibraryOption& button = options[static_cast<std::size_t>(option)];
        // Only the chosen kind is highlighted; every button returns to plain text weight.
        button.backColour = option == selected ? kLibraryHighlight : kLibraryButtonFace;
        button.foreColour = kLibraryButtonText;
        button.bold = false;
    }
}

void LibraryModel::optMode_Click(int index) {
    try {
        if (blnResetting_) return;
        const int selected = selectedKindOption();
        // Ends when no kind or only the dummy is selected, as after a reset.
        if (selected < 0 || selected == kLibraryDummyKind) return;
        // Grid1's title row returns to its fixed colour before the new kind's columns are set.
        GridRowColourItLGH(Grid1(), 0, Grid1().BackColorFixed());
        const std::string kind = libraryKindWord(index);
        if (kind.empty()) {
            hooks::message("Please choose an Option!");
            return;
        }
        strLibraryModeGP = kind;
        LibraryShowState(false);
        colourOptions(state_.kindOptions, index);
        const std::string title =
            "Carry out Operations on Library " + QUOVTranslatorPL(kind, false, false, true);
        state_.title = title;
        TextBoxWidthAdjuster(Grid1());
        optActionButtonDesigner();
        // Every grid, label and the method box hides until an action's layout shows them.
        state_.layout.gridVisible = {false, false, false, false};
        state_.layout.labelVisible = {false, false, false, false, false};
        state_.layout.methodBoxVisible = false;
        GridColumnTitleAndWidthSet(Grid1(), kind, false);
        state_.title = kLibraryReadingTitle;
        // The reading title and busy flag are drawn before the slow fill starts, and both return
        // to normal after it.
        state_.titleBusy = true;
        changed();
        // An empty placeholder first, so that nothing of an earlier kind stays.
        GridEmptierLGH(Grid1());
        // Mode 1 with ID "0" fills Grid1 with the whole Library list of this kind.
        fillGrid(Grid1(), 1, "Library", kind, 1, "0");
        state_.title = title;
        state_.titleBusy = false;
        // If action 1 is already selected, setOptAction(1) would be ignored. Selecting the dummy
        // first makes the call below run optAction_Click and load the current row for the new
        // kind.
        if (selectedAction() == 1) setOptAction(kLibraryDummyAction);
        setOptAction(1);
        // Vetting runs after the list is shown, so its advice describes what the user sees.
        vetKindList();
    } catch (...) {
        state_.titleBusy = false;
        reportCurrentException("optMode_Click", "frmLibrary", true);
    }
}

void LibraryModel::giveKindAdvice(const std::string& report, long type, const std::string& reference) {
    // Shows the editor before raising the fatal error, so the advice appears over the list it
    // concerns.
    showEditor();
    raiseLibraryFatalError();
    hooks::advice({"Continue", "Print", "", report, type, reference, false});
}

std::string LibraryModel::duplicateReport(int column, bool ignoreCase) {
    std::string report;
    GridModel& grid = Grid1();
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string key = grid.TextMatrix(row, column);
        std::string message;
        // Short names can be matched ignoring case; IDs use the exact lookup.
        const int last = ignoreCase ? gridColumnEntryFoundIgnoringCase(grid, column, key, message)
                                    : GridColumnEntryFoundLGH(grid, column, key, message);
        // A row is reported only when the lookup gives a message and lands on a different row, so
        // the row it lands on is not reported against itself.
        if (!message.empty() && last != row)
            report += kindVettingBlock(row, grid.TextMatrix(row, 1), message);
    }
    return report;
}

void LibraryModel::vetKindList() {
    // Duplicate IDs are reported first and stop the vetting there.
    std::string report = duplicateReport(1, false);
    if (!report.empty()) {
        giveKindAdvice(report, 114, "RCMWKUXN");
        return;
    }
    GridModel& grid = Grid1();
    if (strLibraryModeGP != "PROPERTIES") {
        // Other kinds also get a case-insensitive short-name check and end here; Properties skip
        // it and instead have each row's values checked.
        report = duplicateReport(3, true);
        if (!report.empty()) giveKindAdvice(report, 113, "KIEWUSGCKL");
        return;
    }
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string message;
        PropertyValuesAcceptablePL(grid.TextMatrix(row, 5), grid.TextMatrix(row, 6), grid.TextMatrix(row, 7),
                                   message);
        // Each Property row's columns 5 to 7 go through the same check setPropertyValue uses, and
        // every failing row is listed.
        if (!message.empty()) report += kindVettingBlock(row, grid.TextMatrix(row, 1), message);
    }
    if (!report.empty()) giveKindAdvice(report, 113, "UWQTDHFJEN");
}

// --- choosing an action

void LibraryModel::setOptAction(int index) {
    if (index < 0 || index >= kLibraryActionOptions) return;
    // Choosing the selected action again does nothing; optMode_Click selects the dummy first when
    // it needs a rerun.
    if (state_.actionOptions[static_cast<std::size_t>(index)].selected) return;
    for (int option = 0; option < kLibraryActionOptions; ++option) {
        state_.actionOptions[static_cast<std::size_t>(option)].selected = option == index;
    }
    optAction_Click(index);
    changed();
}

void LibraryModel::optAction_Click(int index) {
    try {
        // The dummy only deselects the real actions; it loads nothing.
        if (blnResetting_ || index == kLibraryDummyAction) return;
        std::string caption =
            trimSpaces(LastSliceLSH(state_.actionOptions[static_cast<std::size_t>(index)].caption, "."));
        state_.continueCaption = twoLineCaption(caption);
        for (int option = 0; option < kLibraryActionOptions; ++option) {
            LibraryOption& button = state_.actionOptions[static_cast<std::size_t>(option)];
            button.backColour = option == index ? kLibraryHighlight : kLibraryButtonFace;
            // Only the other buttons are reset to plain text; the chosen one keeps its text style.
            if (option != index) {
                button.foreColour = kLibraryButtonText;
                button.bold = false;
            }
        }
        const int highlighted = GridRowHighlightedFindLGH(Grid1());
        // With nothing highlighted, the last remembered Grid1 row is loaded.
        const int row = highlighted >= 1 ? highlighted : lngGrid1RowCurrent_;
        // The first, silent run deselects the record; the second loads it for the new action.
        {
            // Level 2 suppresses advice for this first run. The scope ends before the second run,
            // so that run speaks normally.
            const hooks::AdviceLevelForWork silent(2);
            // Grid1_Clicked toggles the row's highlight, so two calls leave the row selected and
            // loaded for the new action.
            Grid1_Clicked(row, 1);
            wait(50);
        }
        Grid1_Clicked(row, 1);
        // At advice level 2 the action's explanation is not shown.
        if (adviceLevel() == 2) return;
        const std::string text = libraryActionExplanation(selectedKindOption(), index);
        if (!text.empty()) hooks::advice({"Continue", "Print", "", text, 103, "KDJDFHEDKL", false});
    } catch (...) {
        reportCurrentException("optAction_Click", "frmLibrary", true);
    }
}

// --- Grid1

void LibraryModel::Grid1_Click(int mouseRow, int mouseCol) {
    try {
        if (blnResetting_) return;
        GridModel& grid = Grid1();
        if (mouseRow == 0) {
            // A click on the title row sorts by that column and loads no record.
            GridColumnSortLGH(grid, mouseCol, 3);
            changed();
            return;
        }
        // The record lists are cleared before any new row is loaded, so none of the last record's
        // rows remain.
        for (int n = 2; n <= 4; ++n) GridEmptierLGH(gridOf(n));
        // The clicked row is corrected before the re-sort by column 0, which can move rows.
        const int row = GridRowCorrectedForSortLGH(grid, mouseRow);
        GridColumnSortLGH(grid, 0, 1);
        Grid1_Clicked(row, mouseCol);
    } catch (...) {
        reportCurrentException("Grid1_Click", "frmLibrary", true);
    }
}

void LibraryModel::continueOn() {
    state_.continueEnabled = true;
    // Enabled with the next-step green so the user sees the action can go on.
    state_.continueBackColour = kLibraryNextStepGreen;
}

void LibraryModel::continueOff() {
    state_.continueEnabled = false;
    state_.continueBackColour = kLibraryButtonFace;
}

void LibraryModel::fillGrid(GridModel& grid, int gridNo, std::string_view area, std::string_view kind,
                            long mode, const std::string& id) {
    // ControlFilledFromFilePL takes the ID by non-const reference, so a copy is passed and the
    // caller's string is left alone.
    std::string identifier = id;
    ControlFilledFromFilePL(grid, "Grid" + std::to_string(gridNo), area, kind, mode, identifier);
    // The columns take the widths their new values need.
    sizeColumns(gridNo);
}

void LibraryModel::methodIntoBox(std::string_view area, const std::string& id) {
    std::string identifier = id;
    // Mode 2 of the Methods kind loads one Method, chosen by ID, as text into the method box.
    ControlFilledFromFilePL(state_.methodBoxText, area, "METHODS", 2, identifier);
}

void LibraryModel::Grid1_Clicked(int lngRow, int lngColumn) {
    // The column plays no part in loading a record.
    static_cast<void>(lngColumn);
    try {
        // Grids 2 to 4 are cleared first, even when nothing is loaded below.
        for (int n = 2; n <= 4; ++n) GridEmptierLGH(gridOf(n));
        GridModel& grid = Grid1();
        // The placeholder of an emptied list is no record to load.
        if (lngRow == 0 || gridHoldsOnlyPlaceholder(grid)) {
            changed();
            return;
        }
        const std::string shortName = grid.TextMatrix(lngRow, 3);
        const int action = selectedAction();
        // With no action chosen, the row is not highlighted and nothing is loaded.
        if (action < 0) {
            changed();
            return;
        }
        GridRowColourItLGH(Grid2(), 0, Grid2().BackColorFixed());
        // The click toggles the row, so a second click on a selected row deselects it.
        GridRowColourToggleLGH(grid, kLibraryHighlight, lngRow);
        grid.setRow(lngRow);
        // Whether the row is now selected is read back from its first cell's colour after the
        // toggle.
        const bool selected = grid.CellBackColorAt(lngRow, 0) == kLibraryHighlight;
        if (selected) {
            strSelectedTitle_ = "'" + grid.TextMatrix(lngRow, 2) + "'";
            GridRowHighlightedToMiddleLGH(grid);
        }
        const std::string id = grid.TextMatrix(lngRow, 1);
        continueOff();
        // The loading of the record's lists depends on the action; when it declines, nothing more
        // changes and the green button stays off.
        if (!loadRecordForAction(action, lngRow, selected, id, shortName)) {
            changed();
            return;
        }
        GridRowsColourAllLGH(Grid2(), Grid2().BackColor());
        GridRowHighlightedToMiddleLGH(grid);
        // After a deselecting click, only Grid1 and its label stay on view.
        if (!selected) {
            state_.frame1Visible = true;
            state_.layout.labelVisible = {true, false, false, false, false};
            state_.layout.methodBoxVisible = false;
        }
        changed();
    } catch (...) {
        reportCurrentException("Grid1_Clicked", "frmLibrary", true);
    }
}

void LibraryModel::flashGrid2Column(int col) {
    GridModel& grid = Grid2();
    // Fewer rows blink more. Example: 5 rows give 20/5 + 2 = 6 blinks, while 40 rows give 2.5,
    // which rounds to 2. Each blink pauses 200 milliseconds.
    const long blinks = roundToWholeHalfEven(20.0 / grid.Rows() + 2.0);
    for (long blink = 0; blink < blinks; ++blink) {
        GridColumnColourLGH(grid, col, kLibraryHighlight);
        wait(100);
        GridColumnColourLGH(grid, col, grid.BackColor());
        wait(100);
        // The title cell stays highlighted after each blink, so the column stays marked.
        GridCellColourItLGH(grid, 0, col, kLibraryHighlight);
    }
}

void LibraryModel::setValueLayout() {
    GridModel& grid = Grid2();
    // GridColumnCopyLGH works between columns 6 and 8 and between 7 and 9 of the Properties
    // layout, and column 5 takes the value that setPropertyValue writes from box 5.
    GridColumnCopyLGH(grid, 6, 8, true);
    GridColumnCopyLGH(grid, 7, 9, true);
    grid.setTextMatrix(0, 5, "ACTUAL Value");
}

void LibraryModel::EnvironmentGridsAndTitles(const std::string& id) {
    const int action = selectedAction();
    auto& labels = state_.gridLabels;
    // The default labels for actions 0 to 2; the later branches replace labels 1 and 2 for the
    // lists they show.
    labels = {"Environments In Library", "Objects of ID " + id, "Properties of ID " + id,
              "Methods of ID " + id};
    // All three record grids are titled for the default view first, and the branches below retitle
    // what they change.
    GridColumnTitleAndWidthSet(Grid2(), "OBJECTS", true);
    GridColumnTitleAndWidthSet(Grid3(), "PROPERTIES", true);
    GridColumnTitleAndWidthSet(Grid4(), "METHODS", true);
    const std::string kind = "ENVIRONMENTS";
    if (action >= 0 && action <= 2) {
        // Fill modes 4, 2 and 3 load this Environment's Objects, Properties and Methods. Mode 1
        // with ID "0" below loads a whole Library list for choosing from.
        fillGrid(Grid2(), 2, "Library", kind, 4, id);
        fillGrid(Grid3(), 3, "Library", kind, 2, id);
        fillGrid(Grid4(), 4, "Library", kind, 3, id);
    } else if (action >= 4 && action <= 6) {
        labels[1] = "Methods of ID " + id;
        labels[2] = "Library Methods";
        GridColumnTitleAndWidthSet(Grid2(), "METHODS", true);
        GridColumnTitleAndWidthSet(Grid3(), "METHODS", false);
        fillGrid(Grid2(), 2, "Library", kind, 3, id);
        fillGrid(Grid3(), 3, "Library", "METHODS", 1, "0");
    } else if (action == 7 || action == 9) {
        labels[1] = "Properties of ID " + id;
        labels[2] = "Library Properties";
        GridColumnTitleAndWidthSet(Grid2(), "PROPERTIES", true);
        GridColumnTitleAndWidthSet(Grid3(), "PROPERTIES", false);
        fillGrid(Grid2(), 2, "Library", kind, 2, id);
        fillGrid(Grid3(), 3, "Library", "PROPERTIES", 1, "0");
    } else if (action == 8) {
        labels[1] = "Properties of ID " + id;
        GridColumnTitleAndWidthSet(Grid2(), "PROPERTIES", false);
        fillGrid(Grid2(), 2, "Library", kind, 2, id);
        // Action 8 shows only the record's Properties, in the value layout.
        setValueLayout();
    } else if (action == 10 || action == 11) {
        labels[1] = "Objects of ID " + id;
        labels[2] = "Library Objects";
        GridColumnTitleAndWidthSet(Grid2(), "OBJECTS", true);
        GridColumnTitleAndWidthSet(Grid3(), "OBJECTS", true);
        fillGrid(Grid2(), 2, "Library", kind, 4, id);
        fillGrid(Grid3(), 3, "Library", "OBJECTS", 1, "0");
    }
    // Renumbers all four grids so each list's Row column counts from 1.
    for (GridModel& grid : grids_) GridRowsRenumberLGH(grid);
}

void LibraryModel::ObjectGridsAndTitles(const std::string& id) {
    const int action = selectedAction();
    auto& labels = state_.gridLabels;
    labels[0] = "Objects In Library";
    labels[1] = "Properties of ID " + id;
    labels[2] = "Methods of ID " + id;
    GridColumnTitleAndWidthSet(Grid2(), "PROPERTIES", true);
    GridColumnTitleAndWidthSet(Grid3(), "METHODS", true);
    const std::string kind = "OBJECTS";
    // Actions 0 to 3 show the Object's own Properties in Grid2 and Methods in Grid3.
    if (action >= 0 && action <= 3) {
        fillGrid(Grid2(), 2, "Library", kind, 2, id);
        fillGrid(Grid3(), 3, "Library", kind, 3, id);
    } else if (action >= 4 && action <= 6) {
        labels[1] = "Methods of ID " + id;
        labels[2] = "Library Methods";
        GridColumnTitleAndWidthSet(Grid2(), "METHODS", true);
        GridColumnTitleAndWidthSet(Grid3(), "METHODS", false);
        fillGrid(Grid2(), 2, "Library", kind, 3, id);
        fillGrid(Grid3(), 3, "Library", "METHODS", 1, "0");
    } else if (action == 7) {
        labels[1] = "Properties of ID " + id;
        labels[2] = "Library Properties";
        // Grid2 keeps the live Properties titles set above, and Grid3 lists the Library's
        // Properties to add from.
        GridColumnTitleAndWidthSet(Grid3(), "PROPERTIES", false);
        fillGrid(Grid2(), 2, "Library", kind, 2, id);
        fillGrid(Grid3(), 3, "Library", "PROPERTIES", 1, "0");
    } else if (action == 8) {
        GridColumnTitleAndWidthSet(Grid2(), "PROPERTIES", false);
        fillGrid(Grid2(), 2, "Library", kind, 2, id);
        setValueLayout();
    } else if (action == 9) {
        // Action 9 lists the Object's Properties alone, for removal.
        fillGrid(Grid2(), 2, "Library", kind, 2, id);
    }
    // Only Grid1 to Grid3 are renumbered.
    for (int n = 1; n <= 3; ++n) GridRowsRenumberLGH(gridOf(n));
}

}  // namespace quovix
