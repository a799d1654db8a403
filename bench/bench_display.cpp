// Speed of the object display: one step of a full-screen trial (clear, seven
// disks, the copy onto the picture), the same step with tracks, the trial
// player's own cost per step, and a frame written as a bitmap against a plain
// write of as many bytes. Steps are counted as items, so items_per_second is
// steps per second.

#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "common/FileStore.h"
#include "display/BmpFile.h"
#include "display/TrialPlayerEngine.h"
#include "display/prjObjectDisplay.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"

namespace {

using namespace quovix;

constexpr std::int32_t kScreenWidth = 1920;
constexpr std::int32_t kScreenHeight = 1080;
constexpr std::int32_t kObjects = 7;
constexpr std::int32_t kSteps = 100;

// Seven objects of radii 10 to 70 wandering over the screen for 100 steps;
// properties 1 X, 2 Y, 3 colour, 4 radius.
void benchTrialSet() {
    resetTrialData();
    CurrentQuosGP = CurrentQuosRecord{};
    CurrentQuosGP.strObjectNames = {"", "A", "B", "C", "D", "E", "F", "G"};
    dblScreenPropertyXGP = 1;
    dblScreenPropertyYGP = 2;
    dblScreenPropertyColourGP = 3;
    dblScreenPropertyRadiusGP = 4;
    for (std::int32_t o = 1; o <= kObjects; ++o) {
        for (std::int32_t s = 1; s <= kSteps; ++s) {
            dblTrialValuesGP(o, 1, 1, s) = 100 + 240 * o + 5 * s;
            dblTrialValuesGP(o, 2, 1, s) = 200 + 80 * o + 3 * s;
            dblTrialValuesGP(o, 3, 1, s) = 0x1000 * o + 0x40;
            dblTrialValuesGP(o, 4, 1, s) = 10 * o;
        }
    }
}

// Nothing drawn at all: what the player itself costs.
class NullSurface : public TrialPlayerSurface {
public:
    std::int32_t pictureWidth() override { return kScreenWidth; }
    std::int32_t pictureHeight() override { return kScreenHeight; }
    void clearArray(bool) override {}
    void drawDisk(std::int32_t, std::int32_t, float, std::int32_t) override {}
    void showArray() override {}
    void writeStepBox(std::int32_t) override {}
    void printNames(std::int32_t, std::int32_t) override {}
    void printText(std::int32_t, std::int32_t, const std::string&) override {}
    bool saveFrame(std::int32_t) override { return true; }
    void wait(std::int32_t) override {}
    void pump() override {}
};

// The player's drawing against the real pixel array and picture, as the
// display does it.
class FrameSurface : public NullSurface {
public:
    FrameSurface() : picture_(kScreenWidth, kScreenHeight, QImage::Format_RGB32) {
        bytDisplayPixelsGP.resize(kScreenWidth, kScreenHeight);
    }
    void clearArray(bool) override { bytDisplayPixelsGP.fill(kScreenWidth, kScreenHeight, 0x20, 0x20, 0x20); }
    void drawDisk(std::int32_t x, std::int32_t y, float radius, std::int32_t colour) override {
        paintDisk(bytDisplayPixelsGP, kScreenWidth, kScreenHeight, x, y, radius, colour, true, true);
    }
    void showArray() override {
        copyPixelArrayToPicture(bytDisplayPixelsGP, picture_.bits(), picture_.width(), picture_.height(),
                                picture_.bytesPerLine());
    }

    const QImage& picture() const { return picture_; }

private:
    QImage picture_;
};

// One step drawn by hand as the player draws it: the clear (ArrayClearer over
// what the step before painted, as the display's fill does it), seven disks
// largest first, the copy onto the reused picture.
void BM_DrawStep(benchmark::State& state) {
    benchTrialSet();
    FrameSurface surface;
    for (auto _ : state) {
        surface.clearArray(false);
        for (std::int32_t o = kObjects; o >= 1; --o) {
            surface.drawDisk(static_cast<std::int32_t>(dblTrialValuesGP(o, 1, 1, 1)),
                             static_cast<std::int32_t>(dblTrialValuesGP(o, 2, 1, 1)), 10.0f * o,
                             static_cast<std::int32_t>(dblTrialValuesGP(o, 3, 1, 1)));
        }
        surface.showArray();
        benchmark::DoNotOptimize(surface.picture().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawStep)->Unit(benchmark::kMicrosecond);

// Step 100 with the tracks of all seven objects, through the player.
void BM_DrawStepWithTracks(benchmark::State& state) {
    benchTrialSet();
    FrameSurface surface;
    TrialPlayerEngine player;
    player.lngStepDelay = 0;
    for (auto _ : state) {
        player.Player(surface, 1, kSteps, kSteps, false, true, false);
        benchmark::DoNotOptimize(surface.picture().constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawStepWithTracks)->Unit(benchmark::kMicrosecond);

// The player over 100 steps with nothing drawn: its cost per step.
void BM_PlayerOverhead(benchmark::State& state) {
    benchTrialSet();
    NullSurface surface;
    TrialPlayerEngine player;
    player.blnHideTracksFP = true;
    player.lngStepDelay = 0;
    for (auto _ : state) player.Player(surface, 1, 1, kSteps, false, false, false);
    state.SetItemsProcessed(state.iterations() * kSteps);
    // Seconds a step, printed with its prefix ("850n" is 850 ns).
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kSteps),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerOverhead)->Unit(benchmark::kMicrosecond);

std::filesystem::path benchFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quovix-bench-display";
    std::filesystem::create_directories(folder);
    return folder;
}

// A 1920 x 1080 frame written as a bitmap file, as frames mode writes it.
void BM_WriteBmpFrame(benchmark::State& state) {
    QImage frame(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    const std::filesystem::path file = benchFolder() / "Step001.bmp";
    for (auto _ : state) {
        saveBmpFile(file, frame.width(), frame.height(),
                    [&frame](std::int32_t row) { return frame.constScanLine(row); });
    }
    state.SetBytesProcessed(state.iterations() * 4LL * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_WriteBmpFrame)->Unit(benchmark::kMillisecond);

// The same number of bytes written plainly.
void BM_SaveSameBytes(benchmark::State& state) {
    const std::string bytes(54 + 4ULL * kScreenWidth * kScreenHeight, '\x40');
    const std::filesystem::path file = benchFolder() / "Plain.bin";
    for (auto _ : state) saveBytesAtomically(file, bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
