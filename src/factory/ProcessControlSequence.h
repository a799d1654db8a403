#pragma once
// The sequence of runs Process Control starts, as a state machine over the
// run window. Sequential mode runs one search per property row that takes
// part, in row order, each in a fresh run window that ends its search at its
// first success; Simultaneous mode runs one search for all of them, which
// goes on after each success until a limit or the user ends it. After the
// last run the user is told where the Methods are and the program ends.
//
// Nothing waits: each input (start, a run's end, a review begun on the run
// window, reset) moves the machine on and returns. The machine acts through
// a host, which the window implements and tests replace with a recorder. It
// is never re-entered: an input that arrives while a transition runs (a run
// can end inside the script replay a transition starts) is kept and handled
// once that transition has returned.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "factory_run/SearchRunner.h"

namespace quovix {

enum class SequenceMode { sequential = 1, simultaneous = 2 };

// One run of a sequence.
struct SequenceRun {
    std::string caption;                   // the row's caption (Sequential)
    std::vector<std::int32_t> properties;  // the properties whose values count
    std::int32_t step = 1;                 // the First Step learnt from

    bool operator==(const SequenceRun&) const = default;
};

// What the sequence asks of the window.
class ProcessControlHost {
public:
    virtual ~ProcessControlHost() = default;
    // The property flags, the targets and the sequential flag of the run.
    virtual void prepareRun(const SequenceRun& run, SequenceMode mode) = 0;
    // A fresh run window set up for the run; it reports its end with runId.
    virtual void openRunWindow(const SequenceRun& run, SequenceMode mode, std::uint64_t runId) = 0;
    // The run window's set-up replayed from the script, as the first run had it.
    virtual void replayRunSetup(SequenceMode mode) = 0;
    virtual void closeRunWindow() = 0;
    // The user chose to review a Method instead of the run.
    virtual void abandonAdvice(const SequenceRun& run) = 0;
    // Where the Methods found are, before the program ends.
    virtual void closingAdvice() = 0;
    virtual void endProgram() = 0;
};

enum class SequenceState {
    idle,       // nothing started (or reset)
    opening,    // a run's window is being opened and set up
    waiting,    // the run searches; its end or a review is awaited
    abandoned,  // a review took the run window's place; the program goes on
    closing,    // a run window is closed, or the end is announced
    ended       // the program has been ended
};

class ProcessControlSequence {
public:
    explicit ProcessControlSequence(ProcessControlHost& host) : host_(host) {}

    // Runs the runs in order (Sequential) or the one run (Simultaneous); no
    // run at all goes straight to the end. Ignored unless idle.
    void start(SequenceMode mode, std::vector<SequenceRun> runs);
    // A run window's search loop returned. The sequence goes on when it ended
    // by itself (a success, a page or Chapter limit); a fault keeps it at that
    // run, whose window has said why; a stop, or the end of a run window that
    // is no longer the current one, changes nothing.
    void runEnded(std::uint64_t runId, RunEndReason reason);
    // The run window began to review a Method: a Sequential sequence is
    // abandoned; a Simultaneous one goes on.
    void reviewStarted();
    // Back to idle; a run window still open is closed.
    void reset();

    SequenceState state() const { return state_; }
    // Started and not reset: Continue is not taken again.
    bool active() const { return state_ != SequenceState::idle; }
    SequenceMode mode() const { return mode_; }
    // The run awaited (0 before the first), and its position among the runs.
    std::uint64_t currentRunId() const { return runId_; }
    std::size_t currentRunIndex() const { return index_; }

private:
    enum class InputKind { start, runEnded, reviewStarted, reset };
    struct Input {
        explicit Input(InputKind k) : kind(k) {}
        InputKind kind;
        SequenceMode mode = SequenceMode::sequential;
        std::vector<SequenceRun> runs;
        std::uint64_t runId = 0;
        RunEndReason reason = RunEndReason::stopped;
    };

    void take(Input input);
    void handle(const Input& input);
    void onStart(const Input& input);
    void onRunEnded(const Input& input);
    void onReviewStarted();
    void onReset();
    void openRun(std::size_t index);
    void finish();

    ProcessControlHost& host_;
    SequenceState state_ = SequenceState::idle;
    SequenceMode mode_ = SequenceMode::sequential;
    std::vector<SequenceRun> runs_;
    std::size_t index_ = 0;
    std::uint64_t runId_ = 0;
    bool busy_ = false;
    std::deque<Input> pending_;
};

}  // namespace quovix
