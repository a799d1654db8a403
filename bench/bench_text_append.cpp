// One entry appended under the lock to a shared text file (an error log, a run report) that already holds
// 1, 10 or 100 MB. The entry's encoding is chosen from how the file reads, which takes a look at the file:
// a file of ASCII or UTF-8 is read whole (from the page cache), one in Windows-1252 only up to its first
// byte that UTF-8 cannot read. `BM_AppendBytes` writes bytes as they are, without the look, for comparison.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/FileStore.h"

namespace {

using namespace quovix;
namespace fs = std::filesystem;

bool lineEnds(std::string_view text) {
    return !lastLines(text, 1).empty();
}

// A file of `megabytes` MB of 100-byte lines, the first of them `firstLine`.
fs::path fileOf(std::int64_t megabytes, const std::string& firstLine, const char* name) {
    const fs::path file = fs::temp_directory_path() / ("quovix-bench-append-" + std::string(name));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << firstLine << "\r\n";
    const std::string line(98, 'x');
    for (std::int64_t written = 0; written < megabytes * 1000000; written += 100) out << line << "\r\n";
    return file;
}

const std::string kEntry =
    "Description:    CAF\xC3\x89\xE2\x80\x93"
    "BAR was not found\r\n";

void appendText(benchmark::State& state, const std::string& firstLine, const char* name) {
    const fs::path file = fileOf(state.range(0), firstLine, name);
    for (auto _ : state) appendTextLocked(file, kEntry, lineEnds);
    fs::remove(file);
}

void BM_AppendTextToAscii(benchmark::State& state) {
    appendText(state, "plain", "ascii");
}
void BM_AppendTextToUtf8(benchmark::State& state) {
    appendText(state, "caf\xC3\xA9", "utf8");
}
void BM_AppendTextTo1252(benchmark::State& state) {
    appendText(state, "caf\xE9", "1252");
}
void BM_AppendBytes(benchmark::State& state) {
    const fs::path file = fileOf(state.range(0), "plain", "bytes");
    for (auto _ : state) appendBytesLocked(file, kEntry, lineEnds);
    fs::remove(file);
}

BENCHMARK(BM_AppendTextToAscii)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendTextToUtf8)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendTextTo1252)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendBytes)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
