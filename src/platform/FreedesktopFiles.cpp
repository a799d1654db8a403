/*
 * Builds, parses and places the freedesktop.org text that ties this program's data-file extensions
 * to it, and finds which program the desktop opens an extension with. Writing runs from a set of
 * extensions through mimePackageText and desktopEntryText into writeOurEntries, which saves both
 * files in the first data folder and keeps them agreeing. Reading runs the other way, through
 * extensionsInMimePackage, keyFileValue and execProgramOf. Looking up goes from extension to type
 * (globs2), then to a desktop entry (mimeapps.list, else mimeinfo.cache), then to that entry's
 * Exec program. Parsing works on whole texts in memory, and readIfPresent turns missing or
 * unreadable files into none.
 */
#include "platform/FreedesktopFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "common/DataRoot.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"

namespace quovix::platform {

namespace fs = std::filesystem;

namespace {

// Each type this program declares is this prefix followed by the extension without its full stop.
constexpr std::string_view kOurTypePrefix = "application/x-quovix-";

// Lower-cases ASCII byte by byte. The cast to unsigned char keeps bytes above 0x7F from reaching
// tolower as negative values, which would be undefined.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Only spaces and tabs count as blanks. An empty or all-blank text gives an empty view, and "
// .qpkt\t" gives ".qpkt".
std::string_view trimmedBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The lines of a text, without their line ends.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // A trailing line end adds no empty last line, because the loop stops once the text is used
    // up. So "a\r\nb\n" gives "a" and "b", while "a\n\nb" keeps its empty middle line.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A file that may or may not be there (a system file among them): its bytes,
// or none when it is missing or unreadable.
std::optional<std::string> readIfPresent(const fs::path& file) {
    // Anything the check or the read throws is swallowed, so callers see only present or absent.
    try {
        if (!isRegularFile(file)) return std::nullopt;
        return readFileBytes(file);
    } catch (...) {
        return std::nullopt;
    }
}

// Gives the comment written for each type in the MIME package. ".qtxt" and any unknown extension
// share the text-file wording.
std::string kindOf(std::string_view dotted) {
    if (dotted == ".qpkt") return "QUOVIX trial set";
    if (dotted == ".qsct") return "QUOVIX key-stroke script";
    if (dotted == ".qthd") return "QUOVIX Method";
    return "QUOVIX text file";
}

// The string escapes of a desktop entry value undone: \s \n \t \r \\.
std::string unescapedString(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end is copied as it is rather than read past the end.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            // Unknown escapes keep their backslash, so "\q" stays two characters.
            default:
                out += '\\';
                out += value[i];
                break;
        }
    }
    return out;
}

// Undoes the Exec field's percent doubling, left to right: "a%%b%%%c" gives "a%b%%c", and a single
// "%" is kept.
std::string withLiteralPercents(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

// The first desktop entry, among the applications folders, that one of the
// ids names.
fs::path findDesktopEntry(const XdgFolders& folders, const std::vector<std::string>& ids) {
    // Ids are tried in their listed order, each through every data folder in turn, so an earlier
    // id wins even when a later one lies in a folder searched first. Ids that fail
    // isPlainDesktopId are skipped before any path is built from them.
    for (const std::string& id : ids) {
        if (!isPlainDesktopId(id)) continue;
        for (const fs::path& data : folders.data) {
            const fs::path candidate = data / "applications" / id;
            if (isRegularFile(candidate)) return candidate;
        }
    }
    return {};
}

std::vector<std::string> idsInKeyFile(const fs::path& file, std::string_view group, std::string_view key) {
    const std::optional<std::string> text = readIfPresent(file);
    if (!text) return {};
    const std::optional<std::string> value = keyFileValue(*text, group, key);
    return value ? listEntries(*value) : std::vector<std::string>{};
}

// access checks execute permission for the real user id. An empty path counts as not executable.
bool isExecutableFile(const std::string& path) {
    return !path.empty() && isRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

void removeIfPresent(const fs::path& file) {
    // Errors, including an absent file, land in the ignored code rather than throwing. Callers
    // that care check fs::exists afterwards.
    std::error_code ignored;
    fs::remove(file, ignored);
}

}  // namespace

// The array is a function-local static, built on first use. Its order fixes the order of types in
// both written files.
const std::array<std::string, 4>& dataFileExtensions() {
    static const std::array<std::string, 4> extensions{".qpkt", ".qsct", ".qtxt", ".qthd"};
    return extensions;
}

// For example, " QSCT" becomes "qsct" and then ".qsct". A text that already starts with a full
// stop is left as it is, and an all-blank one stays empty.
std::string dottedExtension(std::string_view extension) {
    std::string dotted = lowerCase(trimmedBlanks(extension));
    if (!dotted.empty() && dotted.front() != '.') dotted.insert(dotted.begin(), '.');
    return dotted;
}

// The comparison is exact, so the argument must already be dotted and lower case.
bool isDataFileExtension(std::string_view dotted) {
    const auto& all = dataFileExtensions();
    return std::find(all.begin(), all.end(), dotted) != all.end();
}

// A leading full stop is dropped when present, so ".qthd" and "qthd" both give
// application/x-quovix-qthd.
std::string mimeTypeOf(std::string_view dotted) {
    return std::string(kOurTypePrefix) + std::string(dotted.substr(dotted.starts_with('.') ? 1 : 0));
}

// Extensions outside dataFileExtensions are left out, and the rest follow that list's order. Each
// type becomes a text/plain subclass matched by "*" plus the extension. An empty set gives a
// package declaring no types.
std::string mimePackageText(const std::set<std::string>& dottedExtensions) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const std::string& dotted : dataFileExtensions()) {
        if (!dottedExtensions.count(dotted)) continue;
        xml += "  <mime-type type=\"" + mimeTypeOf(dotted) + "\">\n";
        xml += "    <comment>" + kindOf(dotted) + "</comment>\n";
        xml += "    <sub-class-of type=\"text/plain\"/>\n";
        xml += "    <glob pattern=\"*" + dotted + "\"/>\n";
        xml += "  </mime-type>\n";
    }
    xml += "</mime-info>\n";
    return xml;
}

