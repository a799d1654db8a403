/*
 * Checks the planning step of the watermark window, which runs before any picture is read.
 * watermarkOutputName swaps a file's last extension for .bmp. planWatermarks takes a listing, a
 * start number and a test that says whether a file is a picture. It returns the pictures with
 * their output names and numbers, plus the left-out files with a reason for each.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "devtools/WatermarkPlan.h"

namespace quovix::test {
namespace {

TEST(WatermarkPlanTest, OutputNamesEndInBmp) {
    const std::pair<std::string, std::string> cases[] = {{"a.jpg", "a.bmp"}, {"photo.jpeg", "photo.bmp"},
                                                         {"x", "x.bmp"},     {"a.b.png", "a.b.bmp"},
                                                         {"c.bmp", "c.bmp"}, {"end.", "end.bmp"}};
    for (const auto& [input, output] : cases) EXPECT_EQ(watermarkOutputName(input), output) << input;
}

TEST(WatermarkPlanTest, PicturesAreNumberedInListingOrderAndLeftOutFilesTakeNoNumber) {
    const std::set<std::string> notPictures = {"notes.txt"};
    const WatermarkPlan plan =
        planWatermarks({"a.jpg", "b.gif", "notes.txt", "b.png", "c.bmp", "photo.jpeg"}, 7,
                       [&notPictures](const std::string& file) { return !notPictures.count(file); });
    struct Expected {
        std::string input, output;
        std::int64_t number;
    };
    const Expected expected[] = {
        {"a.jpg", "a.bmp", 7}, {"b.gif", "b.bmp", 8}, {"c.bmp", "c.bmp", 9}, {"photo.jpeg", "photo.bmp", 10}};
    ASSERT_EQ(plan.pictures.size(), std::size(expected));
    for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
        EXPECT_EQ(plan.pictures[i].input, expected[i].input);
        EXPECT_EQ(plan.pictures[i].output, expected[i].output);
        EXPECT_EQ(plan.pictures[i].number, expected[i].number);
    }
    EXPECT_EQ(plan.leftOut, (std::vector<std::string>{"notes.txt: not a picture",
                                                      "b.png: b.bmp is already the numbered copy of b.gif"}));
}

TEST(WatermarkPlanTest, NumbersRunOnPastTheLargestStartNumber) {
    const WatermarkPlan plan =
        planWatermarks({"a.png", "b.png"}, 2147483647, [](const std::string&) { return true; });
    ASSERT_EQ(plan.pictures.size(), 2u);
    EXPECT_EQ(plan.pictures[1].number, 2147483648LL);
}

}  // namespace
}  // namespace quovix::test
