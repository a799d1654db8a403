#pragma once
// The file associations of the four data-file extensions (".qpkt" trial sets,
// ".qsct" scripts, ".qtxt" text, ".qthd" Methods): which of them open with
// this program, and the offer, at start-up, to make the missing ones. The
// associations are made for the current user only, through the platform's
// FileAssociations service; the extensions and the order in which they are
// asked about are platform::dataFileExtensions() (FreedesktopFiles.h).

#include <cstdint>
#include <string>
#include <vector>

namespace quovix {

// The program that opens files of the extension (with or without its full
// stop, blanks around it ignored); the empty text when none does. With
// ignoreUser the user's own settings are left out. An extension that is not 1
// to 32 of A-Z, a-z, 0-9, "_", "+" and "-" gives the empty text without asking.
std::string AssociatedExecutableLFE(const std::string& extension, bool ignoreUser = false);
// True when files of the extension open with this program.
bool associatedWithQuovix(const std::string& extension);

// Makes this program the one that opens the extension. True only when every
// entry was written; a failure is logged as a problem (112).
bool FileAssociationCreateLFE(const std::string& extension);
// Removes this program's entries for the extension.
bool FileAssociationDeleteLFE(const std::string& extension);

// The offer: asks, while chances are above 0, about each extension that does
// not open with this program, and makes the associations the user accepts.
// allExtsQuovix becomes true when all four open with this program; Cancel
// stops the questions and leaves it untouched. The chances are neither
// lowered nor saved here.
void MakeFileAssociationsLFE(std::int32_t chances, bool& allExtsQuovix);

// The question about one extension: header (empty when only one is asked
// about), the extension, and the program that opens it now (may be empty).
std::string fileAssociationQuestion(const std::string& header, const std::string& extension,
                                    const std::string& currentProgram, bool withCancelLine);

// The position (from 0) of the first entry whose text after its first blank,
// trimmed, equals the text (trimmed in place; case counts); -1 when none
// does. An entry without a blank compares as the empty text.
int ComboBoxListIndexFinderLFE(const std::vector<std::string>& entries, std::string& text);

}  // namespace quovix
