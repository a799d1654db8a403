#pragma once
// The dynamic trial set the Process Control suites read: the example
// Environment "Playground" over four trials of six steps, in which only the
// Yellow Ball (object 4) moves. Its XAxis grows by its Speed (3) at every
// step; its YAxis stays from step 1 to step 2 and then grows by its Speed too.

#include <filesystem>
#include <string>

#include "library/LibraryFixtures.h"

namespace quovix::test {

inline constexpr const char* kMovesTrialSet = "2017-02-20@09.12.00 Playground Moves V001.qpkt";

// Copies the trial set into the Dynamic folder of the Environment (the Playground) under the data root.
inline void installMovesTrialSet(const std::filesystem::path& root,
                                 const std::string& environment = "Playground") {
    const std::filesystem::path folder = root / "Factory" / "Trials" / environment / "Dynamic";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(fixtureBesideTests(std::string("data/") + kMovesTrialSet),
                               folder / kMovesTrialSet, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace quovix::test
