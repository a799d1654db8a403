/*
 * Builds the constants table and the texts of its boxes. A fixed array of titles and an array of
 * names and values are paired index by index into rows, and the pseudo-constants are read each
 * time the rows are built. Two formatters turn a row's number, name and value into the texts of
 * its name and value boxes. The rows are returned rather than stored; ProgramConstants is only
 * defined here.
 */
#include "library/ProgramConstants.h"

#include <cmath>
#include <cstdio>

#include "common/libStringHandling.h"
#include "engine/Constants.h"
#include "library/prjPublicConstantsPseudo.h"

namespace quovix {

namespace {

constexpr const char* kConstantNotInUse = "Not currently in use";

// Row 8 and 9 settings count only once the Factory has set them.
double constantPositiveOrNoLimit(std::int32_t value) {
    // A pseudo-constant of 0 or below becomes -1, which programConstantValueText shows as "Not yet
    // set" for rows 8 and 9.
    return value > 0 ? value : -1;
}

std::string constantValueDigits(double value) {
    // Whole values below 10^15 in size print as integers, so 14474460 gives "14474460"; the size
    // bound keeps the cast to long long in range. Any other value, such as 0.5, prints with up to
    // 15 significant digits.
    if (std::nearbyint(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace

std::vector<ProgramConstantRow> ProgramConstants;

const std::array<const char*, kProgramConstantRows>& programConstantTitles() {
    // Built once, on the first call. Its order must match the rows array of programConstantRows,
    // which pairs them by index, so each "N/A" row sits at a "Not currently in use" title.
    static const std::array<const char*, kProgramConstantRows> titles{
        "Maximum Number of Shelves of Books",
        "Maximum Number of Books per Shelf",
        "Maximum Number of Chapters per Book",
        "Maximum Number of Pages per Chapter",
        "Maximum Number of Lines per Page (or Method)",
        "Chapters allowed after a high score",
        "Pages between 'Printing' to Screen",
        "Number of Random Pages when Starting",
        "Number of Pages in the Pool",
        "Pages since new Pool entry",
        kConstantNotInUse,
        "Pages between 'Do Events'",
        "Maximum number of copies of QUOVIX running",
        kConstantNotInUse,
        "Number of characters in a File Extension",
        kConstantNotInUse,
        "Gap at end of a line of code",
        kConstantNotInUse,
        "Length of an ID eg '600-000-098'",
        "Maximum number of Instructions in a Line of code",
        kConstantNotInUse,
        "Maximum Code Lines Run in a Simulation",
        "Maximum Code Lines Run in ScorerKernel",
        "Maximum Code Lines Run in a Set of Trials",
        "Maximum number of Methods to be 'Live'",
        "Maximum number of Objects to be 'Live'",
        "Maximum number of Properties to be 'Live'",
        "Maximum number of  Environment Properties 'Live'",
        "Maximum number of Problems permitted",
        kConstantNotInUse,
        "Ascending Sort",
        "Descending Sort",
        "Maximum Length of Method Short Name",
        "Maximum Length of Object Short Name",
        "Maximum Length of Property Short Name",
        "Maximum Length of Environment Short Name",
        "Simulator Factor",
        "Simulator Setup Columns",
        "Simulator Setup Rows",
        kConstantNotInUse,
        "Maximum Steps in Classes 21, 22, 23, 24 and 34",
        "Maximum Trials ",
    };
    return titles;
}

std::vector<ProgramConstantRow> programConstantRows() {
    struct NameAndValue {
        const char* name;
        double value;
    };
    // Index i here is row i of the window, and -1 marks no limit or no use. Engine and
    // pseudo-constant values are taken at the moment of the call.
    const NameAndValue rows[kProgramConstantRows] = {
        {"No limit", -1},
        {"BOOKS_MAX", 10000000},
        {"CHAPTERS_MAX", 50},
        {"PAGES_MAX", 5000000},
        {"METHOD_LINES_MAX", engine::METHOD_LINES_MAX},
        {"CHAPTERS_FROM_SUCCESS", 1},
        {"pPAGES_SINCE_SCREEN_UPDATE", static_cast<double>(pPAGES_SINCE_SCREEN_UPDATE)},
        {"pSYNTHETIC_PAGES_LIMIT", static_cast<double>(pSYNTHETIC_PAGES_LIMIT)},
        {"pPOOL_POPULATION", constantPositiveOrNoLimit(pPOOL_POPULATION)},
        {"pPAGES_SINCE_POOL_ENTRY", constantPositiveOrNoLimit(pPAGES_SINCE_POOL_ENTRY)},
        {"N/A", -1},
        {"pDO_STATS", static_cast<double>(pDO_STATS)},
        {"COPIES_MAX", engine::COPIES_MAX},
        {"N/A", -1},
        {"EXT_LENGTH", 4},
        {"N/A", -1},
        {"GAP_AFTER_CODE_LINE", 12},
        {"N/A", -1},
        {"ID_LENGTH", 11},
        {"INSTRUCTIONS_IN_LINE", engine::INSTRUCTIONS_IN_LINE},
        {"N/A", -1},
        {"LRM_PER_SIMULATION", engine::LRM_PER_SIMULATION},
        {"LRM_PER_SK_VISIT", engine::LRM_PER_SK_VISIT},
        {"LRM_PER_TRIALS", engine::LRM_PER_TRIALS},
        {"METHODS_MAX", engine::METHODS_MAX},
        {"OBJECTS_MAX", engine::OBJECTS_MAX},
        {"PROPERTIES_MAX", engine::PROPERTIES_MAX},
        {"ENV_PROPERTIES_MAX", engine::ENV_PROPERTIES_MAX},
        {"PROBLEMS_MAX", 99},
        {"N/A", -1},
        {"SORTED_ASCENDING", 14474460},
        {"SORTED_DESCENDING", 11842740},
        {"SHORT_NAME_METHODS", 15},
        {"SHORT_NAME_OBJECTS", 7},
        {"SHORT_NAME_PROPERTIES", 7},
        {"SHORT_NAME_ENVIRONS", 20},
        {"SIMULATOR_FACTOR", 100},
        {"SIMULATOR_SETUP_COLS", engine::SIMULATOR_SETUP_COLS},
        {"SIMULATOR_SETUP_ROWS", engine::SIMULATOR_SETUP_ROWS},
        {"N/A", -1},
        {"STEPS_MAX", engine::STEPS_MAX},
        {"TRIALS_MAX", engine::TRIALS_MAX},
    };
    std::vector<ProgramConstantRow> table;
    table.reserve(kProgramConstantRows);
    for (int i = 0; i < kProgramConstantRows; ++i) {
        // A row added to one array must be added at the same index in the other, or titles and
        // names slip apart.
        table.push_back({programConstantTitles()[i], rows[i].name, rows[i].value});
    }
    return table;
}

std::string programConstantNameText(int row, const std::string& name) {
    // Three blanks separate the padded row number from the name.
    return StringPackOnLeftLSH(std::to_string(row), 2, " ") + "   " + name;
}

std::string programConstantValueText(int row, double value) {
    const std::string prefix = "=   ";
    // Row 0 reads "No current limit" whatever value it holds.
    if (row == 0) return prefix + "No current limit";
    // Rows 8 and 9 test for a value below 0 first, so their -1 never reads "N/A". Elsewhere only
    // -1 exactly reads "N/A", and another negative such as -2 prints as "-2".
    if ((row == 8 || row == 9) && value < 0) return prefix + "Not yet set";
    return prefix + (value == -1 ? std::string("N/A") : constantValueDigits(value));
}

}  // namespace quovix
