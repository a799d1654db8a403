/*
 * Checks how the property association form's lists are built from an Environment record. Each
 * property becomes a padded text item, unless its identifier is malformed. Each association row
 * then looks for its first passing item by name, and has a message for when none is found. The
 * screen property numbers chosen are stored, and each list carries a key that tells one
 * Environment, or an edited one, from another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/PropertyAssociations.h"

namespace quovix {
namespace {

// Slot 0 of both lists stays empty so that names[i] becomes property number i + 1; ids must hold
// at least as many entries as names.
CurrentQuosRecord environmentWith(const std::vector<std::string>& names,
                                  const std::vector<std::string>& ids) {
    CurrentQuosRecord record;
    record.strEnvironmentID = "100-000-009";
    record.strPropertyNames = {""};
    record.strPropertyIDs = {""};
    for (std::size_t i = 0; i < names.size(); ++i) {
        record.strPropertyNames.push_back(names[i]);
        record.strPropertyIDs.push_back(ids[i]);
    }
    return record;
}

TEST(PropertyAssociations, ItemsLineUpAndKeepLongNamesWhole) {
    // The number takes two digits and the name is padded to nine characters: "Colour" gets three
    // spaces and "X" gets eight. A longer name such as the ten-character "BodyColour" is kept
    // whole and followed by two spaces.
    EXPECT_EQ(associationListItem(5, "Colour", "200-000-008"), "05  Colour   200-000-008");
    EXPECT_EQ(associationListItem(1, "X", "200-000-001"), "01  X        200-000-001");
    EXPECT_EQ(associationListItem(12, "BodyColour", "200-000-010"), "12  BodyColour  200-000-010")
        << "a ten-character name is kept whole";
}

// "200-00-002" has one digit too few in its middle group, so "Broken" is dropped, yet "Radius"
// still shows as 03 while sitting at item index 1.
TEST(PropertyAssociations, APropertyWithABadIdentifierIsLeftOutAndTheOthersKeepTheirNumbers) {
    const AssociationLists lists = associationListsFor(
        environmentWith({"XAxis", "Broken", "Radius"}, {"200-000-001", "200-00-002", "200-000-007"}));
    ASSERT_EQ(lists.items.size(), 2u);
    EXPECT_EQ(lists.items[0].propertyNumber, 1);
    EXPECT_EQ(lists.items[1].propertyNumber, 3);
    EXPECT_EQ(lists.items[1].text, "03  Radius   200-000-007");
    EXPECT_EQ(firstPassingItem(kAssociationRowRadius, lists.items), 1u)
        << "the item, not the property number";
}

// Case matters for some rows and not others: "Xpos" passes but "xpos" fails, while "COLOR" and
// "RADIUS" pass.
TEST(PropertyAssociations, EachRowFindsItsPropertyByName) {
    struct Case {
        int row;
        const char* name;
        bool passes;
    };
    for (const Case& c :
         {Case{kAssociationRowX, "Xpos", true}, Case{kAssociationRowX, "xpos", false},
          Case{kAssociationRowY, "YAxis", true}, Case{kAssociationRowY, "years", false},
          Case{kAssociationRowColour, "Colour", true}, Case{kAssociationRowColour, "COLOR", true},
          Case{kAssociationRowColour, "BodyColour", true}, Case{kAssociationRowColour, "Clr", false},
          Case{kAssociationRowRadius, "RADIUS", true}, Case{kAssociationRowRadius, "Size", false},
          Case{kAssociationRowAngle, "Angle", true}, Case{kAssociationRowAngle, "Heading", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(associationItemPasses(c.row, associationListItem(4, c.name, "200-000-004")), c.passes);
    }
    const AssociationLists lists = associationListsFor(
        environmentWith({"Speed", "XAxis", "Xpos"}, {"200-000-003", "200-000-001", "200-000-009"}));
    // "Speed" is item 0 and "XAxis" item 1; "Xpos" also passes but comes later.
    EXPECT_EQ(firstPassingItem(kAssociationRowX, lists.items), 1u) << "the first in number order";
    EXPECT_FALSE(firstPassingItem(kAssociationRowAngle, lists.items));
}

TEST(PropertyAssociations, MessagesAndStoredNumbers) {
    EXPECT_EQ(associationNotFoundMessage(kAssociationRowX),
              "QUOVIX cannot find a property which is 'X'. Please complete this form manually");
    EXPECT_EQ(
        associationNotFoundMessage(kAssociationRowColour),
        "QUOVIX cannot find a property which is 'colour' or 'color'. Please complete this form manually");
    EXPECT_EQ(
        associationNotFoundMessage(kAssociationRowRadius),
        "QUOVIX cannot find a property which is 'Radius' or 'radius'. Please complete this form manually");
    EXPECT_EQ(associationNotFoundMessage(kAssociationRowAngle),
              "QUOVIX cannot find a property which is 'Angle'. Please complete this form manually");

    resetScreenProperties();
    EXPECT_FALSE(screenPropertyNumber(dblScreenPropertyXGP)) << "nothing associated yet";
    // The order is X, Y, colour, radius, angle, so colour is stored as 5 and angle as 3.
    storeScreenProperties({1, 2, 5, 4, 3});
    EXPECT_EQ(screenPropertyNumber(dblScreenPropertyXGP), 1);
    EXPECT_EQ(screenPropertyNumber(dblScreenPropertyColourGP), 5);
    EXPECT_EQ(screenPropertyNumber(dblScreenPropertyAngleGP), 3);
    // Numbers up to 32 are accepted; 33 and -1 give no number.
    EXPECT_FALSE(screenPropertyNumber(33));
    EXPECT_FALSE(screenPropertyNumber(-1));
    EXPECT_EQ(screenPropertyNumber(32), 32);
    resetScreenProperties();
}

// The key changes with the Environment's ID and with its property identifiers, and
// associationListsFor stores the same key it computes.
TEST(PropertyAssociations, AnotherEnvironmentHasAnotherKey) {
    const CurrentQuosRecord first = environmentWith({"XAxis"}, {"200-000-001"});
    CurrentQuosRecord second = first;
    second.strEnvironmentID = "100-000-010";
    CurrentQuosRecord edited = first;
    edited.strPropertyIDs.push_back("200-000-002");
    EXPECT_NE(associationEnvironmentKey(first), associationEnvironmentKey(second));
    EXPECT_NE(associationEnvironmentKey(first), associationEnvironmentKey(edited));
    EXPECT_EQ(associationEnvironmentKey(first), associationListsFor(first).environmentKey);
}

}  // namespace
}  // namespace quovix
