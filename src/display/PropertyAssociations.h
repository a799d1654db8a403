#pragma once
// The property associations without the window: the list items built from
// the current Environment's properties, the tests by which "fill in this form
// for me" finds the X, Y, colour, radius and angle properties by their names,
// the message for a row it cannot fill, and the storing of the five numbers
// (ScreenProperties.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"

namespace quovix {

// The five rows: X, Y, colour, radius, angle of travel.
inline constexpr int kAssociationRows = 5;
inline constexpr int kAssociationRowX = 0;
inline constexpr int kAssociationRowY = 1;
inline constexpr int kAssociationRowColour = 2;
inline constexpr int kAssociationRowRadius = 3;
inline constexpr int kAssociationRowAngle = 4;

// One list item and the property number it stands for.
struct AssociationItem {
    std::string text;
    std::int32_t propertyNumber = 0;
};

// The items of every row's list, and the Environment they were built for.
struct AssociationLists {
    std::string environmentKey;
    std::vector<AssociationItem> items;
};

// "05  Colour   200-000-008": the number in two digits filled with "0", two
// blanks, the name filled with blanks to at least 7 characters (a longer name
// is kept whole), two blanks and the identifier.
std::string associationListItem(std::int32_t number, std::string_view name, std::string_view identifier);

// One item per property of the record, in number order; a property whose
// identifier is not 11 characters long is left out (the others keep their
// numbers).
AssociationLists associationListsFor(const CurrentQuosRecord& record);

// What tells one Environment's lists from another's: its identifier and its
// properties' identifiers.
std::string associationEnvironmentKey(const CurrentQuosRecord& record);

// Whether the item passes the row's test: X and Y the capital letter, colour
// "colour" or "color" and radius and angle their words, in any case.
bool associationItemPasses(int row, std::string_view itemText);

// The position of the first item that passes the row's test.
std::optional<std::size_t> firstPassingItem(int row, const std::vector<AssociationItem>& items);

// "QUOVIX cannot find a property which is 'X'. Please complete this form manually" and the like.
std::string associationNotFoundMessage(int row);

// Stores the property numbers of the five rows (X, Y, colour, radius, angle).
void storeScreenProperties(const std::array<std::int32_t, kAssociationRows>& numbers);

// The property numbers the display draws an object by.
struct DrawingProperties {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t colour = 0;
    std::int32_t radius = 0;
};

// The four numbers when each names a property (1 to 32); otherwise nothing,
// and one problem (source "112") is logged for the procedure that asked, which
// then draws no object.
std::optional<DrawingProperties> drawingProperties(std::string_view procedure, std::string_view module,
                                                   bool isForm);

}  // namespace quovix
