/*
 * Serves the choice of an Environment and the compiling of its Methods, using one LibraryModel and
 * one listing grid held in a function-static ProxyState. ProxyFormLoad reads the PROPERTIES
 * listing into the proxy limit tables. FillEnvironmentComboBox lists the Environments that offer a
 * Method class, and CurrentQuosCreation loads the chosen one through CurrentQuosFinderPL, shows
 * its summary and installs it into CurrentQuosGP. FillCurrentMethodArray then compiles each Method
 * into lngMethodInstructionsGP. The listing grid is shared, and listingKind records what it last
 * held; resetEnvironmentService drops all this state.
 */
#include "language/EnvironmentService.h"

#include <memory>
#include <optional>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/GridModel.h"
#include "common/libStringHandling.h"
#include "engine/BuiltinMethods.h"
#include "forms/libGridHandling.h"
#include "language/CurrentNumberLookups.h"
#include "language/CurrentQuosFinder.h"
#include "language/prjCompiler.h"
#include "library/LibraryGridFiller.h"
#include "library/LibraryRecordFile.h"
#include "library/prjLibrary.h"
#include "library_editor/LibraryModel.h"
#include "library_editor/LibraryModelSupport.h"

namespace quovix {

namespace {

constexpr const char* kProxyForm = "frmProxy";
constexpr const char* kProxyCrLf = "\r\n";
// Column count given to the listing grid when it is created.
constexpr int kProxyGridColumns = 11;

struct ProxyState {
    // Owned here and created on first use by proxyLibrary.
    std::unique_ptr<LibraryModel> library;
    std::unique_ptr<GridModel> myGrid;  // MyGrid: the Library listing last read
    std::string listingKind;            // the kind MyGrid lists
    bool loaded = false;
};

// A function-local static, created on first call and shared by every function here.
ProxyState& proxyState() {
    static ProxyState state;
    return state;
}

GridModel& proxyGrid() {
    auto& state = proxyState();
    // Created once with its column count set; later fills reuse the same grid.
    if (!state.myGrid) {
        state.myGrid = std::make_unique<GridModel>();
        state.myGrid->setCols(kProxyGridColumns);
    }
    return *state.myGrid;
}

// Fills MyGrid with the kind's listing; the number of records listed.
int proxyFillListing(const char* kind) {
    GridModel& grid = proxyGrid();
    // An empty placeholder first: a fill that adds no row leaves the grid as it was.
    GridEmptierLGH(grid);
    std::string id = "0";
    ControlFilledFromFilePL(grid, "MyGrid", "Library", kind, 1, id);
    // Recorded after the fill so CurrentQuosCreation can tell whether the grid already holds
    // Environments.
    proxyState().listingKind = kind;
    return gridEntryRows(grid);
}

void proxyEnsureLoaded() {
    // loaded is set at the start of ProxyFormLoad, so a load that fails is not retried.
    if (!proxyState().loaded) ProxyFormLoad();
}

// k right-aligned in two characters; three digits and more in full.
std::string proxyNumber2(std::size_t k) {
    const std::string digits = std::to_string(k);
    // For example, 7 gives " 7", 12 gives "12" and 123 gives "123".
    return digits.size() < 2 ? " " + digits : digits;
}

// A short name filled with blanks to 20 characters (a longer one in full).
std::string proxyName20(const std::string& name) {
    // Counts characters rather than bytes, so names with multibyte characters pad to the same
    // visible width.
    const std::size_t count = characterCount(name);
    return count >= 20 ? name : name + std::string(20 - count, ' ');
}

std::size_t proxyUpper(const std::vector<std::string>& list) {
    // The number of entries after the unused element 0; an empty list also gives 0.
    return list.empty() ? 0 : list.size() - 1;
}

std::string proxyCountHeading(std::size_t n, std::size_t p, const std::string& oneOne,
                              const std::string& oneMany, const std::string& manyOne,
                              const std::string& manyMany, const std::string& tail) {
    // For example, n = 2 and p = 5 give manyMany + "5" + tail; a count of 0 gives empty text, and
    // the caller then leaves the heading out.
    if (n == 1 && p == 1) return oneOne;
    if (n == 1 && p > 1) return oneMany + std::to_string(p) + tail;
    if (n > 1 && p == 1) return manyOne;
    if (n > 1 && p > 1) return manyMany + std::to_string(p) + tail;
    return std::string();
}

void proxyAppendObjects(std::string& text, const CurrentQuosRecord& record, std::size_t n) {
    for (std::size_t i = 1; i <= n; ++i) {
        text +=
            proxyNumber2(i) + "   " + record.strObjectIDs[i] + "   " + record.strObjectNames[i] + kProxyCrLf;
    }
    text += kProxyCrLf;
    // With n of 0, neither heading is added.
    if (n == 1) text += std::string("and this Object has the following Methods:") + kProxyCrLf + kProxyCrLf;
    if (n > 1) text += std::string("and these Objects have the following Methods:") + kProxyCrLf + kProxyCrLf;
    for (std::size_t i = 1; i <= n; ++i) {
        text += proxyNumber2(i) + "   " + record.strObjectIDs[i] + "   " + record.strObjectNames[i] +
                kProxyCrLf + kProxyCrLf;
        const auto& object = record.Objects[i];
        for (std::size_t j = 1; j < object.strMethodIDs.size(); ++j) {
            text += "    " + proxyNumber2(j) + "   " + object.strMethodIDs[j] + "   " +
                    object.strMethodNames[j] + kProxyCrLf;
        }
        text += kProxyCrLf;
    }
}

void proxyAppendList(std::string& text, const std::vector<std::string>& ids,
                     const std::vector<std::string>& names) {
    // Stops at the end of the shorter list, so ids and names of different lengths cannot overrun.
    for (std::size_t i = 1; i < ids.size() && i < names.size(); ++i) {
        text += proxyNumber2(i) + "   " + ids[i] + "   " + names[i] + kProxyCrLf;
    }
    text += kProxyCrLf;
}

struct ProxyLimit {
    const char* opening;
    std::size_t limit;
};

void proxyAppendLimit(std::string& text, const ProxyLimit& limit, std::size_t count, const char* breaks) {
    text += std::string(limit.opening) + std::to_string(limit.limit) + " and so the above is ";
    // A count equal to the limit is still acceptable.
    text += count <= limit.limit ? "ACCEPTABLE" : "NOT acceptable. PLEASE GO TO THE LIBRARY AND REVISE  ";
    text += breaks;
}

// The record, extended to the fixed size of the current method table.
void proxyExtendMethodLists(CurrentQuosRecord& record) {
    // resize keeps the loaded entries and pads with zeros or empty text; lngMethodLines grows from
    // empty to the full table size.
    const std::size_t size = kMaxMethods;
    record.lngEnvAttachedMethods.resize(size, 0);
    record.strEnvMethodIDs.resize(size);
    record.strEnvMethodNames.resize(size);
    record.lngMethodClasses.resize(size, 0);
    record.strMethodIDs.resize(size);
    record.lngMethodLines.resize(size, 0);
    record.strMethodNames.resize(size);
}

// The columns of a Property's lowest and highest values in the listing: its header lines 6 and 7.
constexpr int kProxyLowestColumn = 6;
constexpr int kProxyHighestColumn = 7;

// A Property's limit from its row of the listing; one that is not a number is the record's fault, and
// the refusal names its file and the line that holds it (column n shows the header's line n).
double proxyPropertyLimit(const GridModel& grid, int row, int column) {
    const std::string text = grid.TextMatrix(row, column);
    if (const std::optional<double> value = numericTextValue(text)) return *value;
    raiseError(800,
               "Non numeric entry of '" + visibleText(text) + "' here in Row " + std::to_string(row) +
                   " and Column " + std::to_string(column) + ": " +
                   recordLinePlace("Library", "PROPERTIES", grid.TextMatrix(row, 1), 1,
                                   static_cast<std::size_t>(column - 1)) +
                   " must hold a number",
               "114");
}

}  // namespace

LibraryModel& proxyLibrary() {
    auto& state = proxyState();
    if (!state.library) state.library = std::make_unique<LibraryModel>();
    return *state.library;
}

void ProxyFormLoad() {
    try {
        // Marked before the work, so proxyEnsureLoaded does not start it again even if it fails
        // part way.
        proxyState().loaded = true;
        const int n = proxyFillListing("PROPERTIES");
        GridModel& grid = proxyGrid();
        // Tables indexed by listing row with element 0 unused; a non-numeric limit raises an
        // error, and the rows after it keep empty names and zero limits.
        strProxyPropertyNamesGP.assign(n + 1, std::string());
        dblProxyPropertyMinimumGP.assign(n + 1, 0.0);
        dblProxyPropertyMaximumGP.assign(n + 1, 0.0);
        for (int r = 1; r <= n; ++r) {
            strProxyPropertyNamesGP[r] = grid.TextMatrix(r, 3);
            dblProxyPropertyMinimumGP[r] = proxyPropertyLimit(grid, r, kProxyLowestColumn);
            dblProxyPropertyMaximumGP[r] = proxyPropertyLimit(grid, r, kProxyHighestColumn);
        }
    } catch (...) {
        reportCurrentException("Form_Load", kProxyForm, true);
    }
}

bool environmentOffersClass(const std::string& classesLine, std::int32_t methodClass) {
    const std::string wanted = std::to_string(methodClass);
    std::string number;
    // Runs one step past the end with a blank as terminator, so the last number is compared too:
    // "12, 34" offers class 34, while "134" does not.
    for (std::size_t i = 0; i <= classesLine.size(); ++i) {
        const char c = i < classesLine.size() ? classesLine[i] : ' ';
        if (c >= '0' && c <= '9') {
            number += c;
            continue;
        }
        if (number == wanted) return true;
        number.clear();
    }
    return false;
}

std::vector<std::string> FillEnvironmentComboBox(std::int32_t methodClass) {
    std::vector<std::string> items;
    try {
        // A new choice of Environment starts a new set-up: no sequence runs yet.
        lngSequentialRunGP = 0;
        proxyEnsureLoaded();
        const int listed = proxyFillListing("ENVIRONMENTS");
        GridModel& grid = proxyGrid();
        // The offered items are numbered by count, packed on the left with "0" to the digit width
        // of the full listing; with 12 rows listed, the first item is "01".
        const long width = static_cast<long>(std::to_string(listed).size());
        for (int r = 1; r <= listed; ++r) {
            if (!environmentOffersClass(grid.TextMatrix(r, 5), methodClass)) continue;
            const std::string count = std::to_string(items.size() + 1);
            items.push_back(StringPackOnLeftLSH(count, width, "0") + "    " + grid.TextMatrix(r, 1) + "    " +
                            grid.TextMatrix(r, 3));
        }
    } catch (...) {
        reportCurrentException("FillEnvironmentComboBox", kProxyForm, true);
    }
    return items;
}

bool EnvironmentWithinLimits(const CurrentQuosRecord& record) {
    // The +1 counts the Method being built at position 0, so three names after element 0 make four
    // Methods.
    return proxyUpper(record.strObjectNames) <= kMaxObjects &&
           proxyUpper(record.strPropertyNames) <= kMaxProperties &&
           proxyUpper(record.strEnvPropertyNames) <= kMaxEnvProperties &&
           proxyUpper(record.strMethodNames) + 1 <= kMaxMethods;
}

std::string EnvironmentSummaryText(const CurrentQuosRecord& record, std::int32_t methodClass) {
    const std::size_t n = proxyUpper(record.strObjectNames);
    const std::size_t p = proxyUpper(record.strPropertyNames);
    const std::size_t pe = proxyUpper(record.strEnvPropertyNames);
    const std::size_t e = proxyUpper(record.strEnvMethodNames);
    // Counts the Method being built, as EnvironmentWithinLimits does.
    const std::size_t t = proxyUpper(record.strMethodNames) + 1;
    const std::string br = kProxyCrLf;
    std::string text =
        "Note: all of the following IDs are in the order in which they have been found - they are "
        "NOT in sequence" +
        br + br;
    text += "The Environment '" + record.strEnvironmentID + "', with the Short Name of '" +
            record.strEnvironmentName + "' contains ";
    text += n == 1 ? std::string("only ONE Object, namely:") : std::to_string(n) + " Objects, namely:";
    text += br + br;
    proxyAppendObjects(text, record, n);
    const std::string properties = proxyCountHeading(
        n, p, "and this Object uses only ONE Property, namely:", "and this Object uses a total of ",
        "and these Objects use between them a total of only ONE Property, namely:",
        "and these Objects use between them a total of ", " Properties, namely:");
    if (!properties.empty()) text += properties + br + br;
    proxyAppendList(text, record.strPropertyIDs, record.strPropertyNames);
    text += pe == 1 ? std::string(
                          "The Environment itself uses only ONE Property (also referred to as a "
                          "'Constant'), namely:")
                    : "The Environment itself uses a total of " + std::to_string(pe) +
                          " Properties (also referred to as 'Constants'), namely:";
    text += br + br;
    proxyAppendList(text, record.strEnvPropertyIDs, record.strEnvPropertyNames);
    text += e == 1 ? std::string("and the Environment itself uses only ONE Method, namely:")
                   : "and the Environment itself uses a total of " + std::to_string(e) + " Methods, namely:";
    text += br + br;
    proxyAppendList(text, record.strEnvMethodIDs, record.strEnvMethodNames);
    const std::string methods = proxyCountHeading(
        n, t, "The Environment AND this Object use between them only ONE Method, namely:",
        "The Environment AND this Object use between them a total of ",
        "The Environment AND these Objects use between them a total of only ONE Method, namely:",
        "The Environment AND these Objects use between them a total of ", " Methods, namely:");
    if (!methods.empty()) text += methods + br + br;
    // Position 0 is always listed, with a fixed identifier and the user's current class.
    text += " 0   600-000-000   " + proxyName20("Method being built") + "Class " +
            std::to_string(methodClass) + br;
    for (std::size_t i = 1; i < t; ++i) {
        // Guards against a class list shorter than the name list.
        const std::int32_t cls = i < record.lngMethodClasses.size() ? record.lngMethodClasses[i] : 0;
        text += proxyNumber2(i) + "   " + record.strMethodIDs[i] + "   " +
                proxyName20(record.strMethodNames[i]) + "Class " + std::to_string(cls) + br;
    }
    text += br;
    proxyAppendLimit(text, {"The number of Objects is limited to ", kMaxObjects}, n, "\r\n\r\n");
    proxyAppendLimit(text, {"The number of Properties is limited to ", kMaxProperties}, p, "\r\n\r\n");
    proxyAppendLimit(text, {"The number of Environmental Properties is limited to ", kMaxEnvProperties}, pe,
                     "\r\n\r\n");
    proxyAppendLimit(text, {"The number of Methods is limited to ", kMaxMethods}, t, "\r\n\r\n\r\n");
    return text;
}

bool CurrentQuosCreation(const std::string& strShortName) {
    try {
        proxyEnsureLoaded();
        // Stored before anything else, so it is set even when loading fails.
        strEnvironmentNameGP = strShortName;
        // Whatever happens below, no half-chosen Environment stays behind.
        CurrentQuosGP = CurrentQuosRecord{};
        // Refills only when the shared grid holds another kind, for example after ProxyFormLoad
        // read PROPERTIES.
        if (proxyState().listingKind != "ENVIRONMENTS") proxyFillListing("ENVIRONMENTS");
        // When no row has the name, the finder receives a row below 1 and reports the sought name.
        const int row = GridRowFromColumnEntryLGH(proxyGrid(), 3, strShortName);
        auto record = CurrentQuosFinderPL(proxyLibrary(), row, strShortName);
        if (!record) return false;
        const bool within = EnvironmentWithinLimits(*record);
        // The summary is shown whether or not the limits hold; within picks which variant of the
        // advice is shown.
        hooks::advice({"Continue", "Error Log", "Print", EnvironmentSummaryText(*record, lngMethodClassGP),
                       within ? 101 : 113, within ? "AWILUNWOINC" : "SLVCWOIC", false});
        if (!within) return false;
        // Padding happens after the limit check, so EnvironmentWithinLimits sees the real counts.
        proxyExtendMethodLists(*record);
        CurrentQuosGP = std::move(*record);
        return true;
    } catch (...) {
        CurrentQuosGP = CurrentQuosRecord{};
        reportCurrentException("CurrentQuosCreation", kProxyForm, true);
        return false;
    }
}

namespace {

// The Method's code lines from the Library, numbered from 1 (element 0
// unused); none when the identifier is not one.
std::vector<std::string> proxyMethodListing(const std::string& id) {
    std::vector<std::string> lines{std::string()};
    // An identifier not in hyphen format yields only the unused element 0.
    if (!VetHyphenFormatGoodPL(id)) return lines;
    const std::string listing = FileSectionFromID_PL("Library", "METHODS", 2, id);
    if (listing.empty() || listing == kRecordNotFound) return lines;
    for (std::string& line : recordSectionLines(listing)) lines.push_back(std::move(line));
    return lines;
}

// Compiles and stores Method m; false when it has errors or cannot be stored.
bool proxyCompileOne(const MethodCompiler& compile, std::size_t m) {
    CurrentQuosRecord& q = CurrentQuosGP;
    const std::string id = q.strMethodIDs[m];
    std::vector<std::string> lines = proxyMethodListing(id);
    // An empty listing counts -1 lines: nothing to run.
    q.lngMethodLines[m] =
        static_cast<std::int32_t>(lines.size()) - 1 > 0 ? static_cast<std::int32_t>(lines.size()) - 1 : -1;
    // An identifier that is not 11 characters is not compiled and does not count as a failure.
    if (id.size() != 11) return true;
    // The engine computes the built-in Methods itself and never runs their records, so their listings are
    // not compiled: the Simulator's example names Methods that an Environment need not hold.
    if (m > 0 && engine::builtinKindOfNameIgnoringCase(q.strMethodNames[m]) != engine::BuiltinKind::none) {
        q.lngMethodLines[m] = 0;
        return true;
    }
    // Position 0 uses the user's class; every other Method uses its own class from the Library.
    const std::int32_t cls = m == 0 ? lngMethodClassGP : q.lngMethodClasses[m];
    bool errorFlag = false;
    // The compiler's step-command check reads the current class: a class-34
    // Method of the Environment is compiled as class 34 whatever class the
    // user is working on, and the user's class comes back afterwards.
    const std::int32_t userClass = lngMethodClassGP;
    lngMethodClassGP = cls;
    InstructionTable records{};
    try {
        // The user's class is restored on both paths, so a throwing compiler cannot leave
        // lngMethodClassGP changed.
        records = compile(lines, id, errorFlag, cls);
    } catch (...) {
        lngMethodClassGP = userClass;
        throw;
    }
    lngMethodClassGP = userClass;
    // The number of code lines, leaving out element 0; for the 5-line example, count is 5.
    const auto count = static_cast<std::int32_t>(lines.empty() ? 0 : lines.size() - 1);
    const int method = static_cast<int>(m);
    if (count > kMethodLineSlots - 1) {
        // Never more lines than the engine's slot holds: the Method is not callable.
        q.lngMethodLines[m] = 0;
        reportError({9,
                     "Subscript out of range: the Method '" + q.strMethodNames[m] + "' (" + id + ") has " +
                         std::to_string(count) + " lines, more than 32, and is not stored",
                     "FillCurrentMethodArray", true, kProxyForm, "114", 0});
        return false;
    }
    for (int l = 1; l <= count; ++l) {
        // Copies fields 1 onward of each compiled line into slot (field, line, method).
        for (int f = 1; f < kMethodFields; ++f) lngMethodInstructionsGP.at(f, l, method) = records[l][f];
    }
    // Every number of the Method, a second one included, counts the lines stored.
    q.lngMethodLines[m] = count;
    // Compile errors make the result false, but the lines are still stored.
    return !errorFlag;
}

}  // namespace

bool FillCurrentMethodArrayWith(const MethodCompiler& compile) {
    bool allGood = true;
    try {
        // Grows or shrinks the line counts to match the Method list, keeping the existing values.
        CurrentQuosGP.lngMethodLines.resize(CurrentQuosGP.strMethodIDs.size(), 0);
        // Stops at kMethodSlots even if the record lists more Methods.
        for (std::size_t m = 0; m < CurrentQuosGP.strMethodIDs.size() && m < kMethodSlots; ++m) {
            // Carries on after a failure, so every Method is tried and the result is false if any
            // one failed.
            if (!proxyCompileOne(compile, m)) allGood = false;
        }
        return allGood;
    } catch (...) {
        reportCurrentException("FillCurrentMethodArray", kProxyForm, true);
        return false;
    }
}

// Uses QuovixBasicToInstructionsPVBS as the compiler; FillCurrentMethodArrayWith accepts another
// one.
bool FillCurrentMethodArray() {
    return FillCurrentMethodArrayWith([](std::vector<std::string>& lines, const std::string& id,
                                         bool& errorFlag, std::int32_t methodClass) {
        return QuovixBasicToInstructionsPVBS(lines, id, false, errorFlag, methodClass);
    });
}

// Afterwards, the next call that needs the library, the grid or the proxy tables creates or
// reloads them.
void resetEnvironmentService() {
    auto& state = proxyState();
    state.library.reset();
    state.myGrid.reset();
    state.listingKind.clear();
    state.loaded = false;
    strProxyPropertyNamesGP.clear();
    dblProxyPropertyMinimumGP.clear();
    dblProxyPropertyMaximumGP.clear();
}

}  // namespace quovix
