#pragma once
// Two trials' values side by side in the two lanes of one register, worked on by the processor's paired
// instructions (the compiler's vector types): each lane gets the very arithmetic of one value alone, so the
// same bits. For the loops that run and judge a page's trials together.

#include <cstdint>
#include <cstring>

namespace quovix::engine {

using TrialPair = double __attribute__((vector_size(16)));
using TrialPairBits = std::uint64_t __attribute__((vector_size(16)));

// Trials t and t + 1 from at[0] and at[1].
inline TrialPair loadTrialPair(const double* at) {
    TrialPair pair;
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

inline void storeTrialPair(double* at, TrialPair pair) {
    std::memcpy(at, &pair, sizeof pair);
}

// The sizes of both values (their sign bits cleared, as fabs does).
inline TrialPair trialPairSize(TrialPair pair) {
    constexpr std::uint64_t kNoSign = ~(std::uint64_t{1} << 63);
    constexpr TrialPairBits kMask = {kNoSign, kNoSign};
    return reinterpret_cast<TrialPair>(reinterpret_cast<TrialPairBits>(pair) & kMask);
}

// The lanes of a comparison of two pairs as bits 0 and 1 (each lane all ones or all zeros).
inline std::uint32_t trialPairSigns(TrialPairBits bits) {
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(__builtin_ia32_movmskpd(reinterpret_cast<TrialPair>(bits)));
#else
    return static_cast<std::uint32_t>((bits[0] & 1u) | (bits[1] & 2u));
#endif
}

// True when a comparison of two pairs holds in both lanes.
template <typename Test>
inline bool bothLanes(Test test) {
    const TrialPairBits bits = reinterpret_cast<TrialPairBits>(test);
    return (bits[0] & bits[1]) != 0;
}

}  // namespace quovix::engine
