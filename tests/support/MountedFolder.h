#pragma once
// A folder that the system refuses to write to, as a full disk or a
// read-only disk refuses: a small tmpfs filled to the last byte (holding
// copies of the folder's own files first, for FullHoldingItsFiles), or a
// read-only bind mount of the folder onto itself. Only a process allowed to
// mount (root with CAP_SYS_ADMIN, as CI runs) can make one; a test that needs
// it skips itself otherwise. The mount goes when the object does.

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace quovix::test {

class MountedFolder {
public:
    enum class Kind { Full, FullHoldingItsFiles, ReadOnly };

    // Mounts over `folder` (made when missing); mounted() says whether it worked.
    MountedFolder(const std::filesystem::path& folder, Kind kind) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        if (kind != Kind::ReadOnly) {
            std::vector<std::pair<std::filesystem::path, std::string>> held;
            if (kind == Kind::FullHoldingItsFiles) {
                for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
                    if (!entry.is_regular_file()) continue;
                    std::ifstream in(entry.path(), std::ios::binary);
                    held.emplace_back(entry.path().filename(),
                                      std::string(std::istreambuf_iterator<char>(in), {}));
                }
            }
            mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
            if (mounted_) {
                for (const auto& [name, bytes] : held)
                    std::ofstream(folder_ / name, std::ios::binary) << bytes;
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
