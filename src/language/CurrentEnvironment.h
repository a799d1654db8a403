#pragma once
// The current Environment: everything the rest of the program needs to know
// about the Environment the user chose, copied out of the Library into one
// record. Positions in its lists are the numbers that instruction records
// use (object, property, environment property and current Method numbers).
// Also the compiled Methods of that Environment and the current class.
//
// All lists are indexed from 0. Except in the current method table, element
// 0 is not used (empty text or 0) and the entries stand at 1 to n.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "library/prjFileHandlingRoutines.h"

namespace quovix {

// One object of the current Environment. The three method lists share their
// bounds, and so do the seven property lists.
struct CurrentObjectRecord {
    std::vector<std::string> strMethodIDs;
    std::vector<std::string> strMethodNames;
    std::vector<std::int32_t> lngSecondaryObjects;  // 1 to 7, 0 for none
    std::vector<std::string> strPropertyIDs;
    std::vector<double> dblMaximum;    // 0 when not in the Library's property table
    std::vector<double> dblMinimum;    // likewise
    std::vector<double> dblRangeFrom;  // random-start range, set by the starting states
    std::vector<double> dblRangeTo;
    // True once the starting states stored a range: a range of 0 to 0 is a range.
    std::vector<bool> blnRangeSet;
    std::vector<std::string> strPropertyNames;
    std::vector<double> dblValues;
};

struct CurrentQuosRecord {
    std::string strEnvironmentID;
    std::string strEnvironmentName;
    // Elements 1 to k: current numbers of the attached Methods; the rest 0.
    std::vector<std::int32_t> lngEnvAttachedMethods;
    std::vector<std::string> strEnvMethodIDs;  // element i has current number i
    std::vector<std::string> strEnvMethodNames;
    std::vector<std::string> strEnvPropertyIDs;  // index = environment property number
    std::vector<std::string> strEnvPropertyNames;
    std::vector<double> dblEnvPropertyValues;  // -1 when the Library's value is not a number
    // The current method table; entry 0 is the Method being built.
    std::vector<std::int32_t> lngMethodClasses;
    std::vector<std::string> strMethodIDs;
    std::vector<std::int32_t> lngMethodLines;
    std::vector<std::string> strMethodNames;
    std::vector<CurrentObjectRecord> Objects;  // index = object number
    std::vector<std::string> strObjectIDs;
    std::vector<std::string> strObjectNames;
    std::vector<std::string> strPropertyIDs;  // index = property number
    std::vector<std::string> strPropertyNames;
    std::vector<std::int32_t> lngPropertyTargets;  // (0, 999) as loaded
};

// The chosen Environment; empty (no list allocated) until one is chosen.
extern CurrentQuosRecord CurrentQuosGP;
// The short name last asked for, whether or not it loaded.
extern std::string strEnvironmentNameGP;

// The class of the Method being built or examined; -1 while none is chosen.
extern std::int32_t lngMethodClassGP;

// The number of objects of the current Environment (the upper bound of its
// object-name list); set where an Environment is chosen.
extern std::int32_t lngObjectCountGP;
// The count of an object-name list whose names start at index 1.
std::int32_t objectCountOf(const std::vector<std::string>& strObjectNames);

// The Environment and the objects a set-up chose, as Process Control and the
// Simulator set-up record them for the run: identifiers, short names and
// object numbers (0 for none).
extern std::string strEnvironmentIDGP;
extern std::string strPrimaryObjectNameGP;
extern std::int32_t lngPrimaryObjectGP;
extern std::string strPrimaryObjectIDGP;
extern std::string strSecondaryObjectNameGP;
extern std::int32_t lngSecondaryObjectGP;
extern std::string strSecondaryObjectIDGP;

// 1 while Process Control runs its Sub Methods one after the other, else 0;
// the run hands it to the scorer. Listing the Environments sets it back to 0.
extern std::int32_t lngSequentialRunGP;

// The engine's fixed limits of an Environment.
inline constexpr int kMaxObjects = 7;
inline constexpr int kMaxProperties = 32;
inline constexpr int kMaxEnvProperties = 32;
inline constexpr int kMaxMethods = 128;  // entries of the current method table, 0 to 127

// The compiled Methods: field 0 to 11, line 0 to 32, Method 0 to 128, held
// as one block with the field running fastest, then the line, then the
// Method, which is how the engine receives it.
inline constexpr int kMethodFields = 12;
inline constexpr int kMethodLineSlots = 33;
inline constexpr int kMethodSlots = 129;

class MethodInstructionTable {
public:
    static constexpr std::size_t kSize =
        static_cast<std::size_t>(kMethodFields) * kMethodLineSlots * kMethodSlots;

    // Position of element (field, line, method) in the block.
    static constexpr std::size_t index(int field, int line, int method) {
        return static_cast<std::size_t>(field) +
               kMethodFields *
                   (static_cast<std::size_t>(line) + kMethodLineSlots * static_cast<std::size_t>(method));
    }
    // Bounds-checked access: std::out_of_range outside the table.
    std::int32_t& at(int field, int line, int method);
    std::int32_t at(int field, int line, int method) const;

    std::int32_t* data() { return cells_.data(); }
    const std::int32_t* data() const { return cells_.data(); }
    void clear() { cells_.fill(0); }

private:
    std::array<std::int32_t, kSize> cells_{};
};

extern MethodInstructionTable lngMethodInstructionsGP;

// The object and property lists a trial set of the Environment is read and
// written with.
TrialSetNames trialSetNamesOf(const CurrentQuosRecord& record);

// For tests: no Environment, no class, no objects chosen, an all-zero
// compiled table.
void resetCurrentEnvironment();

}  // namespace quovix
