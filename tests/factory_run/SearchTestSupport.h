#pragma once
// A class-1 search on a standard problem of the first-run Library, run
// without a window: the example Environment chosen and compiled, the
// problem's trials loaded, the run's files written through the real writers.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "factory_run/EnginePageScoring.h"
#include "factory_run/QuovixRunWriters.h"
#include "factory_run/SearchRunner.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "language/LanguageEnvFixture.h"
#include "language/prjStringReturn.h"
#include "library/TrialData.h"

namespace quovix::test {

// Reads a maths problem ("trial, R, S, target" on each line) into the trial
// data; answers the number of trials read.
inline std::int32_t loadMathsProblem(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::int32_t trial = 0;
    while (std::getline(in, line) && trial < engine::TRIALS_MAX) {
        for (char& c : line) {
            if (c == ',') c = ' ';
        }
        std::istringstream fields(line);
        double number = 0;
        double r = 0;
        double s = 0;
        double target = 0;
        if (!(fields >> number >> r >> s >> target)) continue;
        ++trial;
        dblTrialInputsGP(1, trial) = r;
        dblTrialInputsGP(2, trial) = s;
        dblTrialTargetsGP(0, 0, trial) = target;
    }
    lngTrialsGP = trial;
    return trial;
}

inline std::filesystem::path standardProblem(const std::filesystem::path& root, const std::string& name) {
    return root / "Library" / "Problems Standard" / "Class 1" / (name + ".qtxt");
}

// The settings of a class-1 run whose success is an exact answer on every trial.
inline SearchSettings classOneSearch(const std::string& title, std::int32_t trials, std::uint64_t seed) {
    SearchSettings settings;
    settings.methodClass = 1;
    settings.pageLines = 2;
    settings.trials = trials;
    settings.successScore = 1e12;
    settings.runTitle = title;
    settings.seed = seed;
    settings.run = RunSettings::forClass(1);
    settings.onNotice = [](const std::string&) {};
    return settings;
}

inline RunFilesContext classOneFiles(const std::string& title) {
    RunFilesContext files;
    files.methodClass = 1;
    files.runTitle = title;
    files.startStamp = "2026-12-14@11.40.00";
    return files;
}

}  // namespace quovix::test
