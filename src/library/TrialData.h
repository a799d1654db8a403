#pragma once
// The trial data in memory: the values of every object property in every
// trial and step, the inputs and targets of each trial, and the counts in use.
// The trial-set reader fills them, the trial generators and the simulator
// write them, the Factory run scores against them.
//
// Every array counts each index from 0 to its upper bound, both included, and
// keeps its first index running fastest in memory, which is the layout the
// engine is handed from element (0, 0, ...). An index outside its bounds
// throws std::out_of_range.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/Constants.h"

namespace quovix {

// Doubles indexed by up to four numbers, each from 0 to its upper bound.
template <int... UpperBounds>
class TrialArray {
public:
    static constexpr std::size_t kDimensions = sizeof...(UpperBounds);
    static constexpr std::array<int, kDimensions> kUpperBounds{UpperBounds...};
    static constexpr std::size_t kSize = ((static_cast<std::size_t>(UpperBounds) + 1) * ...);

    TrialArray() : values_(kSize, 0.0) {}

    template <typename... Index>
    double& operator()(Index... index) {
        return values_[offset({static_cast<int>(index)...})];
    }
    template <typename... Index>
    double operator()(Index... index) const {
        return values_[offset({static_cast<int>(index)...})];
    }

    // True when every index lies within its bounds.
    static bool contains(const std::array<int, kDimensions>& index) {
        for (std::size_t d = 0; d < kDimensions; ++d) {
            if (index[d] < 0 || index[d] > kUpperBounds[d]) return false;
        }
        return true;
    }

    // The offset of an element from element (0, 0, ...).
    static std::size_t offset(const std::array<int, kDimensions>& index) {
        if (!contains(index)) throw std::out_of_range("trial array index");
        std::size_t result = 0;
        std::size_t stride = 1;
        for (std::size_t d = 0; d < kDimensions; ++d) {
            result += static_cast<std::size_t>(index[d]) * stride;
            stride *= static_cast<std::size_t>(kUpperBounds[d]) + 1;
        }
        return result;
    }

    double* data() { return values_.data(); }
    const double* data() const { return values_.data(); }
    void fill(double value) { values_.assign(kSize, value); }

private:
    std::vector<double> values_;
};

// (object 0-7, property 0-32, trial 0-20, step 0-100)
using TrialValueArray =
    TrialArray<engine::OBJECTS_MAX, engine::PROPERTIES_MAX, engine::TRIALS_MAX, engine::STEPS_MAX>;
// (input slot 0-5, trial 0-20): slot 1 holds R, slot 2 S.
using TrialInputArray = TrialArray<5, engine::TRIALS_MAX>;
// (object 0-7, property 0-32, trial 0-20)
using TrialTargetArray = TrialArray<engine::OBJECTS_MAX, engine::PROPERTIES_MAX, engine::TRIALS_MAX>;

extern TrialValueArray dblTrialValuesGP;
extern TrialInputArray dblTrialInputsGP;
extern TrialTargetArray dblTrialTargetsGP;

// The numbers of trials and of steps per trial in use (20 and 100 until a
// trial set or a problem says otherwise).
extern std::int32_t lngTrialsGP;
extern std::int32_t lngStepsGP;

// The trial a simulation runs and the trial being looked at, 1-based: both
// set by the Simulator set-up's Step 1 (1 until then).
extern std::int32_t lngSimulatorTrialGP;
extern std::int32_t lngCurrentTrialGP;

// Every array back to 0, the counts to 20 and 100 and the trials to 1 (for tests).
void resetTrialData();

}  // namespace quovix
