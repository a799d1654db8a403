/*
 * Holds the run settings' start-up values and checks the engine's limits against the program's
 * own. PseudoConstantsSet puts each setting back to -1 (the score to -1.0) and empties the two
 * texts. ConstantTransferAndChecksPQ lets a transfer function fill a fresh ConstantArray, then
 * walks the check table in order, comparing each listed element with the program's constant. Any
 * exception inside its try, from the transfer or from a mismatch, is handed to
 * reportCurrentException under this module's name.
 */
#include "library/prjPublicConstantsPseudo.h"

#include <array>

#include "common/ErrorReport.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

constexpr const char* kPseudoConstantsModule = "prjPublicConstantsPseudo";

// element is an index into the engine's array; elements absent from the table (0, 6 to 9, 15 to
// 17) are never compared.
struct PseudoEngineLimitCheck {
    std::size_t element;
    const char* name;
    std::int32_t expected;
};

// The engine's limits in the order they are compared.
constexpr std::array<PseudoEngineLimitCheck, 14> kPseudoEngineLimitChecks{{
    {1, "OBJECTS_MAX", engine::OBJECTS_MAX},
    {2, "STEPS_MAX", engine::STEPS_MAX},
    {3, "METHOD_LINES_MAX", engine::METHOD_LINES_MAX},
    {4, "INSTRUCTIONS_IN_LINE", engine::INSTRUCTIONS_IN_LINE},
    {5, "PROPERTIES_MAX", engine::PROPERTIES_MAX},
    {10, "TRIALS_MAX", engine::TRIALS_MAX},
    {11, "METHODS_MAX", engine::METHODS_MAX},
    {12, "LRM_PER_SK_VISIT", engine::LRM_PER_SK_VISIT},
    {13, "LRM_PER_TRIALS", engine::LRM_PER_TRIALS},
    {14, "LRM_PER_SIMULATION", engine::LRM_PER_SIMULATION},
    {18, "ENV_PROPERTIES_MAX", engine::ENV_PROPERTIES_MAX},
    {19, "SIMULATOR_SETUP_COLS", engine::SIMULATOR_SETUP_COLS},
    {20, "SIMULATOR_SETUP_ROWS", engine::SIMULATOR_SETUP_ROWS},
    {21, "COPIES_MAX", engine::COPIES_MAX},
}};

}  // namespace

double dblSuccessScoreGP = -1.0;
std::int32_t pPAGES_SINCE_POOL_ENTRY = -1;
std::int32_t pPOOL_POPULATION = -1;
std::string strProgramPathGP;
std::int32_t pDO_STATS = -1;
std::int32_t pPAGES_SINCE_SCREEN_UPDATE = -1;
std::int32_t pSYNTHETIC_PAGES_LIMIT = -1;

void PseudoConstantsSet() {
    dblSuccessScoreGP = -1.0;
    pPAGES_SINCE_POOL_ENTRY = -1;
    pPOOL_POPULATION = -1;
    strAdviceSuffixGP.clear();
    strProgramPathGP.clear();
    pDO_STATS = -1;
    pPAGES_SINCE_SCREEN_UPDATE = -1;
    pSYNTHETIC_PAGES_LIMIT = -1;
}

void ConstantTransferAndChecksPQ() {
    ConstantTransferAndChecksPQ(
        [](engine::ConstantArray& constants) { engine::ConstantTransfer(constants); });
}

void ConstantTransferAndChecksPQ(const ConstantTransferFunction& transfer) {
    try {
        // Value-initialised, so an element the transfer leaves alone reads as 0.
        engine::ConstantArray lngConstants{};
        transfer(lngConstants);
        for (const PseudoEngineLimitCheck& check : kPseudoEngineLimitChecks) {
            // at() checks bounds: an element past the array's end throws std::out_of_range, which
            // the catch reports.
            const std::int32_t value = lngConstants.at(check.element);
            // A mismatch names both sides; element 2 holding 500 against a STEPS_MAX of 400 reads
            // "lngConstants(2) = 500 and STEPS_MAX = 400".
            if (value == check.expected) continue;
            raiseError(800,
                       "ConstantTransferAndChecksPQ:   lngConstants(" + std::to_string(check.element) +
                           ") = " + std::to_string(value) + " and " + check.name + " = " +
                           std::to_string(check.expected),
                       "114");
        }
    } catch (...) {
        reportCurrentException("ConstantTransferAndChecksPQ", kPseudoConstantsModule);
    }
}

}  // namespace quovix
