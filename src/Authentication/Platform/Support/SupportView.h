#pragma once

#include <string_view>

// Opens the help-desk forms in the web modal, with the device's information of the moment of the call.
namespace Korvane::Platform::Support::View::SupportView {

// The support board.
void Open(std::string_view boardBaseURL, std::string_view application, std::string_view appVersion,
          std::string_view userId, std::string_view username, std::string_view email);
void OpenContactForm(std::string_view boardBaseURL, std::string_view application, std::string_view appVersion,
                     std::string_view userId, std::string_view username, std::string_view email);
// The help centre's request form.
void OpenZendeskSupport(std::string_view boardBaseURL, std::string_view application, std::string_view appVersion,
                        std::string_view userId, std::string_view username, std::string_view email);

}  // namespace Korvane::Platform::Support::View::SupportView
