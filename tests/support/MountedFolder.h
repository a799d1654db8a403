#pragma once
// A folder that the system refuses to write to, as a full disk or a
// read-only disk refuses: a small tmpfs filled to the last byte (holding
// copies of the folder's own files first, for FullHoldingItsFiles), the same
// holding copies of everything in the folder, its sub-folders too, without a
// name left for a new file or folder either (FullOfNames: a full disk gives a
// new folder no block, where a tmpfs with bytes to spare on names would), or a
// read-only bind mount of the folder onto itself. Only a process allowed to
// mount (root with CAP_SYS_ADMIN, as CI runs) can make one; a test that needs
// it skips itself otherwise. The mount goes when the object does.

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quovix::test {

class MountedFolder {
public:
    enum class Kind { Full, FullHoldingItsFiles, FullOfNames, ReadOnly };

    // Mounts over `folder` (made when missing); mounted() says whether it worked.
    MountedFolder(const std::filesystem::path& folder, Kind kind) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        if (kind != Kind::ReadOnly) {
            // What the folder holds, by its path inside it: a file's bytes, or nothing for a folder.
            std::vector<std::pair<std::filesystem::path, std::optional<std::string>>> held;
            if (kind == Kind::FullHoldingItsFiles) {
                for (const auto& entry : std::filesystem::directory_iterator(folder_))
                    if (entry.is_regular_file())
                        held.emplace_back(entry.path().filename(), bytesOf(entry.path()));
            } else if (kind == Kind::FullOfNames) {
                for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
                    const std::filesystem::path inside = entry.path().lexically_relative(folder_);
                    if (entry.is_directory()) held.emplace_back(inside, std::nullopt);
                    if (entry.is_regular_file()) held.emplace_back(inside, bytesOf(entry.path()));
                }
            }
            // The folder, what it holds and the filler are every name there is room for.
            const std::string names =
                kind == Kind::FullOfNames ? ",nr_inodes=" + std::to_string(held.size() + 2) : "";
            mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=64k" + names).c_str()) == 0;
            if (mounted_) {
                for (const auto& [inside, bytes] : held) {
                    if (bytes)
                        std::ofstream(folder_ / inside, std::ios::binary) << *bytes;
                    else
                        std::filesystem::create_directory(folder_ / inside);
                }
                fill();
            }
        } else {
            mounted_ = ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0;
            if (mounted_ &&
                ::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                unmount();
            }
        }
    }
    ~MountedFolder() { unmount(); }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    bool mounted() const { return mounted_; }

    // Makes room again (a full disk that the user cleared).
    void clear() { std::filesystem::remove(folder_ / ".filler"); }

    void unmount() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        mounted_ = false;
    }

    // Takes every byte left (again).
    void fill() {
        std::ofstream filler(folder_ / ".filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        // Whatever the stream still buffers cannot go either; the disk is full.
    }

private:
    static std::string bytesOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder_;
    bool mounted_ = false;
};

// Every name in a folder, hidden ones too (the temporaries of a save among them), but a full disk's
// filler, sorted.
inline std::vector<std::string> namesBesideTheFiller(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != ".filler") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quovix::test
