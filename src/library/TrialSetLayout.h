#pragma once
// The order of a trial set's lines, as the writer lays them out. The reader
// keeps it so that a set with a line dropped or emptied is refused rather than
// read with values nobody wrote: without its line, an object's properties
// would land on the object above it, and a property without its line would
// keep whatever its cell held before. The rule:
//   - trials follow one another (Trial 004, Trial 005, ...) and every trial
//     has the same steps, numbered one after another from Step 001; a trial's
//     Trial line may stand again before each of its steps;
//   - every step lists the same objects, numbered one after another from 01;
//   - an object's property lines stand right under its line, in rising order,
//     and every object lists the same properties (their numbers may leave
//     gaps: the writer skips a property it cannot name, in every object);
//   - a Method line after the trials begins the trials afresh (a set saved
//     twice into one file by an older copy of the program);
//   - empty, separator and colour lines may stand anywhere else.
// A breach is the user's error, refused naming the line where it shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quovix {

// What makes a trial set that a user put in a folder unusable: the user's
// error, which the reader refuses naming the line (the line being read unless
// the fault names another; none, 0, for the file as a whole), never a program
// fault.
class TrialSetContentFault : public std::runtime_error {
public:
    explicit TrialSetContentFault(const std::string& reason, std::optional<std::size_t> line = std::nullopt)
        : std::runtime_error(reason), line_(line) {}
    std::optional<std::size_t> line() const { return line_; }

private:
    std::optional<std::size_t> line_;
};

// A line of a trial set as a refusal quotes it.
std::string trialSetQuoted(std::string_view text);

// Follows the lines of one trial set, each given with its line number once the
// reader has found it well formed, and throws TrialSetContentFault at the
// first line out of its place.
class TrialSetLayout {
public:
    void methodLine(std::size_t line);
    void trialLine(std::size_t line, std::int32_t trial);
    void stepLine(std::size_t line, std::int32_t step);
    void objectLine(std::size_t line, std::int32_t object);
    void propertyLine(std::size_t line, std::int32_t property, std::string_view text);
    // An empty, separator or colour line.
    void otherLine(std::size_t line, bool empty);
    // After the last line, the number of lines read.
    void end(std::size_t lines);

private:
    // An object's line and the properties listed under it (bit n: property n).
    struct ObjectLines {
        std::size_t line = 0;
        std::int32_t object = 0;
        std::uint64_t properties = 0;
        std::int32_t lastProperty = 0;
    };
    // A step or a trial and how many objects or steps it holds.
    struct Counted {
        std::size_t line = 0;
        std::int32_t trial = 0;
        std::int32_t step = 0;
        std::int32_t count = 0;
    };

    static std::optional<std::pair<Counted, Counted>> unevenCounts(std::optional<Counted>& first,
                                                                   const Counted& ended);
    void endObject(std::size_t line, bool empty);
    // Every step lists as many objects, and every trial has as many steps, as
    // the set's first; of two that differ, the one with fewer is at fault.
    void endStep();
    void endTrial();

    ObjectLines object_;                      // line 0: no object's lines being read
    std::optional<ObjectLines> firstObject_;  // every object lists its properties
    std::size_t objectEndLine_ = 0;           // the line that ended the last object's lines
    bool objectEndedEmpty_ = false;           // and whether it was empty
    Counted step_;                            // line 0: no step being read; count: its objects
    std::optional<Counted> firstStep_;        // every step lists its objects
    Counted trial_;                           // trial 0: none yet; count: its steps
    std::optional<Counted> firstTrial_;       // every trial has its steps
};

}  // namespace quovix
