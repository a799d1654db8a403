#pragma once
// Runs compiled Methods. A Method's records are decoded once into a compact
// array of operations; the interpreter then walks that array for one trial.
// Every index that comes from a record is checked here, so random words
// can never make the interpreter read outside its arrays.

#include <array>
#include <cstdint>

#include "engine/Constants.h"
#include "engine/Words.h"

namespace quovix::engine {

// Layout sizes of the caller's arrays (first index runs fastest).
inline constexpr int kRecordStride = 12;                                      // fields 0..11
inline constexpr int kLinesPerMethod = METHOD_LINES_MAX + 1;                  // lines 0..32
inline constexpr int kMethodSlots = METHODS_MAX + 1;                          // methods 0..128
inline constexpr int kTrialBlock = (OBJECTS_MAX + 1) * (PROPERTIES_MAX + 1);  // 264 values

// Run errors, in the code form the program reports (whole part: group).
inline constexpr double kRunSelfJumpLess = 1.151;
inline constexpr double kRunSelfJumpGreaterEqual = 1.152;
inline constexpr double kRunSelfJumpLessShown = 1.153;
inline constexpr double kRunJumpBeforeFirstLine = 1.159;
inline constexpr double kRunVisitLimit = 1.160;
inline constexpr double kRunTrialsLimit = 1.161;

enum class OpKind : std::uint8_t { assign, jumpLess, jumpGreaterEqual, call };

// Where an operand's value comes from.
enum class OperandSource : std::uint8_t {
    reg,
    paramR,
    paramS,
    constant,
    propertyOfR,
    propertyOfS,
    propertyOfCx
};

struct Operand {
    OperandSource source = OperandSource::constant;
    std::uint8_t index = 0;  // register 0..3 or property 1..32 (0: no property)
    double constant = 0.0;
};

struct Op {
    OpKind kind = OpKind::assign;
    std::uint8_t lhs = 0;
    std::uint8_t opr = 0;
    double selfJumpCode = 0.0;  // run error raised when this jump targets its own line
    std::int32_t target = 0;    // jump target line (1-based), may lie beyond the last line
    std::int32_t method = -1;   // called Method slot, -1 when out of the table
    Operand a;
    Operand b;
};

// A decoded Method: its lines at 1..lines (0 unused).
struct DecodedMethod {
    std::int32_t lines = 0;
    std::int32_t methodClass = 0;
    std::array<Op, kLinesPerMethod> ops{};
};

// Decodes one record for a Method of the given class.
Op decodeLine(const std::int32_t* record, std::int32_t methodClass);

// Decodes lines 1..lines of Method slot m of the compiled-method table
// (fields f + 12·(l + 33·m)). Lines outside 0..32 are cut to that range.
void decodeMethod(DecodedMethod& out, const std::int32_t* methodTable, int m, std::int32_t lines,
                  std::int32_t methodClass);

// What one trial's run can see: read-only views of the caller's arrays.
struct TrialView {
    const double* values = nullptr;  // the 264 values of this (trial, step) block, or null
    double paramR = 0.0;
    double paramS = 0.0;
};

// Where and how a run stopped.
struct RunOutcome {
    double code = 0.0;  // 0 ran, else a run-error code
    double result = 0.0;
    std::array<double, 4> registers{};
    std::int32_t lineReached = 0;
    std::int32_t linesRun = 0;          // every line, callees included
    std::int32_t topLevelLinesRun = 0;  // lines of the outermost Method only
};

// Optional stop for stepping through a run: at a line of the outermost
// Method, or after a number of its lines. Zero means no stop.
struct RunStop {
    std::int32_t atLine = 0;
    std::int32_t afterTopLevelLines = 0;
};

// Runs decoded Methods. Called Methods are decoded on first use from the
// compiled-method table. Holds fixed storage only: no allocation per run.
class Interpreter {
public:
    // The table and the line counts and classes of each slot (0..127).
    void attach(const std::int32_t* methodTable, const std::int32_t* methodLines,
                const std::int32_t* methodClasses);
    // Forgets decoded callees (the table changed).
    void resetCache();
    // Line budget shared by every run until the next call (the trial-set limit).
    void setTotalBudget(std::int32_t lines) { budget_ = lines; }
    std::int32_t budgetLeft() const { return budget_; }

    // Runs slot m for one trial.
    RunOutcome run(int m, const TrialView& trial, const RunStop& stop = {});

private:
    const DecodedMethod* method(int m);
    double execute(const DecodedMethod& code, const TrialView& trial, double r, double s, int depth,
                   RunOutcome& out, const RunStop* stop);

    const std::int32_t* table_ = nullptr;
    const std::int32_t* lines_ = nullptr;
    const std::int32_t* classes_ = nullptr;
    std::int32_t budget_ = LRM_PER_TRIALS;
    std::array<bool, kMethodSlots> decoded_{};
    std::array<DecodedMethod, kMethodSlots> cache_{};
};

}  // namespace quovix::engine
