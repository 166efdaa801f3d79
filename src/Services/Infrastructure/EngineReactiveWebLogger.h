#pragma once

#include <string>
#include <string_view>

#include "Foundation/Web/Interfaces.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The logger of the game's web clients: each message goes as one line to the in-app log and then to the
// console. A message holding a JPEG (JFIF) image is written as "Image fetched" alone. In any other, every secret
// is shortened wherever its exact text stands: the bearer token, the "qz_session" cookie, the text values of
// "jwt_token", "refresh_token", "jwtToken", "access_token", "session" and of the installation id are cut to
// their first ten characters and "... "; the values of "password" and "new_password" become "... ". The masking
// rule of the web client (Masking.h) is applied too, so whatever it finds besides is masked as well (an empty
// secret value then shows as "... ").
class EngineReactiveWebLogger final : public Web::Client::Loggers::ILogger {
public:
    static constexpr std::string_view ImageNote = "Image fetched";

    // The tag is not written.
    void Write(const std::string& tag, const std::string& message) override;

    // The text that Write writes for the message.
    static std::string Shorten(const std::string& message);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
