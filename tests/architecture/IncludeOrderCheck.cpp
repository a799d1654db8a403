// Reads the folder order of src/LAYERS and every #include "folder/..." of the
// sources under src/, and names each include that reaches a folder the order
// does not allow: the file, the line and the two folders. Exits 1 when there
// is one, 2 when the table or the tree cannot be read.
//
// Usage: IncludeOrderCheck <src folder>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Filled once by readTable and then only read; checkTree and includeAllowed both look folders up
// in it.
struct LayerTable {
    std::map<std::string, int> level;                      // folder -> its line, from 0 at the lowest
    std::map<std::string, std::set<std::string>> allowed;  // file without ending -> folders ("*": all)
};

// Everything from the first '#' on is dropped. A line without one comes back whole, because find
// gives npos and substr then keeps the rest.
std::string withoutComment(const std::string& line) {
    return line.substr(0, line.find('#'));
}

// Each line that names folders is one level, counted up from 0 in file order, and folders on the
// same line share that level. Blank, comment-only and allow lines add no level. Returns false with
// problem set at the first bad line, leaving table partly filled.
bool readTable(const fs::path& file, LayerTable& table, std::string& problem) {
    std::ifstream in(file);
    if (!in) {
        problem = "cannot read " + file.string();
        return false;
    }
    std::string line;
    int level = 0;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(withoutComment(line));
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) tokens.push_back(word);
        if (tokens.empty()) continue;
        if (tokens[0] == "allow") {
            // The reason that follows is for the reader.
            if (tokens.size() < 4) {
                problem = file.string() + ":" + std::to_string(number) +
                          ": an exception needs a file, a folder and a reason";
                return false;
            }
            // An exception line reads allow, then the file key built in checkTree such as low/Low,
            // then the folder that file may include, then a reason. Several allow lines for one
            // file add to one set, and "*" lets it include any folder.
            table.allowed[tokens[1]].insert(tokens[2]);
            continue;
        }
        for (const std::string& folder : tokens) {
            // emplace leaves an existing entry alone and returns false, so a folder named a second
            // time, on any line, stops the read.
            if (!table.level.emplace(folder, level).second) {
                problem = file.string() + ":" + std::to_string(number) + ": " + folder + " is listed twice";
                return false;
            }
        }
        ++level;
    }
    return true;
}

bool isSource(const fs::path& file) {
    const std::string ending = file.extension().string();
    return ending == ".h" || ending == ".cpp";
}

// Example: with common on the first line and ui on the second, common is 0 and ui is 1. So
// ui/a.cpp may include common/b.h (0 < 1) but not the reverse, and two folders on one line may not
// include each other unless an exception allows it.
bool includeAllowed(const LayerTable& table, const std::string& folder, const std::string& target,
                    const std::string& fileStem) {
    if (folder == target) return true;
    const auto exception = table.allowed.find(fileStem);
    if (exception != table.allowed.end() &&
        (exception->second.count("*") > 0 || exception->second.count(target) > 0))
        return true;
    // Both folders must already be keys of level. checkTree checks them before calling, and at()
    // would throw otherwise.
    return table.level.at(target) < table.level.at(folder);
}

int checkTree(const fs::path& src, const LayerTable& table) {
    // Matches only quoted includes whose path starts with a folder name and a slash, and captures
    // that folder. Angle-bracket includes and quoted ones without a slash are ignored.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/[^"]*")");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    }
    // Sorting keeps the report in the same order on every run, since directory iteration order is
    // unspecified.
    std::sort(files.begin(), files.end());

    int faults = 0;
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(src);
        // The first part of the path under src is the folder whose level the file takes, e.g. ui
        // for ui/widgets/x.cpp.
        const std::string folder = relative.begin()->string();
        if (relative.begin() == --relative.end()) continue;  // a file of src/ itself
        if (table.level.count(folder) == 0) {
            std::cout << "src/" << relative.string() << ": its folder " << folder
                      << " is not in src/LAYERS\n";
            ++faults;
            continue;
        }
        // The key that exceptions are looked up by: for ui/widgets/Panel.cpp it is
        // ui/widgets/Panel, with forward slashes on every platform, so Panel.h and Panel.cpp share
        // one exception.
        const std::string fileStem = (relative.parent_path() / relative.stem()).generic_string();
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            const std::string target = match[1];
            // An include of a folder not in the table counts as a fault only when src holds a
            // folder of that name; otherwise it is skipped.
            if (table.level.count(target) == 0) {
                if (!fs::is_directory(src / target)) continue;  // not one of ours
                std::cout << "src/" << relative.string() << ":" << number << ": includes " << target
                          << "/, a folder that is not in src/LAYERS\n";
                ++faults;
                continue;
            }
            if (includeAllowed(table, folder, target, fileStem)) continue;
            // The pattern is anchored at the line start, so the whole line, leading spaces
            // included, is printed.
            std::cout << "src/" << relative.string() << ":" << number << ": "
                      << line.substr(match.position(0)) << " goes up: " << folder << " may not include "
                      << target << " (src/LAYERS)\n";
            ++faults;
        }
    }
    return faults;
}

}  // namespace

// Exits with 2 for a wrong argument count or an unreadable or malformed table, 1 for any fault,
// and 0 otherwise. All output except the usage line goes to standard output.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: IncludeOrderCheck <src folder>\n";
        return 2;
    }
    const fs::path src = argv[1];
    LayerTable table;
    std::string problem;
    if (!readTable(src / "LAYERS", table, problem)) {
        std::cout << problem << "\n";
        return 2;
    }
    const int faults = checkTree(src, table);
    if (faults > 0) {
        std::cout << faults << " include(s) against the folder order\n";
        return 1;
    }
    std::cout << "every include follows the folder order of src/LAYERS\n";
    return 0;
}
