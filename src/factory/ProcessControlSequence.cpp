/*
 * Drives a sequence of run windows for Process Control as a state machine that acts only through
 * its host. The public calls each wrap their arguments in an Input and pass it to take. take
 * queues the Input and, unless a transition is already running, drains the queue through handle.
 * onStart opens the first run. Each run is tagged with a fresh runId_, and onRunEnded accepts only
 * the current one. Sequential runs then close their window and open the next, while Simultaneous
 * finishes after its single run.
 */
#include "factory/ProcessControlSequence.h"

#include <utility>

namespace quovix {

namespace {

// The search loop returned by itself: the run is done with.
bool sequenceRunFinished(RunEndReason reason) {
    // A stop or a fault is not a finish, so either leaves the sequence waiting at its run.
    return reason == RunEndReason::successReached || reason == RunEndReason::pageLimit ||
           reason == RunEndReason::chapterLimit;
}

}  // namespace

void ProcessControlSequence::start(SequenceMode mode, std::vector<SequenceRun> runs) {
    Input input{InputKind::start};
    input.mode = mode;
    input.runs = std::move(runs);
    take(std::move(input));
}

void ProcessControlSequence::runEnded(std::uint64_t runId, RunEndReason reason) {
    Input input{InputKind::runEnded};
    input.runId = runId;
    input.reason = reason;
    take(std::move(input));
}

void ProcessControlSequence::reviewStarted() {
    take(Input{InputKind::reviewStarted});
}

void ProcessControlSequence::reset() {
    take(Input{InputKind::reset});
}

// One transition at a time: inputs that arrive meanwhile wait their turn.
void ProcessControlSequence::take(Input input) {
    pending_.push_back(std::move(input));
    // A nested call leaves its Input on the queue for the outer loop below to handle.
    if (busy_) return;
    busy_ = true;
    // The destructor runs when the loop drains and also when handle throws. Either way it clears
    // busy_, so later inputs are taken again, and the leftover queue is dropped.
    struct Release {
        bool& busy;
        std::deque<Input>& pending;
        ~Release() {
            busy = false;
            // A transition that failed leaves nothing behind it to act on.
            pending.clear();
        }
    } release{busy_, pending_};
    while (!pending_.empty()) {
        const Input next = std::move(pending_.front());
        pending_.pop_front();
        handle(next);
    }
}

void ProcessControlSequence::handle(const Input& input) {
    switch (input.kind) {
        case InputKind::start:
            onStart(input);
            break;
        case InputKind::runEnded:
            onRunEnded(input);
            break;
        case InputKind::reviewStarted:
            onReviewStarted();
            break;
        case InputKind::reset:
            onReset();
            break;
    }
}

void ProcessControlSequence::onStart(const Input& input) {
    if (state_ != SequenceState::idle) return;
    mode_ = input.mode;
    runs_ = input.runs;
    if (runs_.empty()) {
        finish();
        return;
    }
    openRun(0);
}

void ProcessControlSequence::onRunEnded(const Input& input) {
    // A report from an earlier run window carries an older id and is ignored.
    if (state_ != SequenceState::waiting || input.runId != runId_) return;
    if (!sequenceRunFinished(input.reason)) return;
    if (mode_ == SequenceMode::simultaneous) {
        finish();
        return;
    }
    state_ = SequenceState::closing;
    host_.closeRunWindow();
    // Runs are taken in order; after the last one the sequence finishes.
    if (index_ + 1 < runs_.size()) {
        openRun(index_ + 1);
    } else {
        finish();
    }
}

void ProcessControlSequence::onReviewStarted() {
    if (state_ != SequenceState::waiting || mode_ != SequenceMode::sequential) return;
    state_ = SequenceState::abandoned;
    host_.abandonAdvice(runs_[index_]);
}

void ProcessControlSequence::onReset() {
    if (state_ == SequenceState::ended || state_ == SequenceState::idle) return;
    // In the closing state the window has already been closed, so it is not closed a second time.
    const bool windowOpen = state_ != SequenceState::closing;
    state_ = SequenceState::idle;
    // A report from the window being closed must not count for a later run.
    ++runId_;
    runs_.clear();
    index_ = 0;
    if (windowOpen) host_.closeRunWindow();
}

void ProcessControlSequence::openRun(std::size_t index) {
    state_ = SequenceState::opening;
    index_ = index;
    // A new id for each run lets onRunEnded ignore ends reported by earlier windows.
    ++runId_;
    const SequenceRun& run = runs_[index];
    host_.prepareRun(run, mode_);
    host_.openRunWindow(run, mode_, runId_);
    host_.replayRunSetup(mode_);
    // Waiting is set only after the replay, so a run end that is queued during the replay is
    // handled in the waiting state once openRun returns.
    state_ = SequenceState::waiting;
}

void ProcessControlSequence::finish() {
    state_ = SequenceState::closing;
    host_.closingAdvice();
    state_ = SequenceState::ended;
    host_.endProgram();
}

}  // namespace quovix
