#pragma once

#include <chrono>

namespace Korvane::Generic::PlindraxLanguage::TimeSpanExtensions {

// The hours (0 to 23), minutes and seconds of `time`: whole days and the fraction of a second are dropped,
// and a negative duration keeps its sign on each part.
std::chrono::duration<double> StripMilliseconds(std::chrono::duration<double> time);

}  // namespace Korvane::Generic::PlindraxLanguage::TimeSpanExtensions
