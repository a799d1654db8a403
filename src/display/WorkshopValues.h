#pragma once
// What the display and the trial player read of the Workshop while it amends
// a stored static trial set: whether changes are allowed, the selected line of
// its file list (the set being amended) and the folder of that file. The
// Workshop installs the provider at start-up; until then nothing may be
// changed.

#include <filesystem>
#include <functional>
#include <string>

namespace quovix {

struct WorkshopAmendValues {
    bool blnChangeAllowed = false;
    std::string selectedFileLine;   // as its cmbFile shows it: number, blanks, file name
    std::filesystem::path strPath;  // the folder of that file
};

using WorkshopValuesProvider = std::function<WorkshopAmendValues()>;

// An empty provider restores the default (no change allowed).
void setWorkshopValuesProvider(WorkshopValuesProvider provider);
bool workshopValuesProviderInstalled();

// The Workshop's values as they are now.
WorkshopAmendValues workshopAmendValues();

}  // namespace quovix
