#include "Foundation/Web/Masking.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Foundation/Web/IHttpWebRequest.h"
#include "Foundation/Web/UrlEncoding.h"
#include "Platform/Text/Ascii.h"
#include "Platform/Text/Case.h"

namespace Korvane::Web::Client::Masking {

namespace {

constexpr std::size_t kShown = 10;
constexpr std::string_view kMark = "... ";

constexpr std::array<std::string_view, 8> kCutWords = {"token",  "session",        "secret",  "jwt",
                                                       "apikey", "installationid", "receipt", "signature"};

// What counts as one character when a value is cut: a UTF-8 character, and in escaped texts one escape
// sequence, so that a cut never splits "\u00e9" or "%C3".
enum class Escapes { None, Json, Percent };

// The byte length of the character at i. (A small walker of its own: the log must cut any bytes, valid
// UTF-8 or not, without throwing.)
std::size_t CharLength(std::string_view text, std::size_t i, Escapes escapes) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t left = text.size() - i;
    if (escapes == Escapes::Json && c == '\\')
        return std::min<std::size_t>(i + 1 < text.size() && text[i + 1] == 'u' ? 6 : 2, left);
    if (escapes == Escapes::Percent && c == '%') return std::min<std::size_t>(3, left);
    const std::size_t wanted = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < wanted && length < left && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

std::string CutText(std::string_view secret, Escapes escapes) {
    std::size_t end = 0;
    for (std::size_t shown = 0; shown < kShown && end < secret.size(); ++shown) end += CharLength(secret, end, escapes);
    if (end >= secret.size()) return std::string(kMark);
    std::string out(secret.substr(0, end));
    out += kMark;
    return out;
}

std::string MaskText(std::string_view value, Level level, Escapes escapes) {
    switch (level) {
        case Level::None:
            return std::string(value);
        case Level::Cut:
            return CutText(value, escapes);
        case Level::Hide:
            break;
    }
    return std::string(kMark);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Enough decoding to read a name that was escaped: ASCII escapes are decoded, anything else is kept.
std::string DecodeName(std::string_view name, Escapes escapes) {
    const char lead = escapes == Escapes::Json ? '\\' : '%';
    if (escapes == Escapes::None || name.find(lead) == std::string_view::npos) return std::string(name);
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != lead || i + 1 >= name.size()) {
            out += name[i];
            continue;
        }
        std::size_t hexAt = escapes == Escapes::Json ? i + 2 : i + 1;
        std::size_t digits = escapes == Escapes::Json ? 4 : 2;
        if (escapes == Escapes::Json && name[i + 1] != 'u') {
            out += name[++i];
            continue;
        }
        int value = 0;
        bool valid = hexAt + digits <= name.size();
        for (std::size_t k = 0; valid && k < digits; ++k) {
            int digit = HexValue(name[hexAt + k]);
            valid = digit >= 0;
            value = value * 16 + digit;
        }
        if (!valid || value >= 0x80) {
            out += name[i];
            continue;
        }
        out += static_cast<char>(value);
        i = hexAt + digits - 1;
    }
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ---- name=value forms (query strings, form bodies, plain text) ---------------------------------------------

bool IsPairNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == '%' || c == '[' || c == ']';
}

// A value also ends where a quote or an escape of the text around it begins.
bool EndsPairValue(char c) {
    return c == '&' || c == ';' || c == ',' || c == '#' || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' ||
           IsBlank(c);
}

std::string MaskPairs(std::string_view text, bool inUrl) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
        std::size_t begin = at;
        while (begin > 0 && IsPairNameChar(text[begin - 1])) --begin;
        if (begin == at) continue;
        Level level = LevelOf(DecodeName(text.substr(begin, at - begin), Escapes::Percent));
        if (level == Level::None) continue;
        std::size_t end = at + 1;
        while (end < text.size() && !EndsPairValue(text[end])) ++end;
        if (end == at + 1) continue;
        out.append(text.substr(copied, at + 1 - copied));
        std::string masked = MaskText(text.substr(at + 1, end - at - 1), level, Escapes::Percent);
        if (inUrl) masked.replace(masked.size() - 1, 1, "%20");
        out += masked;
        copied = end;
        at = end - 1;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

// ---- "name": value forms, in JSON or in text that only looks like it ----------------------------------------

// Walks the text as JSON, but never gives up: a document cut short is masked up to where it stops, and in
// plain text every "name": value form is found. Only the values it masks are rewritten.
class JsonForms {
public:
    explicit JsonForms(std::string_view text) : text_(text) {}

    std::string Run() {
        const std::size_t n = text_.size();
        std::size_t i = 0;
        while (i < n) {
            const char c = text_[i];
            if (c == '"') {
                i = String(i);
            } else if (c == '{' || c == '[') {
                frames_.push_back(TakeValueLevel());
                ++i;
            } else if (c == '}' || c == ']') {
                if (!frames_.empty()) frames_.pop_back();
                named_ = false;
                ++i;
            } else if (c == ',') {
                named_ = false;
                ++i;
            } else if (c == ':' || IsBlank(c)) {
                ++i;
            } else if (named_ || Inherited() != Level::None) {
                i = Bare(i);
            } else {
                ++i;
            }
        }
        if (copied_ == 0) return std::string(text_);
        out_.append(text_.substr(copied_));
        return out_;
    }

private:
    Level Inherited() const { return frames_.empty() ? Level::None : frames_.back(); }

