#pragma once
// Trials' values side by side in the lanes of one register, worked on by the processor's vector
// instructions (the compiler's vector types): each lane gets the very arithmetic of one value alone, so the
// same bits whatever the width. For the loops that run and judge a page's trials together.
//
// Two widths: a pair (two lanes, one SSE2 register) and a quad (four lanes). Code written once for both
// (overTrialLanes) can be built twice: for baseline x86-64, a pair at a time, and inside a function built
// for AVX2, a quad at a time in one 256-bit register; which runs is chosen once at start-up
// (trialLanesWide). The helpers here are generic vector code that takes the instructions of the function
// it is inlined into: none holds an AVX instruction of its own, so the linker can never give a baseline
// caller an AVX copy of one.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace quovix::engine {

using TrialPair = double __attribute__((vector_size(16)));
using TrialPairBits = std::uint64_t __attribute__((vector_size(16)));
using TrialQuad = double __attribute__((vector_size(32)));
using TrialQuadBits = std::uint64_t __attribute__((vector_size(32)));

// The lanes of a vector of trials, and the bits of a comparison of two of them.
template <typename Lanes>
inline constexpr int kTrialLanes = static_cast<int>(sizeof(Lanes) / sizeof(double));
template <typename Lanes>
using TrialLaneBits = std::conditional_t<sizeof(Lanes) == sizeof(TrialPair), TrialPairBits, TrialQuadBits>;

// Trials t to t + lanes - 1 from at[0] onward.
template <typename Lanes>
[[gnu::always_inline]] inline Lanes loadTrialLanes(const double* at) {
    Lanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

template <typename Lanes>
[[gnu::always_inline]] inline void storeTrialLanes(double* at, Lanes lanes) {
    std::memcpy(at, &lanes, sizeof lanes);
}

// One value in every lane, as it is (a -0.0 stays -0.0).
template <typename Lanes>
[[gnu::always_inline]] constexpr Lanes trialLanesOf(double v) {
    if constexpr (kTrialLanes<Lanes> == 2)
        return Lanes{v, v};
    else
        return Lanes{v, v, v, v};
}

// The sizes of the values (their sign bits cleared, as fabs does).
template <typename Lanes>
[[gnu::always_inline]] inline Lanes trialLanesSize(Lanes lanes) {
    using Bits = TrialLaneBits<Lanes>;
    constexpr Lanes kNoSign = trialLanesOf<Lanes>(std::bit_cast<double>(~(std::uint64_t{1} << 63)));
    return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(lanes) & reinterpret_cast<Bits>(kNoSign));
}

// The lanes of a comparison as bits 0 to lanes - 1 (each lane all ones or all zeros). A quad takes the
// instruction for four single-precision lanes (SSE) on the high halves of its lanes: the one for four
// double lanes is AVX's, which cannot appear in code both builds share.
inline std::uint32_t trialLaneSigns(TrialPairBits bits) {
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(__builtin_ia32_movmskpd(reinterpret_cast<TrialPair>(bits)));
#else
    return static_cast<std::uint32_t>((bits[0] & 1u) | (bits[1] & 2u));
#endif
}
[[gnu::always_inline]] inline std::uint32_t trialLaneSigns(TrialQuadBits bits) {
#if defined(__SSE2__)
    using Words = std::int32_t __attribute__((vector_size(32)));
    using Singles = float __attribute__((vector_size(16)));
    const Words words = reinterpret_cast<Words>(bits);
    const auto high = __builtin_shufflevector(words, words, 1, 3, 5, 7);
    return static_cast<std::uint32_t>(__builtin_ia32_movmskps(reinterpret_cast<Singles>(high)));
#else
    return trialLaneSigns(TrialPairBits(__builtin_shufflevector(bits, bits, 0, 1))) |
           trialLaneSigns(TrialPairBits(__builtin_shufflevector(bits, bits, 2, 3))) << 2;
#endif
}

// A pair's own names, for the loops that only ever take pairs.
inline TrialPair loadTrialPair(const double* at) {
    return loadTrialLanes<TrialPair>(at);
}
inline void storeTrialPair(double* at, TrialPair pair) {
    storeTrialLanes(at, pair);
}
inline TrialPair trialPairSize(TrialPair pair) {
    return trialLanesSize(pair);
}
inline std::uint32_t trialPairSigns(TrialPairBits bits) {
    return trialLaneSigns(bits);
}

// True when a comparison holds in every lane.
template <typename Test>
[[gnu::always_inline]] inline bool everyLane(Test test) {
    using Bits = TrialLaneBits<Test>;
    const Bits bits = reinterpret_cast<Bits>(test);
    if constexpr (sizeof(Test) == sizeof(TrialPair))
        return (bits[0] & bits[1]) != 0;
    else
        return trialLaneSigns(bits) == 15u;
}

// Trials 1..trials in groups of `Lanes`, then a pair, then the last of an odd number alone:
// `group(Lanes{} or TrialPair{}, t)` for the trials from t on, `alone(t)` for the last.
template <typename Lanes, typename Group, typename Alone>
[[gnu::always_inline]] inline void overTrialLanes(int trials, const Group& group, const Alone& alone) {
    int t = 1;
    if constexpr (sizeof(Lanes) == sizeof(TrialQuad)) {
        for (; t + 3 <= trials; t += 4) group(Lanes{}, t);
        if (t + 1 <= trials) {
            group(TrialPair{}, t);
            t += 2;
        }
    } else {
        for (; t + 1 <= trials; t += 2) group(TrialPair{}, t);
    }
    if (t <= trials) alone(t);
}

// An entry point of the wide build: built for AVX2, with everything it calls inlined into it (so the helpers
// above take its instructions there and keep the baseline's everywhere else), never inlined into a
// baseline caller. Its name ends in "Wide" (a test holds every AVX instruction to such functions).
#if defined(__x86_64__) && defined(__GNUC__)
#define QUOVIX_TRIAL_LANES_WIDE 1
#define QUOVIX_TRIAL_LANES_WIDE_ENTRY [[gnu::target("avx2"), gnu::flatten, gnu::noinline]]
#else
#define QUOVIX_TRIAL_LANES_WIDE 0
#endif

// Whether the wide build runs (four lanes in one AVX2 register), else the baseline. Chosen once at
// start-up: wide when the processor has AVX2 and the environment's QUOVIX_TRIAL_LANES is not "baseline".
namespace detail {
extern bool trialLanesWideNow;
}
inline bool trialLanesWide() {
    return detail::trialLanesWideNow;
}
// True when this build and this processor have the wide build.
bool trialLanesWideAvailable();
// Chooses the build (a test compares the two); wide only where available. Returns whether it is wide.
bool setTrialLanesWide(bool wide);
// The choice made at start-up, from whether the wide build is available and the environment's setting.
bool trialLanesWideAtStart(bool available, const char* setting);

}  // namespace quovix::engine
