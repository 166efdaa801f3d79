#include "Services/Infrastructure/EngineReactiveWebLogger.h"

#include <algorithm>
#include <vector>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Web/Masking.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

namespace Masking = Web::Client::Masking;

// The start of a JFIF file: as its bytes stand, and as they read when taken as UTF-8 text (four replacement
// characters for the bytes that are no UTF-8).
constexpr char kRawJfifBytes[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00";
constexpr char kDecodedJfifBytes[] = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\x00\x10JFIF\x00";
constexpr std::string_view kRawJfif(kRawJfifBytes, sizeof kRawJfifBytes - 1);
constexpr std::string_view kDecodedJfif(kDecodedJfifBytes, sizeof kDecodedJfifBytes - 1);

constexpr std::string_view kTokenMembers[] = {"jwt_token", "refresh_token",  "jwtToken",      "access_token",
                                              "session",   "installationId", "InstallationId"};
constexpr std::string_view kPasswordMembers[] = {"password", "new_password"};

struct Secret {
    std::string value;
    bool password = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text values of the JSON member, wherever "name": "value" stands in the message.
void MemberValues(std::string_view message, std::string_view name, bool password, std::vector<Secret>& found) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    for (std::size_t at = message.find(quoted); at != std::string_view::npos; at = message.find(quoted, at + 1)) {
        std::size_t i = at + quoted.size();
        while (i < message.size() && IsBlank(message[i])) ++i;
        if (i >= message.size() || message[i] != ':') continue;
        ++i;
        while (i < message.size() && IsBlank(message[i])) ++i;
        if (i >= message.size() || message[i] != '"') continue;
        std::size_t end = ++i;
        while (end < message.size() && message[end] != '"') end += message[end] == '\\' ? 2 : 1;
        if (end > message.size()) end = message.size();
        found.push_back({std::string(message.substr(i, end - i)), password});
    }
}

// The word after each occurrence of the prefix, up to a blank, a quote or one of the stops.
void ValuesAfter(std::string_view message, std::string_view prefix, std::string_view stops,
                 std::vector<Secret>& found) {
    for (std::size_t at = message.find(prefix); at != std::string_view::npos; at = message.find(prefix, at + 1)) {
        const std::size_t start = at + prefix.size();
        std::size_t end = start;
        while (end < message.size() && !IsBlank(message[end]) && message[end] != '"' &&
               stops.find(message[end]) == std::string_view::npos) {
            ++end;
        }
        found.push_back({std::string(message.substr(start, end - start)), false});
    }
}

void ReplaceAll(std::string& text, const std::string& secret, const std::string& shown) {
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + shown.size())) {
        text.replace(at, secret.size(), shown);
    }
}

}  // namespace

std::string EngineReactiveWebLogger::Shorten(const std::string& message) {
    if (message.find(kRawJfif) != std::string::npos || message.find(kDecodedJfif) != std::string::npos) {
        return std::string(ImageNote);
    }
    std::vector<Secret> secrets;
    ValuesAfter(message, "Bearer ", ";,", secrets);
    ValuesAfter(message, "qz_session=", ";,&", secrets);
    for (auto name : kTokenMembers) MemberValues(message, name, false, secrets);
    for (auto name : kPasswordMembers) MemberValues(message, name, true, secrets);
    // The longest first, so that a secret inside another is not cut out of it before the other is found.
    std::sort(secrets.begin(), secrets.end(),
              [](const Secret& a, const Secret& b) { return a.value.size() > b.value.size(); });

    std::string text = Masking::Body(message);
    for (const auto& secret : secrets) {
        // Empty values stay, and so does a value the web client's entry already shortened.
        const auto& value = secret.value;
        if (value.empty() || (value.size() >= 3 && value.compare(value.size() - 3, 3, "...") == 0) ||
            value.find("... ") != std::string::npos) {
            continue;
        }
        ReplaceAll(text, secret.value, secret.password ? std::string("... ") : Masking::Cut(secret.value));
    }
    return text;
}

void EngineReactiveWebLogger::Write(const std::string&, const std::string& message) {
    const std::string line = Shorten(message);
    Generic::Logger::LogTool::AddLine(line);
    Generic::Logger::Console::Log(line);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
