#include <gtest/gtest.h>

#include <string>

#include "laboratory/AirlockCatalogue.h"
#include "language/prjMethodClasses.h"

namespace quovix {
namespace {

// What each type offers in step 2: shown rows that can be chosen, and the class each gives.
TEST(AirlockCatalogue, EachTypeOffersOnlyTheClassesTheLaboratoryCanReach) {
    struct Offer {
        int type;
        std::vector<std::int32_t> classes;  // per row; 0 where the row cannot be chosen
    };
    for (const Offer& offer : std::vector<Offer>{
             {0, {1, 2, 3, 0}}, {1, {11, 12, 13, 14}}, {2, {21, 22, 23, 24}}, {3, {0, 0, 0, 34}}}) {
        const AirlockTypeCatalogue catalogue = airlockCatalogue(offer.type);
        for (int row = 0; row < kAirlockRows; ++row) {
            const AirlockClassRow& r = catalogue.rows[static_cast<std::size_t>(row)];
            const bool choosable = r.shown && r.optionEnabled;
            const std::int32_t expected = offer.classes[static_cast<std::size_t>(row)];
            EXPECT_EQ(choosable, expected != 0) << offer.type << "/" << row;
            if (choosable) {
                EXPECT_EQ(MethodClassFinderPG(offer.type, row), expected);
            }
        }
    }
    // Row 0 of the Simulator is shown, greyed; class 30 stays out of reach.
    const AirlockTypeCatalogue simulator = airlockCatalogue(3);
    EXPECT_TRUE(simulator.rows[0].shown);
    EXPECT_FALSE(simulator.rows[0].classLabel.has_value());
    EXPECT_EQ(*simulator.rows[0].option, "Not currently in use");
    EXPECT_EQ(*airlockCatalogue(2).rows[3].option,
              "Explore behaviour of ALL Current Objects re ONE other Object");
    // MATHS leaves row 3's texts and labels as they were, and hides it.
    const AirlockTypeCatalogue maths = airlockCatalogue(0);
    const AirlockClassRow& mathsLast = maths.rows[3];
    EXPECT_FALSE(mathsLast.option || mathsLast.classLabel || mathsLast.example || mathsLast.labelsEnabled);
    EXPECT_EQ(airlockCatalogue(0).step2Caption,
              " Step 2   Please select the SPECIFIC Class of Method you wish to Derive   ");
}

}  // namespace
}  // namespace quovix
