#include "language/CurrentEnvironment.h"

#include <stdexcept>

namespace quovix {

CurrentQuosRecord CurrentQuosGP;
std::string strEnvironmentNameGP;
std::int32_t lngMethodClassGP = -1;
MethodInstructionTable lngMethodInstructionsGP;

namespace {

void checkMethodTableIndexes(int field, int line, int method) {
    if (field < 0 || field >= kMethodFields || line < 0 || line >= kMethodLineSlots || method < 0 ||
        method >= kMethodSlots) {
        throw std::out_of_range("Subscript out of range");
    }
}

}  // namespace

std::int32_t& MethodInstructionTable::at(int field, int line, int method) {
    checkMethodTableIndexes(field, line, method);
    return cells_[index(field, line, method)];
}

std::int32_t MethodInstructionTable::at(int field, int line, int method) const {
    checkMethodTableIndexes(field, line, method);
    return cells_[index(field, line, method)];
}

void resetCurrentEnvironment() {
    CurrentQuosGP = CurrentQuosRecord{};
    strEnvironmentNameGP.clear();
    lngMethodClassGP = -1;
    lngMethodInstructionsGP.clear();
}

}  // namespace quovix
