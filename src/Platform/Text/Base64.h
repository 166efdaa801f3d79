#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Error.h"

// Base64 of the standard alphabet with "=" padding, as image answers and store receipts carry bytes in JSON texts.
namespace Korvane::Text {

// A text that is not Base64.
class Base64FormatError final : public Korvane::Error {
public:
    explicit Base64FormatError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "FormatException"; }
};

std::string EncodeBase64(const std::uint8_t* bytes, std::size_t count);
inline std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    return EncodeBase64(bytes.data(), bytes.size());
}

// The bytes of the text. Blanks, tabs and line breaks are skipped; what remains must be groups of four characters
// of the alphabet, the last one ending in at most two "=". Base64FormatError otherwise.
std::vector<std::uint8_t> DecodeBase64(std::string_view text);

}  // namespace Korvane::Text
