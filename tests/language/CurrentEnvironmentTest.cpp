/*
 * Checks the MethodInstructionTable layout of 12 fields by 33 lines by 129 Methods, with the field
 * index varying fastest, then the line, then the Method, and at() throwing std::out_of_range
 * outside any dimension.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "language/CurrentEnvironment.h"

namespace quovix {
namespace {

TEST(MethodInstructionTable, LaysFieldsOutFastestThenLinesThenMethods) {
    EXPECT_EQ(MethodInstructionTable::kSize, 12u * 33u * 129u);
    EXPECT_EQ(MethodInstructionTable::index(1, 0, 0), 1u);
    EXPECT_EQ(MethodInstructionTable::index(0, 1, 0), 12u);
    EXPECT_EQ(MethodInstructionTable::index(0, 0, 1), 12u * 33u);
    MethodInstructionTable table;
    // The last cell is 11 + 32*12 + 128*396 = 51083, which is kSize - 1 since kSize is 51084.
    table.at(11, 32, 128) = 7;
    EXPECT_EQ(table.data()[MethodInstructionTable::kSize - 1], 7);
    EXPECT_THROW(table.at(12, 0, 0), std::out_of_range);
    EXPECT_THROW(table.at(0, 33, 0), std::out_of_range);
    EXPECT_THROW(table.at(0, 0, -1), std::out_of_range);
}

}  // namespace
}  // namespace quovix
