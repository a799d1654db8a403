#pragma once
// Several copies of the program on one machine, without windows: the offer to
// run one copy per processor core and the starting of the further copies, the
// position of this copy among the live copies, the turn of the window on top,
// and the maths of tiling the copies' windows. What the offer needs of the run
// window and of Process Control comes through CopiesWindowHooks; the tiling of
// the run window itself is in QuovixCopiesLayout.h.
//
// The copies share only the engine's copy table (engine/CopyTable.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quovix {

// What the offer needs of the windows, which start-up installs; until
// then the timer flag goes nowhere and no Process Control choice is made (0).
struct CopiesWindowHooks {
    std::function<void(bool)> setSkipTimer;         // the run window's blnSkipTimerFP
    std::function<std::int32_t()> usualSeqntSimul;  // Process Control's lngUsualSeqntSimul_012FP
};
void setCopiesWindowHooks(CopiesWindowHooks hooks);
// Whether the run window's part and Process Control's part are installed.
bool copiesWindowHooksInstalled();
bool copiesProcessControlHookInstalled();

// Offers, once in the life of the process, to run one copy per processor core
// when this copy runs alone, and on Yes starts the further copies one after
// the other, 1.1 to 1.7 seconds apart. At most COPIES_MAX copies run in all.
void GenerateQuovixCopiesPQC();

// This copy's position among the live copies (status 0 or more), from 1 in the
// order of copy numbers; an ended copy gets the count of live copies below it.
std::int32_t PositionOfCopyInSequencePQC();

// The position whose window is to be on top now, as the engine's turn gives it
// for this copy's position.
std::int32_t CopyOnTopTurnPQC();
// After the count of running copies changed: the first live copy starts the
// turn of the window on top afresh over that many copies.
void CopyOnTopTurnRestartPQC(std::int32_t copiesRunning);

// --- the offer

// 0 while the offer has not been made; the total of copies after Yes; 1 after No.
std::int32_t copiesOfferState();
// The offer state and the window hooks back to their first values (tests).
void resetCopiesState();

// The total of copies the offer proposes: one per core, at most COPIES_MAX.
std::int32_t copiesOfferTotal(std::int32_t cores);
// The question of the offer, by Process Control's choice (0 or 2 usual, 1
// sequential runs); any other choice raises error 800.
std::string copiesOfferQuestion(std::int32_t cores, std::int32_t totalCopies, std::int32_t usualSeqntSimul);

// --- tiling (all in twips)

struct CopyWindowPlace {
    long left = 0;
    long top = 0;
    bool operator==(const CopyWindowPlace&) const = default;
};

// How many windows of that size fit side by side along that length: one less
// than the first count from 1 to 64 that overruns it; 1 when none does.
long copyWindowsThatFit(long length, long windowLength);

// Where the window of the copy at position p goes when `copies` windows of
// w by h are tiled over W by H. None when the window is to stay where it is:
// p is 0 or beyond the tiling's cells, or not even one window fits across or
// down the screen.
std::optional<CopyWindowPlace> tiledCopyPlace(long W, long H, long w, long h, std::int32_t copies,
                                              std::int32_t p);

}  // namespace quovix
