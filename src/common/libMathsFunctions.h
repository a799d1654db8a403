#pragma once
// Arc cosine and arc sine in radians.

namespace quovix {

// Defined for -1 <= x <= 1; outside that range the error is reported and the result is 0.
double ArcCosLMF(double x);
double ArcSinLMF(double x);

}  // namespace quovix
