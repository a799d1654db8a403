/*
 * Defines the chosen Environment's record and the run's set-up globals with their starting values,
 * plus bounds-checked access to the compiled-Method block. resetCurrentEnvironment restores every
 * one of those starting values, so a global added here needs a matching line there.
 */
#include "language/CurrentEnvironment.h"

#include <stdexcept>

namespace quovix {

CurrentQuosRecord CurrentQuosGP;
std::string strEnvironmentNameGP;
// -1 marks no class chosen; the reset restores this same value.
std::int32_t lngMethodClassGP = -1;
std::int32_t lngObjectCountGP = 0;
std::string strEnvironmentIDGP;
std::string strPrimaryObjectNameGP;
std::int32_t lngPrimaryObjectGP = 0;
std::string strPrimaryObjectIDGP;
std::string strSecondaryObjectNameGP;
std::int32_t lngSecondaryObjectGP = 0;
std::string strSecondaryObjectIDGP;
std::int32_t lngSequentialRunGP = 0;
MethodInstructionTable lngMethodInstructionsGP;

std::int32_t objectCountOf(const std::vector<std::string>& strObjectNames) {
    // Element 0 is unused, so {"", "A", "B"} counts 2, and an empty list gives 0 instead of
    // wrapping below zero.
    return strObjectNames.empty() ? 0 : static_cast<std::int32_t>(strObjectNames.size() - 1);
}

namespace {

void checkMethodTableIndexes(int field, int line, int method) {
    // Each index is held to its own bound, so at(0, 33, 0) throws even though its flat position
    // lies inside the block.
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

TrialSetNames trialSetNamesOf(const CurrentQuosRecord& record) {
    return TrialSetNames{record.strObjectIDs, record.strObjectNames, record.strPropertyIDs,
                         record.strPropertyNames};
}

void resetCurrentEnvironment() {
    // A fresh record drops every list, as before any Environment was chosen.
    CurrentQuosGP = CurrentQuosRecord{};
    strEnvironmentNameGP.clear();
    lngMethodClassGP = -1;
    lngObjectCountGP = 0;
    strEnvironmentIDGP.clear();
    strPrimaryObjectNameGP.clear();
    lngPrimaryObjectGP = 0;
    strPrimaryObjectIDGP.clear();
    strSecondaryObjectNameGP.clear();
    lngSecondaryObjectGP = 0;
    strSecondaryObjectIDGP.clear();
    lngSequentialRunGP = 0;
    // Zeroes all cells; the block itself stays allocated.
    lngMethodInstructionsGP.clear();
}

}  // namespace quovix
