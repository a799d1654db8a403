#pragma once
// Content vetting of the Library (module prjLibrary): every Property, Method
// and Object that an Object or an Environment refers to must exist, and every
// class-22 Method given to an Object must have a secondary object.
//
// It has no checks of its own for duplicates and values: it drives the
// Library editor, hidden, through the steps a user would take, and relies on
// the checks the editor makes while loading a kind and a record. What it
// needs of the editor and of the advice window is the interface below, which
// the editor's headless model implements; the reading side is plain
// functions over the editor's Grid1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GridModel.h"

namespace quovix {

// The Library editor (loaded hidden) and the advice window, as content
// vetting drives them.
class LibraryContentVettingHost {
public:
    virtual ~LibraryContentVettingHost() = default;

    // optMode(option) = True: 0 METHODS, 1 OBJECTS, 2 PROPERTIES,
    // 3 ENVIRONMENTS, 4 the hidden dummy. Loads the editor when needed; its
    // handler runs only when the option was not selected. A real kind loads
    // Grid1 with the kind's Library list and vets it, which may set
    // blnFatalErrorGP or the advice window's fatal flag. Selecting a kind never
    // shows a hidden editor.
    virtual void selectKind(int option) = 0;
    // optAction(option) = True (1 AMEND, 5 secondary object).
    virtual void selectAction(int option) = 0;
    // The editor's public Grid1_Clicked(row, column).
    virtual void grid1Clicked(int row, int column) = 0;
    virtual const GridModel& grid1() const = 0;
    virtual void showEditor() = 0;
    virtual void hideEditor() = 0;

    // The advice level the editor works at (0 Introductory, 1 Intermediate,
    // 2 Expert): the user's, or the one work holds for itself
    // (hooks::AdviceLevelForWork).
    virtual int adviceLevel() const = 0;
    // The advice window's blnFatalErrorFP.
    virtual bool adviceFatalError() const = 0;
    virtual void clearAdviceFatalError() = 0;
};

// A kind's list as content vetting keeps it: row r holds Grid1's row r (row 0
// stays empty), each cell trimmed.
using LibraryContentTable = std::vector<std::vector<std::string>>;

// Columns 0 to columns - 1 of Grid1's data rows.
LibraryContentTable libraryContentTable(const GridModel& grid, int columns);

// One reference to a record that the referred table does not hold.
struct LibraryMissingReference {
    int row = 0;     // the referring record's row
    std::string id;  // the identifier referred to
};

// The references of section `section` of every record of `referring` (kind
// "OBJECTS" or "ENVIRONMENTS") that `referred` does not hold in its column 1,
// in the order of rows and lines.
std::vector<LibraryMissingReference> libraryMissingReferences(std::string_view kind,
                                                              const LibraryContentTable& referring,
                                                              const LibraryContentTable& referred,
                                                              long section);

// The row of the first Object that gives a class-22 Method the secondary
// object 0; nothing when none does. A secondary object that is not a number
// raises error 13.
std::optional<int> libraryObjectLackingSecondaryObject(const LibraryContentTable& objects,
                                                       const LibraryContentTable& methods);

// The whole vetting; its outcome is blnFatalErrorGP, or the editor on the
// screen with the faulty record. It works at the Expert level, held for
// itself alone: the user's level is never changed, so it is the user's again
// whatever ends the vetting, and the stored settings never hold Expert for
// it. The user's clicks are held while it runs: it chooses the editor's kinds
// and actions itself, and its steps let events run.
void VetQuovsContentPL(LibraryContentVettingHost& host);

// Brings the editor up on every record that refers to a missing one: the
// kind, AMEND and the record's row clicked, at the user's advice level. True
// when it brought up any: the rest of the vetting goes on at the user's level.
bool VetQuovReferredToExists(LibraryContentVettingHost& host, std::string_view strKind,
                             const LibraryContentTable& strReferring, const LibraryContentTable& strReferred,
                             long lngSection, int lngAdviceLevel);

}  // namespace quovix
