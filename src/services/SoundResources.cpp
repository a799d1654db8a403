/*
 * Builds the success chime in memory as a complete wave file and hands it out by resource number.
 * synthesiseSuccessSound appends four decaying sine notes as unsigned 8-bit mono samples, and
 * waveFile puts a 44-byte RIFF header in front of them. customSoundResource knows only
 * kSuccessSoundResource: it builds the chime on its first call, keeps it in a function-local
 * static and returns its address every time.
 */
#include "services/SoundResources.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace quovix {

namespace {

// With one byte per mono sample, this rate is also the byte rate written into the header.
constexpr std::uint32_t kChimeSampleRate = 11025;

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void appendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

std::vector<std::uint8_t> waveFile(const std::vector<std::uint8_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size());
    appendTag(out, "RIFF");
    // The RIFF size counts every byte after this field: the 36 header bytes still to come plus the
    // samples, so 100 samples give 136.
    appendLittleEndian(out, 36 + dataBytes, 4);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittleEndian(out, 16, 4);                // size of the format chunk
    appendLittleEndian(out, 1, 2);                 // PCM
    appendLittleEndian(out, 1, 2);                 // mono
    appendLittleEndian(out, kChimeSampleRate, 4);  // samples per second
    appendLittleEndian(out, kChimeSampleRate, 4);  // bytes per second
    appendLittleEndian(out, 1, 2);                 // bytes per sample
    appendLittleEndian(out, 8, 2);                 // bits per sample
    appendTag(out, "data");
    appendLittleEndian(out, dataBytes, 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// One decaying note; 8-bit wave samples are unsigned around 128.
void appendNote(std::vector<std::uint8_t>& samples, double frequency, double seconds) {
    // Truncates toward zero: 0.12 s gives 1323 samples, and 0.35 s gives 3858 rather than 3858.75.
    const int count = static_cast<int>(seconds * kChimeSampleRate);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kChimeSampleRate;
        const double attack = std::min(1.0, i / 40.0);  // no click at the start
        // The decay is scaled to the note's own length, so every note ends at e^-5 (about 0.7%) of
        // its peak, short or long.
        const double envelope = attack * std::exp(-5.0 * t / seconds);
        const double wave = std::sin(2.0 * std::numbers::pi * frequency * t);
        // An amplitude of at most 90 around 128 keeps each sample between 38 and 218, which always
        // fits the byte.
        samples.push_back(static_cast<std::uint8_t>(std::lround(128.0 + 90.0 * envelope * wave)));
    }
}

}  // namespace

std::vector<std::uint8_t> synthesiseSuccessSound() {
    std::vector<std::uint8_t> samples;
    appendNote(samples, 523.25, 0.12);  // C
    appendNote(samples, 659.25, 0.12);  // E
    appendNote(samples, 783.99, 0.12);  // G
    appendNote(samples, 1046.5, 0.35);  // high C
    return waveFile(samples);
}

const std::vector<std::uint8_t>* customSoundResource(std::int32_t number) {
    if (number != kSuccessSoundResource) return nullptr;
    // The chime is built once, on the first call for this number; the static lives to program end,
    // so the returned pointer stays valid.
    static const std::vector<std::uint8_t> success = synthesiseSuccessSound();
    return &success;
}

}  // namespace quovix
