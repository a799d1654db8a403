#include "trials/StaticTrialGenerator.h"

#include <cmath>
#include <limits>

#include "common/ErrorReport.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

constexpr const char* kStaticGeneratorModule = "StaticTrialGenerator";

// One property of one object to be written: its number in the object and in the Environment.
struct PropertySlot {
    int object;
    int own;
    std::int32_t overall;
};

// The properties written, in object and property order; the names not found
// are reported here, once each.
std::vector<PropertySlot> propertySlots(const CurrentQuosRecord& record, const std::vector<int>& objects) {
    std::vector<PropertySlot> slots;
    for (const int k : objects) {
        const CurrentObjectRecord& object = record.Objects.at(static_cast<std::size_t>(k));
        for (std::size_t j = 1; j < object.dblValues.size(); ++j) {
            const std::string& name = object.strPropertyNames.at(j);
            const std::int32_t overall = PropertyNumberOverall(record.strPropertyNames, name);
            if (overall < 0) {
                const std::string objectName = static_cast<std::size_t>(k) < record.strObjectNames.size()
                                                   ? record.strObjectNames[k]
                                                   : "";
                reportError(
                    ErrorInfo{800,
                              "The Object '" + objectName + "' has a Property '" + name +
                                  "' that is not in this Environment's list, so its values are left as "
                                  "they were",
                              "generateStaticTrials", false, kStaticGeneratorModule, "112", 0});
                continue;
            }
            slots.push_back({k, static_cast<int>(j), overall});
        }
    }
    return slots;
}

// The value moved by r per cent. A value near the largest double may move past
// it: it stops at the largest, since a trial set holds finite numbers only.
double movedByUpTo30PerCent(double value, double r) {
    const double moved = ((r + 100) / 100) * value;
    if (std::isfinite(moved)) return moved;
    return std::copysign(std::numeric_limits<double>::max(), value);
}

}  // namespace

void generateStaticTrials(const CurrentQuosRecord& record, const StartOptions& options,
                          const std::vector<int>& objects, std::int32_t trials, TrialValueArray& values,
                          const RangeDraw& draw) {
    const RangeDraw drawn = draw ? draw : RangeDraw(RandomRangeDoubleLUD);
    const std::vector<PropertySlot> slots = propertySlots(record, objects);
    for (std::int32_t t = 1; t <= trials; ++t) {
        for (const PropertySlot& slot : slots) {
            const CurrentObjectRecord& object = record.Objects[static_cast<std::size_t>(slot.object)];
            const auto j = static_cast<std::size_t>(slot.own);
            // Fixed: the Library value, also for a property no mark was ever set on.
            double v = object.dblValues[j];
            if (options.chosen(slot.object, slot.own, kStatesColumnRandom)) {
                const double r = drawn(-30, 30);
                v = movedByUpTo30PerCent(object.dblValues[j], r);
            }
            if (options.chosen(slot.object, slot.own, kStatesColumnRange))
                v = drawn(object.dblRangeFrom.at(j), object.dblRangeTo.at(j));
            values(slot.object, slot.overall, t, 1) = v;
        }
    }
}

}  // namespace quovix
