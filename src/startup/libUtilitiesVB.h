#pragma once
// The general utilities: message-box questions, the numeric tests that vet
// every number the user types, rounding by magnitude, random ranges, the
// system's random seed, the success sound, the processor count, the usable
// screen size and the file-editing advice. The error logger and the exit
// routine of this module join it later.
//
// Every routine traps its own errors, reports them and returns its default
// (0, the empty text, false).

#include <cstdint>
#include <string>

namespace quovix {

// --- message boxes: the answers are vbYes 6, vbNo 7, vbCancel 2

int MBYesNoCancelLUVB(const std::string& prompt, const std::string& title);
int MBYesNoLUVB(const std::string& prompt);  // titled kProgramTitle

// --- numbers

// The numeric test. It also admits a few texts that have no value, such as
// "-", "+", ".", "1E" and "1+2+3": a caller that converts an accepted text
// must expect the conversion to fail.
bool NumericVetLUVB(const std::string& text);

// Trims blanks off the caller's text, then: it passes the numeric test, has a
// value, and low <= value <= high.
bool NumericLimitsVetLUVB(std::string& text, double low, double high);

// "st", "nd", "rd" or "th" for the number.
std::string NumericEndingLUVB(std::int32_t number);

// The value rounded to 5, 4, 3, 2, 1 or 0 decimal places by its magnitude;
// halves go to the even neighbour.
double RoundingLUVB(double value);

// --- random numbers

// A whole number from low to high inclusive from the general generator
// (GeneralRandom.h); high below low follows the same formula.
std::int32_t RandomRange32BitWordLUVB(std::int32_t low, std::int32_t high);

// A number from low to high inclusive in steps of (high - low) / 1,000,000,000,
// drawn from the engine's generator.
double RandomRangeDoubleLUD(double low, double high);

// 32 bits of the system's random source, 0 when none can be had (that failure
// is logged as a trivial error). The value is never written anywhere.
std::int32_t ReadCryptographyKeyLUVB();

// --- system services

// Starts playing the sound resource with that number and returns at once:
// 1 when it started, 0 when not (a machine without sound output is no error).
std::int32_t PlayResSoundLUVB(std::int32_t resourceNumber);

std::int32_t NumberOfProcessorCores();

// The bottom and right edges of the screen's work area, in twips (15 to a
// pixel); the whole screen's when the work area cannot be had.
std::int32_t ScreenHeightUseableLUVB();
std::int32_t ScreenWidthUseableLUVB();

// True when the program runs as its built executable (the product); tests
// may say otherwise.
bool RunningAsExeLUVB();
void setRunningAsExe(bool runningAsExe);

std::string FileEditingAdvice();

void ClearDebugWindowLUVB();

}  // namespace quovix
