#pragma once
// The run settings that stand in for constants (the pseudo-constants): -1
// from start-up until the Factory sets them for the chosen class; and the
// check that the engine was built with the program's own limits.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Constants.h"

namespace quovix {

// Score at or above which a page is a success (the run window's accuracy).
extern double dblSuccessScoreGP;
// Pages since the last new pool entry (the Factory's step 2).
extern std::int32_t pPAGES_SINCE_POOL_ENTRY;
// Pages in the breeding pool (the Factory's step 2).
extern std::int32_t pPOOL_POPULATION;
// The program's executable, which the exit routine restarts and the copies
// start (set by start-up right after the reset).
extern std::string strProgramPathGP;
// Pages between letting pending events run (the Factory's step 3).
extern std::int32_t pDO_STATS;
// Pages between screen updates (the Factory's step 3).
extern std::int32_t pPAGES_SINCE_SCREEN_UPDATE;
// Random pages at the start of a chapter (the Factory's step 3).
extern std::int32_t pSYNTHETIC_PAGES_LIMIT;

// Back to the start-up values: every pseudo-constant -1, the success score
// -1.0, the advice suffix (strAdviceSuffixGP, prjLibrary.h) and the program
// path empty. Start-up calls it once.
void PseudoConstantsSet();

// Fills an array of limits as the engine does.
using ConstantTransferFunction = std::function<void(engine::ConstantArray&)>;

// Asks the engine for its limits and compares them with the program's, in a
// fixed order; the first that differs is reported as a fatal error (source
// "114") and the rest are not looked at. The first copy's start-up calls it;
// tests hand in an engine of their own.
void ConstantTransferAndChecksPQ();
void ConstantTransferAndChecksPQ(const ConstantTransferFunction& transfer);

}  // namespace quovix