// Example: /opt/a$b is quoted as "/opt/a\$b", then its backslash doubles, giving "/opt/a\\$b". A
// path such as /x%y comes out as "/x%%y". execProgramOf undoes these steps in reverse, so the path
// reads back unchanged.
std::optional<std::string> execProgramArgument(std::string_view programPath) {
    std::string quoted = "\"";
    for (const char c : programPath) {
        const auto code = static_cast<unsigned char>(c);
        // Control bytes and DEL refuse the whole path. Bytes from 0x80 up pass through, so UTF-8
        // names are kept.
        if (code < 0x20 || code == 0x7F) return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    quoted += '"';
    // The string escapes apply on top of the quoting: every backslash doubles.
    std::string escaped;
    for (const char c : quoted) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

// The types follow dataFileExtensions order, each ending in ';'. NoDisplay keeps the entry out of
// application menus while it still serves as an opener.
std::string desktopEntryText(std::string_view execProgram, const std::set<std::string>& dottedExtensions) {
    std::string types;
    for (const std::string& dotted : dataFileExtensions()) {
        if (dottedExtensions.count(dotted)) types += mimeTypeOf(dotted) + ";";
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=QUOVIX\n"
           "Comment=Opens QUOVIX trial sets, scripts, text files and Methods\n"
           "Exec=" +
           std::string(execProgram) +
           " %f\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "MimeType=" +
           types + "\n";
}

// Takes the text between pattern="* and the next quote, so pattern="*.qsct" gives ".qsct". Only
// known data-file extensions are kept, duplicates fold together in the set, and an unclosed quote
// ends the scan.
std::set<std::string> extensionsInMimePackage(std::string_view packageText) {
    std::set<std::string> found;
    constexpr std::string_view kGlobStart = "pattern=\"*";
    for (auto at = packageText.find(kGlobStart); at != std::string_view::npos;
         at = packageText.find(kGlobStart, at + 1)) {
        const auto begin = at + kGlobStart.size();
        const auto end = packageText.find('"', begin);
        if (end == std::string_view::npos) break;
        const std::string dotted(packageText.substr(begin, end - begin));
        if (isDataFileExtension(dotted)) found.insert(dotted);
    }
    return found;
}

// A header turns inGroup on only when it is exactly "[group]", and any other header turns it off;
// a group that appears twice is searched in both places. Comment lines, blank lines and lines
// without '=' are passed over, and the first matching key wins. Key and value are trimmed of
// spaces and tabs, so a localised key such as Exec[de] never matches Exec.
std::optional<std::string> keyFileValue(std::string_view text, std::string_view group, std::string_view key) {
    bool inGroup = false;
    for (std::string_view line : linesOf(text)) {
        line = trimmedBlanks(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inGroup = line.size() == group.size() + 2 && line.back() == ']' &&
                      line.substr(1, group.size()) == group;
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        if (trimmedBlanks(line.substr(0, equals)) == key)
            return std::string(trimmedBlanks(line.substr(equals + 1)));
    }
    return std::nullopt;
}

// Blank and empty entries are dropped, so "a; ;b;" gives a and b.
std::vector<std::string> listEntries(std::string_view value) {
    std::vector<std::string> entries;
    while (!value.empty()) {
        const auto end = value.find(';');
        const std::string_view entry = trimmedBlanks(value.substr(0, end));
        if (!entry.empty()) entries.emplace_back(entry);
        if (end == std::string_view::npos) break;
        value.remove_prefix(end + 1);
    }
    return entries;
}

// String escapes are undone first, then the first argument is taken. Unquoted, it runs to the next
// space, or to the end since substr clamps the npos length. Quoted, it runs to the closing quote,
// and each backslash passes the next character through literally. Percent doubling is undone last,
// so Exec="/x%%y" %f gives /x%y.
std::string execProgramOf(std::string_view execValue) {
    const std::string command = unescapedString(execValue);
    std::size_t i = command.find_first_not_of(' ');
    if (i == std::string::npos) return {};
    std::string program;
    if (command[i] != '"') {
        program = command.substr(i, command.find(' ', i) - i);
    } else {
        for (++i; i < command.size() && command[i] != '"'; ++i) {
            if (command[i] == '\\' && i + 1 < command.size()) ++i;
            program += command[i];
        }
    }
    return withLiteralPercents(program);
}

// The glob must equal "*" plus the extension as a whole, ignoring case unless the flags contain
// cs. Among matches the highest weight wins, and an equal weight does not displace an earlier
// line. For example, 50:text/x-a:*.qpkt followed by 50:text/x-b:*.QPKT gives text/x-a.
std::optional<std::string> mimeTypeForExtension(std::string_view globs2Text,
                                                std::string_view dottedExtension) {
    const std::string wanted = "*" + std::string(dottedExtension);
    std::optional<std::string> best;
    long bestWeight = -1;
    for (std::string_view line : linesOf(globs2Text)) {
        if (line.empty() || line.front() == '#') continue;
        // weight:type:glob[:flags]
        const auto firstColon = line.find(':');
        const auto secondColon = line.find(':', firstColon + 1);
        if (firstColon == std::string_view::npos || secondColon == std::string_view::npos) continue;
        const std::string_view type = line.substr(firstColon + 1, secondColon - firstColon - 1);
        std::string_view glob = line.substr(secondColon + 1);
        const auto flagsColon = glob.find(':');
        const bool caseSensitive = flagsColon != std::string_view::npos &&
                                   glob.substr(flagsColon + 1).find("cs") != std::string_view::npos;
        glob = glob.substr(0, flagsColon);
        const bool matches = caseSensitive ? glob == wanted : lowerCase(glob) == lowerCase(wanted);
        // A weight that is not a number parses as 0, which still beats the starting -1.
        const long weight = std::strtol(std::string(line.substr(0, firstColon)).c_str(), nullptr, 10);
        if (matches && weight > bestWeight) {
            best = std::string(type);
            bestWeight = weight;
        }
    }
    return best;
}

// A size above 8 means more than the bare ".desktop". A leading full stop is refused in addition
// to whatever isSafePathComponent checks.
bool isPlainDesktopId(std::string_view id) {
    return isSafePathComponent(id) && id.size() > 8 && id.ends_with(".desktop") && id.front() != '.';
}

XdgFolders systemFolders(const XdgFolders& folders) {
    // Every path equal to the list's first is removed, wherever it stands. An empty list never
    // reaches front() and stays empty.
    const auto withoutFirst = [](const std::vector<fs::path>& list) {
        std::vector<fs::path> rest;
        for (const fs::path& folder : list) {
            if (folder != list.front()) rest.push_back(folder);
        }
        return rest;
    };
    return {withoutFirst(folders.data), withoutFirst(folders.config)};
}

// The mimeapps.list files of the config folders are tried first, then those in each data folder's
// applications folder, all in list order. The first list whose Default Applications entry names an
// existing desktop file decides. Only when none does are the mimeinfo.cache files consulted the
// same way.
fs::path desktopEntryForMimeType(const XdgFolders& folders, std::string_view mimeType) {
    std::vector<fs::path> listFiles;
    for (const fs::path& config : folders.config) listFiles.push_back(config / "mimeapps.list");
    for (const fs::path& data : folders.data) listFiles.push_back(data / "applications" / "mimeapps.list");
    for (const fs::path& file : listFiles) {
        const fs::path entry =
            findDesktopEntry(folders, idsInKeyFile(file, "Default Applications", mimeType));
        if (!entry.empty()) return entry;
    }
    for (const fs::path& data : folders.data) {
        const fs::path cache = data / "applications" / "mimeinfo.cache";
        const fs::path entry = findDesktopEntry(folders, idsInKeyFile(cache, "MIME Cache", mimeType));
        if (!entry.empty()) return entry;
    }
    return {};
}

// Only the first data folder whose globs2 gives the extension a type is used. From there the
// result is that type's Exec program or empty, and later folders are not tried.
std::string programForExtension(const XdgFolders& folders, std::string_view dottedExtension) {
    for (const fs::path& data : folders.data) {
        const std::optional<std::string> globs = readIfPresent(data / "mime" / "globs2");
        if (!globs) continue;
        const std::optional<std::string> type = mimeTypeForExtension(*globs, dottedExtension);
        if (!type) continue;
        const std::optional<std::string> entry = readIfPresent(desktopEntryForMimeType(folders, *type));
        const std::optional<std::string> exec =
            entry ? keyFileValue(*entry, "Desktop Entry", "Exec") : std::nullopt;
        return exec ? execProgramOf(*exec) : std::string();
    }
    return {};
}

// Empty when there are no data folders, which makes writeOurEntries fail.
fs::path ourMimePackagePath(const XdgFolders& folders) {
    return folders.data.empty() ? fs::path() : folders.data.front() / "mime" / "packages" / kMimePackageName;
}

fs::path ourDesktopEntryPath(const XdgFolders& folders) {
    return folders.data.empty() ? fs::path() : folders.data.front() / "applications" / kDesktopEntryName;
}

std::set<std::string> ourExtensions(const XdgFolders& folders) {
    const std::optional<std::string> package = readIfPresent(ourMimePackagePath(folders));
    return package ? extensionsInMimePackage(*package) : std::set<std::string>{};
}

// Reads back the Exec value that desktopEntryText wrote, so a path stored through
// execProgramArgument returns unchanged.
std::string ourProgram(const XdgFolders& folders) {
    const std::optional<std::string> entry = readIfPresent(ourDesktopEntryPath(folders));
    const std::optional<std::string> exec =
        entry ? keyFileValue(*entry, "Desktop Entry", "Exec") : std::nullopt;
    return exec ? execProgramOf(*exec) : std::string();
}

// The checks short-circuit in order: the package declares the extension, our entry exists, its
// program is executable, its MimeType lists the type, and the handler lookup finds none or an
// entry with our file name. Only the file name is compared, so an entry of that name in another
// folder counts too.
bool associatedWithUs(const XdgFolders& folders, std::string_view dottedExtension) {
    if (!ourExtensions(folders).count(std::string(dottedExtension))) return false;
    const std::optional<std::string> entry = readIfPresent(ourDesktopEntryPath(folders));
    if (!entry || !isExecutableFile(ourProgram(folders))) return false;
    const std::string type = mimeTypeOf(dottedExtension);
    const std::vector<std::string> types =
        listEntries(keyFileValue(*entry, "Desktop Entry", "MimeType").value_or(""));
    if (std::find(types.begin(), types.end(), type) == types.end()) return false;
    // The user may have chosen another program for our type.
    const fs::path handler = desktopEntryForMimeType(folders, type);
    return handler.empty() || handler.filename() == kDesktopEntryName;
}

// Fails at once when there are no data folders, the first one is relative, or the program path
// holds a control character. An empty set removes both files and succeeds only when neither
// remains.
bool writeOurEntries(const XdgFolders& folders, std::string_view programPath,
                     const std::set<std::string>& dottedExtensions) {
    const fs::path package = ourMimePackagePath(folders);
    const fs::path entry = ourDesktopEntryPath(folders);
    const std::optional<std::string> exec = execProgramArgument(programPath);
    if (package.empty() || !package.is_absolute() || !exec) return false;
    try {
        if (dottedExtensions.empty()) {
            removeIfPresent(package);
            removeIfPresent(entry);
            return !fs::exists(package) && !fs::exists(entry);
        }
        // Each file is replaced whole; should the second be refused (a full or read-only disk), the first
        // goes back to what it was, so that the package never declares what the entry does not open.
        const std::optional<std::string> packageBefore = readIfPresent(package);
        makeFolders(package.parent_path());
        saveBytesAtomically(package, mimePackageText(dottedExtensions));
        try {
            makeFolders(entry.parent_path());
            saveBytesAtomically(entry, desktopEntryText(*exec, dottedExtensions));
        } catch (...) {
            if (packageBefore) {
                saveBytesAtomically(package, *packageBefore);
            } else {
                removeIfPresent(package);
            }
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace quovix::platform
