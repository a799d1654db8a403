#include "copies/QuovixCopiesStarter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"
#include "engine/Constants.h"
#include "engine/CopyTable.h"
#include "engine/Random.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessStarter.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"

namespace quovix {

namespace {

constexpr const char* kCopiesStarterModule = "prjQuovixCopies";
constexpr const char* kCopiesStarterCrLf = "\r\n";
// Tiling looks for at most this many windows across or down the screen.
constexpr long kCopiesStarterMostWindowsAcross = 64;

std::int32_t copiesOfferStateValue = 0;
CopiesWindowHooks copiesStarterHooks;

void copiesStarterSkipTimer(bool on) {
    if (copiesStarterHooks.setSkipTimer) copiesStarterHooks.setSkipTimer(on);
}

std::int32_t copiesStarterUsualSeqntSimul() {
    return copiesStarterHooks.usualSeqntSimul ? copiesStarterHooks.usualSeqntSimul() : 0;
}

// Keeps the run window's copies timer quiet from the question to the last
// start, and wakes it again however the offer ends, so that an error never
// leaves it asleep.
class CopiesTimerQuiet {
public:
    CopiesTimerQuiet() { copiesStarterSkipTimer(true); }
    ~CopiesTimerQuiet() {
        try {
            copiesStarterSkipTimer(false);
        } catch (...) {
        }
    }
    CopiesTimerQuiet(const CopiesTimerQuiet&) = delete;
    CopiesTimerQuiet& operator=(const CopiesTimerQuiet&) = delete;
};

// The number the next started copy will take: the copy table gives out the
// count of copies started plus 1, passing over numbers that live copies hold;
// numbers this copy has written in advance for copies not yet up are passed
// over too. The status is written there; 0 when no number is free.
std::int32_t markNextCopyStartedByThisCopy(std::int32_t lastMarked) {
    std::int32_t copy = std::max(engine::CopiesCreatedReadWrite(0, 0), lastMarked) + 1;
    for (; copy <= engine::COPIES_MAX; ++copy) {
        if (engine::CopyStatusReadWrite(0, copy, 0) >= 0) continue;
        if (engine::CopyStatusReadWrite(1, copy, lngCopyNumberGP) == lngCopyNumberGP) return copy;
    }
    return 0;
}

// Starts the copies that make up the total, one after the other, each after
// a random pause so that their start-ups do not meet.
void startFurtherCopies(std::int32_t running, std::int32_t totalCopies) {
    std::int32_t lastMarked = 0;
    for (std::int32_t i = 1; running + i - 1 < totalCopies; ++i) {
        TimeDelayLT(engine::Random32BitWordRange(1100, 1700));
        const std::int32_t copy = markNextCopyStartedByThisCopy(lastMarked);
        if (copy == 0) raiseError(800, "No copy number is free for a further copy of QUOVIX", "113");
        lastMarked = copy;
        platform::ProcessStarter& starter = *platform::services().processes;
        if (!starter.startOwnProgram({})) {
            engine::CopyStatusReadWrite(1, copy, -1);  // no ghost copy left behind
            raiseError(800, "A further copy of QUOVIX could not be started from " + starter.ownProgramPath(),
                       "113");
        }
    }
}

long copiesStarterRounded(double value) {
    return static_cast<long>(std::nearbyint(value));  // halves to the even number
}

long copiesStarterCeilDiv(long a, long b) {
    return (a + b - 1) / b;
}

// Equal gaps at both edges and between `count` windows along a length.
long copiesStarterGap(long length, long windowLength, long count) {
    return copiesStarterRounded(static_cast<double>(length - windowLength * count) /
                                static_cast<double>(count + 1));
}

}  // namespace

void setCopiesWindowHooks(CopiesWindowHooks hooks) {
    copiesStarterHooks = std::move(hooks);
}

bool copiesWindowHooksInstalled() {
    return static_cast<bool>(copiesStarterHooks.setSkipTimer);
}

bool copiesProcessControlHookInstalled() {
    return static_cast<bool>(copiesStarterHooks.usualSeqntSimul);
}

std::int32_t copiesOfferState() {
    return copiesOfferStateValue;
}

void resetCopiesState() {
    copiesOfferStateValue = 0;
    copiesStarterHooks = {};
}

std::int32_t copiesOfferTotal(std::int32_t cores) {
    return std::clamp(cores, std::int32_t{1}, engine::COPIES_MAX);
}

std::string copiesOfferQuestion(std::int32_t cores, std::int32_t totalCopies, std::int32_t usualSeqntSimul) {
    const std::string nl = kCopiesStarterCrLf;
    const std::string coresText = std::to_string(cores);
    const std::string total = std::to_string(totalCopies);
    if (usualSeqntSimul == 0 || usualSeqntSimul == 2) {
        std::string text = "You have a Processor with " + coresText + " cores. " + nl + nl +
                           "It would be efficient to run a total of " + nl + total + " copies of QUOVIX." +
                           nl + nl + "Would you like to run " + total + " copies of QUOVIX?" + nl + nl;
        if (totalCopies > 2)
            text += "If you would like to run fewer, then just kill " + nl + "some of the copies!" + nl + nl;
        return text + "What follows may look messy but please be " + nl + "patient and do not interfere!" +
               nl;
    }
    if (usualSeqntSimul == 1) {
        return "You have a Processor with " + coresText + " cores and it would " + nl +
               "be efficient to run a total of " + total + " copies of QUOVIX." + nl + nl +
               "Having said that, you are carrying out sequential " + nl +
               "processing of more than one Sub Method and you " + nl +
               "may find that running multiple copies of QUOVIX " + nl +
               "is confusing in these circumstance." + nl + nl + "Would you like to run " + total +
               " copies of QUOVIX?" + nl;
    }
    raiseError(800, " in GenerateQuovixCopiesPQC", "114");
}

void GenerateQuovixCopiesPQC() {
    // The run window is half way into its run: no click may start it again or reset it meanwhile.
    const hooks::UserInputHold held;
    try {
        const std::int32_t cores = NumberOfProcessorCores();
        TimeDelayLT(100);
        const std::int32_t running = engine::CopiesRunning();
        if (running != 1 || running >= cores || copiesOfferStateValue != 0) return;

        // One per core, but never more than the copy table holds.
        const std::int32_t totalCopies = copiesOfferTotal(cores);
        const std::string question = copiesOfferQuestion(cores, totalCopies, copiesStarterUsualSeqntSimul());
        CopiesTimerQuiet quiet;
        if (MBYesNoLUVB(question) != vbYes) {
            copiesOfferStateValue = 1;
            return;
        }
        copiesOfferStateValue = totalCopies;
        engine::CopyStatusReadWrite(1, lngCopyNumberGP, 0);
        startFurtherCopies(running, totalCopies);
    } catch (...) {
        reportCurrentException("GenerateQuovixCopiesPQC", kCopiesStarterModule);
    }
}

std::int32_t PositionOfCopyInSequencePQC() {
    try {
        return copyPositionAmongLiveCopies();
    } catch (...) {
        reportCurrentException("PositionOfCopyInSequencePQC", kCopiesStarterModule);
        return 0;
    }
}

std::int32_t CopyOnTopTurnPQC() {
    try {
        return engine::CopyCurrentlyOnTop(PositionOfCopyInSequencePQC());
    } catch (...) {
        reportCurrentException("CopyOnTopTurnPQC", kCopiesStarterModule);
        return 0;
    }
}

void CopyOnTopTurnRestartPQC(std::int32_t copiesRunning) {
    try {
        if (PositionOfCopyInSequencePQC() == 1) engine::SetCopyOnTopDefault(copiesRunning);
    } catch (...) {
        reportCurrentException("CopyOnTopTurnRestartPQC", kCopiesStarterModule);
    }
}

long copyWindowsThatFit(long length, long windowLength) {
    for (long i = 1; i <= kCopiesStarterMostWindowsAcross; ++i) {
        if (length - windowLength * i < 0) return i - 1;
    }
    return 1;
}

std::optional<CopyWindowPlace> tiledCopyPlace(long W, long H, long w, long h, std::int32_t copies,
                                              std::int32_t p) {
    const long cols = copyWindowsThatFit(W, w);
    const long rows = copyWindowsThatFit(H, h);
    // A window wider or taller than the screen has no tiling: it stays put.
    if (cols == 0 || rows == 0 || copies < 1 || p < 1) return std::nullopt;
    const long n = copies;

    if (n <= cols * rows) {  // all windows fit without overlapping
        const long c = std::min(n, cols);
        const long r = copiesStarterCeilDiv(n, c);
        if (p > c * r) return std::nullopt;
        const long gx = copiesStarterGap(W, w, c);
        const long gy = copiesStarterGap(H, h, r);
        const long row = (p - 1) / c + 1;
        const long col = (p - 1) % c + 1;
        return CopyWindowPlace{gx * col + w * (col - 1), gy * row + h * (row - 1)};
    }

    // The windows overlap: those of a row overlap evenly, the last ending at the right edge.
    const long r = std::min(n, rows);
    const long c = copiesStarterCeilDiv(n, r);
    if (p > c * r) return std::nullopt;
    long gx = copiesStarterGap(W, w, c);
    if (gx < 0)
        gx = c > 1 ? copiesStarterRounded(static_cast<double>(W - w) / static_cast<double>(c - 1)) : 0;
    if (r > 1) {
        const long gy = copiesStarterGap(H, h, r);
        const long row = (p - 1) / c + 1;
        const long col = (p - 1) % c + 1;
        return CopyWindowPlace{gx * (col - 1), gy * row + h * (row - 1)};
    }
    // One row: the windows also step down, the last ending at the bottom edge.
    const long s = h - copiesStarterRounded(static_cast<double>(h * n - H) / static_cast<double>(n - 1));
    return CopyWindowPlace{gx * (p - 1), s * (p - 1)};
}

}  // namespace quovix
