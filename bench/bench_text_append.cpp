// One entry appended under the lock to a shared text file (an error log, a run report) that already holds
// 1, 10 or 100 MB. The entry's encoding is chosen from how the file reads, which takes a look at the file:
// a file that begins with a byte-order mark (every file the program puts UTF-8 into) settles it at once; a
// file of ASCII is read whole (from the page cache), one in Windows-1252 only up to its first byte that UTF-8
// cannot read. A file of 1252 that is to take an entry 1252 cannot hold is rewritten once in UTF-8
// (`BM_RewriteFor...`, a new file each time). `BM_AppendBytes` writes bytes as they are, without the look,
// for comparison.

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

// An entry that 1252 holds ("CAFÉ–BAR"), one of ASCII alone, and one that 1252 cannot hold.
const std::string kEntry =
    "Description:    CAF\xC3\x89\xE2\x80\x93"
    "BAR was not found\r\n";
const std::string kAsciiEntry = "Description:    CAFE-BAR was not found\r\n";
const std::string kBeyond1252Entry = "Description:    \xE6\x97\xA5\xE6\x9C\xAC Sales was not found\r\n";

void appendText(benchmark::State& state, const std::string& firstLine, const std::string& entry,
                const char* name) {
    const fs::path file = fileOf(state.range(0), firstLine, name);
    for (auto _ : state) appendTextLocked(file, entry, lineEnds);
    fs::remove(file);
}

void BM_AppendTextToAscii(benchmark::State& state) {
    appendText(state, "plain", kAsciiEntry, "ascii");
}
void BM_AppendTextToMarkedUtf8(benchmark::State& state) {
    appendText(state,
               "\xEF\xBB\xBF"
               "caf\xC3\xA9",
               kEntry, "utf8");
}
void BM_AppendTextTo1252(benchmark::State& state) {
    appendText(state, "caf\xE9", kEntry, "1252");
}
void BM_RewriteFor1252AnEntryItCannotHold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path file = fileOf(state.range(0), "caf\xE9", "rewrite");
        state.ResumeTiming();
        appendTextLocked(file, kBeyond1252Entry, lineEnds);
        state.PauseTiming();
        fs::remove(file);
        state.ResumeTiming();
    }
}
void BM_AppendBytes(benchmark::State& state) {
    const fs::path file = fileOf(state.range(0), "plain", "bytes");
    for (auto _ : state) appendBytesLocked(file, kEntry, lineEnds);
    fs::remove(file);
}

BENCHMARK(BM_AppendTextToAscii)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendTextToMarkedUtf8)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendTextTo1252)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewriteFor1252AnEntryItCannotHold)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendBytes)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