    // The level of the value that starts here: its member's, raised by any secret member it sits in.
    Level TakeValueLevel() {
        Level level = Inherited();
        if (named_) level = std::max(level, memberLevel_);
        named_ = false;
        return level;
    }

    void Replace(std::size_t begin, std::size_t end, const std::string& with) {
        out_.append(text_.substr(copied_, begin - copied_));
        out_ += with;
        copied_ = end;
    }

    std::size_t String(std::size_t quote) {
        const std::size_t n = text_.size();
        std::size_t end = quote + 1;
        bool closed = false;
        while (end < n) {
            if (text_[end] == '\\') {
                end += 2;
            } else if (text_[end] == '"') {
                closed = true;
                break;
            } else {
                ++end;
            }
        }
        end = std::min(end, n);
        std::string_view content = text_.substr(quote + 1, end - quote - 1);
        const std::size_t after = closed ? end + 1 : n;
        std::size_t next = after;
        while (next < n && IsBlank(text_[next])) ++next;
        if (closed && next < n && text_[next] == ':') {
            memberLevel_ = LevelOf(DecodeName(content, Escapes::Json));
            named_ = true;
            return after;
        }
        Level level = TakeValueLevel();
        if (level != Level::None) Replace(quote + 1, end, MaskText(content, level, Escapes::Json));
        return after;
    }

    // An unquoted value: a number in JSON, a bare word in text that only looks like JSON.
    std::size_t Bare(std::size_t begin) {
        const std::size_t n = text_.size();
        std::size_t end = begin;
        while (end < n && !IsBlank(text_[end]) && text_[end] != ',' && text_[end] != '}' && text_[end] != ']' &&
               text_[end] != '"' && text_[end] != '{' && text_[end] != '[' && text_[end] != ':') {
            ++end;
        }
        std::string_view word = text_.substr(begin, end - begin);
        Level level = TakeValueLevel();
        // true, false and null carry no secret; a masked number is shown as a masked text.
        if (level != Level::None && word != "true" && word != "false" && word != "null") {
            Replace(begin, end, "\"" + MaskText(word, level, Escapes::None) + "\"");
        }
        return std::max(end, begin + 1);
    }

    std::string_view text_;
    std::string out_;
    std::size_t copied_ = 0;
    std::vector<Level> frames_;  // the level every value inside each open object or array gets at least
    bool named_ = false;         // a member name was read and its value has not come yet
    Level memberLevel_ = Level::None;
};

// Replaces every occurrence of `find` in text[from, to) by `with`.
std::string ReplaceWithin(const std::string& text, std::size_t from, std::size_t to, const std::string& find,
                          const std::string& with) {
    std::string out = text.substr(0, from);
    std::size_t at = from;
    for (std::size_t hit = text.find(find, at); hit != std::string::npos && hit + find.size() <= to;
         hit = text.find(find, at)) {
        out.append(text, at, hit - at);
        out += with;
        at = hit + find.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace

Level LevelOf(std::string_view name) {
    std::string folded = Text::ToLowerAscii(name);
    std::erase_if(folded, [](char c) { return c == '-' || c == '_' || c == '.' || IsBlank(c); });
    if (folded.find("password") != std::string::npos) return Level::Hide;
    for (std::string_view word : kCutWords) {
        if (folded.find(word) != std::string::npos) return Level::Cut;
    }
    return Level::None;
}

std::string Mask(std::string_view value, Level level) {
    return MaskText(value, level, Escapes::None);
}

std::string Cut(std::string_view secret) {
    return CutText(secret, Escapes::None);
}

std::string Header(std::string_view name, std::string_view value) {
    const std::string lower = Text::ToLowerAscii(name);
    for (std::string_view credential : {"authorization", "proxy-authorization", "cookie", "set-cookie"}) {
        if (lower == credential) return Cut(value);
    }
    return Mask(value, LevelOf(name));
}

std::string Url(std::string_view url) {
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    const std::size_t fragment = std::min(url.find('#', query), url.size());
    std::string out(url.substr(0, query + 1));
    out += MaskPairs(url.substr(query + 1, fragment - query - 1), true);
    out.append(url.substr(fragment));
    return out;
}

std::string Url(const IHttpWebRequest& request) {
    std::string url = request.GetAbsUrl();
    // Path parameters stand in the path, after the scheme and the host.
    const std::size_t scheme = url.find("://");
    const std::size_t pathStart = scheme == std::string::npos ? 0 : std::min(url.find('/', scheme + 3), url.size());
    for (const auto& [name, value] : *request.GetPathParams()) {
        Level level = LevelOf(name);
        if (level == Level::None || value.empty()) continue;
        const std::size_t pathEnd = std::min(url.find_first_of("?#", pathStart), url.size());
        url = ReplaceWithin(url, pathStart, pathEnd, Utilities::EncodePathSegment(value),
                            Utilities::EncodePathSegment(Mask(value, level)));
    }
    return Url(std::string_view(url));
}

std::string Body(std::string_view text) {
    if (text.empty()) return {};
    // Outside JSON texts a valid document holds no "=", so the name=value forms only change texts such as
    // a signed URL, wherever the body came from.
    return MaskPairs(JsonForms(text).Run(), false);
}

}  // namespace Korvane::Web::Client::Masking
