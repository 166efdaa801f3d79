#pragma once

#include <string>

namespace Korvane {

// A new random UUID (version 4, variant 1) in its 36-character text form: lower-case hexadecimal digits in
// groups of 8, 4, 4, 4 and 12 joined by hyphens. Its 122 random bits come from the operating system's
// cryptographic source, so the text can serve where it must not be guessed. Thread-safe.
std::string NewUuid();

}  // namespace Korvane
