/*
 * Builds and checks the lists that tie the screen's quantities to an environment's properties.
 * associationListsFor turns the current record's properties into numbered items.
 * associationItemPasses and firstPassingItem find the first item whose name fits a screen row, and
 * storeScreenProperties writes the chosen numbers into the global screen-property values.
 * drawingProperties reads those values back for drawing and reports error 800 when X, Y, colour or
 * radius has no usable number.
 */
#include "display/PropertyAssociations.h"

#include <algorithm>
#include <cctype>

#include "common/ErrorReport.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

// Only properties whose identifier has exactly this many characters are listed.
constexpr std::size_t kAssociationIdentifierLength = 11;
constexpr std::size_t kAssociationNameWidth = 7;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::string associationListItem(std::int32_t number, std::string_view name, std::string_view identifier) {
    // The number is packed to two places with "0" on the left, so number 3 with the name "Size"
    // begins "03  Size", padded out before the identifier.
    return StringPackOnLeftLSH(std::to_string(number), 2, "0") + "  " +
           paddedOnRight(name, kAssociationNameWidth) + "  " + std::string(identifier);
}

AssociationLists associationListsFor(const CurrentQuosRecord& record) {
    AssociationLists lists;
    lists.environmentKey = associationEnvironmentKey(record);
    // The shorter of the two lists bounds the loop, so a property missing from either list is not
    // listed.
    const std::size_t count = std::min(record.strPropertyNames.size(), record.strPropertyIDs.size());
    // Index 0 is skipped. Each item keeps its index as its number, so the numbers have gaps where
    // identifiers are skipped.
    for (std::size_t i = 1; i < count; ++i) {
        const std::string& id = record.strPropertyIDs[i];
        if (id.size() != kAssociationIdentifierLength) continue;
        const auto number = static_cast<std::int32_t>(i);
        lists.items.push_back({associationListItem(number, record.strPropertyNames[i], id), number});
    }
    return lists;
}

std::string associationEnvironmentKey(const CurrentQuosRecord& record) {
    std::string key = record.strEnvironmentID;
    // Every identifier goes into the key, whether or not it was listed.
    for (const std::string& id : record.strPropertyIDs) key += "|" + id;
    return key;
}

// Numbers and identifiers hold only digits, blanks and "-", so only a name can pass.
bool associationItemPasses(int row, std::string_view itemText) {
    switch (row) {
        case kAssociationRowX:
            // X and Y are matched by their capital letter only. The other rows ignore case, so
            // "Fill Color" passes the colour row.
            return itemText.find('X') != std::string_view::npos;
        case kAssociationRowY:
            return itemText.find('Y') != std::string_view::npos;
        case kAssociationRowColour: {
            const std::string lower = lowerCase(itemText);
            return lower.find("colour") != std::string::npos || lower.find("color") != std::string::npos;
        }
        case kAssociationRowRadius:
            return lowerCase(itemText).find("radius") != std::string::npos;
        case kAssociationRowAngle:
            return lowerCase(itemText).find("angle") != std::string::npos;
        default:
            return false;
    }
}

// The first passing item wins, so the list's order decides among several matches.
std::optional<std::size_t> firstPassingItem(int row, const std::vector<AssociationItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (associationItemPasses(row, items[i].text)) return i;
    }
    return std::nullopt;
}

std::string associationNotFoundMessage(int row) {
    static const char* const kWhat[kAssociationRows] = {"'X'", "'Y'", "'colour' or 'color'",
                                                        "'Radius' or 'radius'", "'Angle'"};
    // A row outside the table gets '' in the message instead of an entry of kWhat.
    const char* what = row >= 0 && row < kAssociationRows ? kWhat[row] : "''";
    return std::string("QUOVIX cannot find a property which is ") + what +
           ". Please complete this form manually";
}

void storeScreenProperties(const std::array<std::int32_t, kAssociationRows>& numbers) {
    // Each row's chosen number goes into its own global through the row constants, so the order of
    // the array does not matter.
    dblScreenPropertyXGP = numbers[kAssociationRowX];
    dblScreenPropertyYGP = numbers[kAssociationRowY];
    dblScreenPropertyColourGP = numbers[kAssociationRowColour];
    dblScreenPropertyRadiusGP = numbers[kAssociationRowRadius];
    dblScreenPropertyAngleGP = numbers[kAssociationRowAngle];
}

std::optional<DrawingProperties> drawingProperties(std::string_view procedure, std::string_view module,
                                                   bool isForm) {
    const std::optional<std::int32_t> x = screenPropertyNumber(dblScreenPropertyXGP);
    const std::optional<std::int32_t> y = screenPropertyNumber(dblScreenPropertyYGP);
    const std::optional<std::int32_t> colour = screenPropertyNumber(dblScreenPropertyColourGP);
    const std::optional<std::int32_t> radius = screenPropertyNumber(dblScreenPropertyRadiusGP);
    // Angle is not checked here, since drawing needs only these four.
    if (x && y && colour && radius) return DrawingProperties{*x, *y, *colour, *radius};
    ErrorInfo info;
    info.number = 800;
    info.description =
        "The screen's X, Y, colour and radius are not all associated with properties of this Environment, "
        "so no object can be drawn.";
    info.procedure = std::string(procedure);
    info.module = std::string(module);
    info.isForm = isForm;
    info.source = "112";
    // After the report the result is nullopt. press and move then return an empty outcome.
    reportError(info);
    return std::nullopt;
}

}  // namespace quovix
