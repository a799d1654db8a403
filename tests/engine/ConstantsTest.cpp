/*
 * Checks that ConstantTransfer writes each listed element with its value and leaves every other
 * element of the array as it was.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Constants.h"

namespace quovix::engine {
namespace {

TEST(EngineConstants, TransferFillsTheCheckedElementsAndLeavesTheOthers) {
    const std::map<std::size_t, std::int32_t> expected = {
        {1, 7},    {2, 100},    {3, 32},       {4, 11},  {5, 32},  {10, 20}, {11, 128},
        {12, 500}, {13, 50000}, {14, 1000000}, {18, 32}, {19, 13}, {20, 9},  {21, 64},
    };
    ConstantArray constants;
    // -7 is a marker: any element still holding it afterwards was not written.
    constants.fill(-7);
    ConstantTransfer(constants);
    for (std::size_t element = 0; element < constants.size(); ++element) {
        const auto it = expected.find(element);
        EXPECT_EQ(constants[element], it == expected.end() ? -7 : it->second) << "element " << element;
    }
}

}  // namespace
}  // namespace quovix::engine
