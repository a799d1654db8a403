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
// Reading obj.prop: the object (R, S; cx as first, second operand) outside 1..7, not whole, or no property.
inline constexpr double kRunObjectR = 1.104;
inline constexpr double kRunObjectS = 1.105;
inline constexpr double kRunObjectCxFirst = 1.117;
inline constexpr double kRunObjectCxSecond = 1.118;
inline constexpr double kRunNonIntegerObject = 1.156;
inline constexpr double kRunPropertyFirst = 1.155;
inline constexpr double kRunPropertySecond = 1.158;
// An object argument of a call (first, second) that is not a whole number 1..7.
inline constexpr double kRunBoundObjectFirst = 1.154;
inline constexpr double kRunBoundObjectSecond = 1.157;
inline constexpr double kRunCalledItself = 1.101;     // slot 0, or any Method already on the call stack
inline constexpr double kRunUnknownCallee = 1.134;    // callee slot outside the table or of no known class
inline constexpr double kRunLowCallsHigh = 1.103;     // classes 1-3 calling class 11 or higher
inline constexpr double kRunSimulationCalls = 1.133;  // class 34 calling other than 21 and 22
// Classes 11, 12, 13, 14 calling class 21 or higher (function form; the standalone twins are 109, 116,
// 122, 132).
inline constexpr double kRunObjectCallsDynamic11 = 1.106;
inline constexpr double kRunObjectCallsDynamic12 = 1.113;
inline constexpr double kRunObjectCallsDynamic13 = 1.119;
inline constexpr double kRunObjectCallsDynamic14 = 1.127;

// Every operand of +, -, *, / must lie within +-kOperandLimit (a divisor also beyond 1/kOperandLimit), so
// arithmetic never overflows or makes NaN.
inline constexpr double kOperandLimit = 1e150;

// True for a whole number 1..7, the only numbers that name an object.
bool isObjectNumber(double v);
// The run error of `x opr y` when an operand is out of bounds, else 0.
double operandLimitCode(std::uint8_t opr, double x, double y);
// The run error of a call from a Method of class `caller` to one of class `callee`, else 0.
double callClassCode(std::int32_t caller, std::int32_t callee);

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
    std::uint8_t index = 0;  // register 0..3 or property 1..32 (0: no such property, an error when read)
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
    std::uint8_t objectCodeA = 0;  // the operand codes as plain objects, for calls of object classes
    std::uint8_t objectCodeB = 0;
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
    double* next = nullptr;  // the 264-value next-step block NextStep writes; null: NextStep does nothing
    const double* envProperties = nullptr;  // environment property values 1..envProperties (0 unused)
    std::int32_t envPropertyCount = 0;
    std::int32_t objects = 0;  // objects in the environment, for NumberOfObjects
    std::int32_t step = 1;     // the step being scored or simulated, for CurrentStep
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
    double callCheck(const DecodedMethod& caller, std::int32_t callee, int depth) const;

    const std::int32_t* table_ = nullptr;
    const std::int32_t* lines_ = nullptr;
    const std::int32_t* classes_ = nullptr;
    std::int32_t budget_ = LRM_PER_TRIALS;
    std::array<std::int32_t, kMethodSlots + 1> callStack_{};  // slot run at each depth
    std::array<bool, kMethodSlots> decoded_{};
    std::array<DecodedMethod, kMethodSlots> cache_{};
};

}  // namespace quovix::engine
