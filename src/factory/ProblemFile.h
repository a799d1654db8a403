#pragma once
// The problem files of the maths classes 1 to 3: one trial per line, four
// comma-separated fields, of which the second and third are the inputs R and
// S and the fourth the answer the Method must return (the first is a label
// and may hold anything; a fifth and later fields are not read):
//
//   1, 2, 0, 4
//
// The trials are the lines up to the last line that is not blank, at most 20;
// line ends may be CR LF or LF. A file is read whole and checked before
// anything is kept: a line among them with fewer than four fields, or whose
// second to fourth field is not a number, refuses the whole file, and so does
// a file that holds no trial.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

struct ProblemTrial {
    double r = 0;
    double s = 0;
    double answer = 0;
};

// The trials read, or the reason the file is refused (trials then empty).
struct ProblemFileRead {
    std::vector<ProblemTrial> trials;
    std::string refusal;
    bool ok() const { return refusal.empty(); }
};

// The trials of a problem file's text.
ProblemFileRead parseProblemFile(std::string_view text);

// Reads and parses the file; a missing file is refused.
ProblemFileRead readProblemFile(const std::filesystem::path& file);

// Puts the trials in use: inputs R and S of trial t into dblTrialInputsGP(1, t)
// and (2, t), its answer into dblTrialTargetsGP(0, 0, t), and their number
// into lngTrialsGP; nothing else changes.
void commitProblemTrials(const std::vector<ProblemTrial>& trials);

}  // namespace quovix
