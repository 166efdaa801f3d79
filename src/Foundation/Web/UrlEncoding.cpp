/*
 * Percent-encodes text byte by byte and fills placeholders in templates. The two encoders share
 * AppendEscaped and differ only for values made wholly of dots. SafeReplace inserts its
 * replacement unencoded, so a value meant for a URL has to be encoded beforehand.
 */
#include "Foundation/Web/UrlEncoding.h"

namespace Korvane::Web::Utilities {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void AppendEscaped(std::string& out, unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    // The unsigned byte keeps both indexes within 0 to 15: "/" is 0x2F and becomes "%2F".
    out += hex[c >> 4];
    out += hex[c & 0x0F];
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string EncodePathSegment(std::string_view text) {
    // Dots are unreserved, so PercentEncode would leave ".." alone; here it becomes "%2E%2E",
    // while "a.." keeps its dots.
    if (!text.empty() && text.find_first_not_of('.') == std::string_view::npos) {
        std::string out;
        for (char c : text) AppendEscaped(out, static_cast<unsigned char>(c));
        return out;
    }
    return PercentEncode(text);
}

namespace StringExtensions {

std::string SafeReplace(std::string_view input, std::string_view find, std::string_view replace, bool matchWholeWord) {
    // Without the colon an empty token would match at pos forever.
    if (find.empty()) return std::string(input);
    std::string token;
    token.reserve(find.size() + 1);
    if (matchWholeWord) token.push_back(':');
    token.append(find);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = input.find(token, pos);
        if (hit == std::string_view::npos) break;
        std::size_t after = hit + token.size();
        // With find "id", ":id/x" matches, but ":idx" is copied through unchanged.
        bool whole = !matchWholeWord || after == input.size() || !IsWordChar(input[after]);
        out.append(input.substr(pos, hit - pos));
        if (whole) {
            out.append(replace);
        } else {
            out.append(token);
        }
        // Resumes behind the hit in input, so inserted text is never searched again.
        pos = after;
    }
    out.append(input.substr(pos));
    return out;
}

}  // namespace StringExtensions

}  // namespace Korvane::Web::Utilities
