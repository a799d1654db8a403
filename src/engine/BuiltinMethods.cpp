/*
 * Maps the fifteen built-in short names to their kinds and back, and fills the process's
 * BuiltinTable from a run's list of Method names. Each lookup scans the fixed name table in order,
 * so the first match wins and an unknown name gives none. BuildMethodNameArray refills the table
 * through setNames and records the method table's size.
 */
#include "engine/BuiltinMethods.h"

#include <algorithm>

namespace quovix::engine {

namespace {

struct BuiltinNameEntry {
    std::string_view name;
    BuiltinKind kind;
};

// One entry per kind except none, which is why builtinName answers an empty view for none.
constexpr std::array<BuiltinNameEntry, 15> kBuiltinNames = {
    {{"VirtualMethod", BuiltinKind::virtualMethod},
     {"Constant", BuiltinKind::constant},
     {"NextStep", BuiltinKind::nextStep},
     {"Reset", BuiltinKind::reset},
     {"ObjectNumber", BuiltinKind::objectNumber},
     {"Simulator", BuiltinKind::simulator},
     {"RandomInteger", BuiltinKind::randomInteger},
     {"CurrentStep", BuiltinKind::currentStep},
     {"NumberOfObjects", BuiltinKind::numberOfObjects},
     {"Wait", BuiltinKind::wait},
     {"Sin", BuiltinKind::sine},
     {"Cos", BuiltinKind::cosine},
     {"ATan", BuiltinKind::arcTangent},
     {"10ToPower32", BuiltinKind::tenToPower32},
     {"AnglSbtnddBy2Ob", BuiltinKind::angleSubtended}}};

// Folds only ASCII A-Z; every other byte is compared as it stands.
char builtinLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool builtinSameIgnoringCase(std::string_view a, std::string_view b) {
    // Comparing lengths first keeps std::equal from reading past the shorter name.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return builtinLower(x) == builtinLower(y);
           });
}

}  // namespace

BuiltinKind builtinKindOfName(std::string_view name) {
    for (const auto& e : kBuiltinNames)
        if (e.name == name) return e.kind;
    return BuiltinKind::none;
}

BuiltinKind builtinKindOfNameIgnoringCase(std::string_view name) {
    for (const auto& e : kBuiltinNames)
        if (builtinSameIgnoringCase(e.name, name)) return e.kind;
    return BuiltinKind::none;
}

std::string_view builtinName(BuiltinKind kind) {
    for (const auto& e : kBuiltinNames)
        if (e.kind == kind) return e.name;
    return {};
}

// Slot 0 and slots past METHODS_MAX are ignored, so slot 0 never holds a built-in.
void BuiltinTable::set(int slot, BuiltinKind kind) {
    if (slot >= 1 && slot < static_cast<int>(kinds_.size())) kinds_[static_cast<std::size_t>(slot)] = kind;
}

int BuiltinTable::slotOf(BuiltinKind kind) const {
    for (std::size_t i = 1; i < kinds_.size(); ++i)
        if (kinds_[i] == kind) return static_cast<int>(i);
    return -1;
}

void BuiltinTable::setNames(std::span<const std::string> names) {
    clear();
    // At most 129 names are read, and names[0] is never looked at, since both loops start at 1.
    const int count = static_cast<int>(std::min<std::size_t>(names.size(), kinds_.size()));
    for (int i = 1; i < count; ++i) set(i, builtinKindOfName(names[static_cast<std::size_t>(i)]));
    // A case variant gets its kind only while no slot holds it, so only the first such slot does:
    // with "sin" at 5, "SIN" at 7 and no "Sin", slot 5 becomes sine and slot 7 stays none.
    for (int i = 1; i < count; ++i) {
        const BuiltinKind k = builtinKindOfNameIgnoringCase(names[static_cast<std::size_t>(i)]);
        if (k != BuiltinKind::none && slotOf(k) < 0) set(i, k);
    }
}

BuiltinTable& processBuiltinTable() {
    static BuiltinTable table;
    return table;
}

namespace {

std::int32_t& builtinMethodTableSize() {
    static std::int32_t size = 0;
    return size;
}

}  // namespace

void BuildMethodNameArray(std::span<const std::string> names) {
    processBuiltinTable().setNames(names);
    builtinMethodTableSize() =
        static_cast<std::int32_t>(std::min<std::size_t>(names.size(), METHODS_MAX + 1));
}

std::int32_t processMethodTableSize() {
    return builtinMethodTableSize();
}

}  // namespace quovix::engine
