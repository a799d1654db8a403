// A stand-in for a further copy of the program, started by the copies test:
// takes its copy number from the copy table as start-up does, then waits until
// the file "end copy <number>" appears in $QUOVIX_ROOT (at most a minute, so
// that it never outlives a failed test), marks itself ended and leaves.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/CopyTable.h"

int main() {
    using namespace quovix::engine;
    const std::int32_t copy = TakeCopyNumber();
    if (copy == 0) return 1;
    const char* root = std::getenv("QUOVIX_ROOT");
    if (root == nullptr) return 2;
    const std::filesystem::path endFile = std::filesystem::path(root) / ("end copy " + std::to_string(copy));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(endFile) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    CopyStatusReadWrite(1, copy, -1);
    return 0;
}
