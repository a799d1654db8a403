/*
 * Computes arc cosine and arc sine only for ratios from -1 to 1. A ratio outside that range, or
 * NaN, throws inside the function, goes to the error report under this module's name, and gives 0.
 */
#include "common/libMathsFunctions.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/ErrorReport.h"

namespace quovix {

namespace {

constexpr const char* kModuleLMF = "libMathsFunctions";

// Outside -1 to 1 there is no angle (NaN is refused too).
void requireRatio(double x) {
    if (!(std::fabs(x) <= 1.0)) throw std::domain_error("no angle for the ratio " + std::to_string(x));
}

}  // namespace

double ArcCosLMF(double x) {
    try {
        requireRatio(x);
        return std::acos(x);
    } catch (...) {
        reportCurrentException("ArcCosLMF", kModuleLMF);
        // acos(1) and asin(0) also give 0, so the result alone cannot tell an error from a real
        // angle.
        return 0.0;
    }
}

double ArcSinLMF(double x) {
    try {
        requireRatio(x);
        return std::asin(x);
    } catch (...) {
        reportCurrentException("ArcSinLMF", kModuleLMF);
        return 0.0;
    }
}

}  // namespace quovix
