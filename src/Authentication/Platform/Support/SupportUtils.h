#pragma once

#include <string>
#include <string_view>

// The URLs of the product's help-desk forms, carrying the application, the player and the device in their query.
// Every value is percent-encoded once (each byte of its UTF-8 form outside the unreserved characters), so that
// no value can add a parameter; the base URLs are the caller's settings and stand as given.
namespace Korvane::Platform::Support::Util::SupportUtils {

// The support board, "?application=..." through "&carrier=..." and a closing "&b_id=0".
std::string BuildSupportUrl(std::string_view boardBaseURL, std::string_view application, std::string_view gameVersion,
                            std::string_view userId, std::string_view userName, std::string_view userEmail,
                            std::string_view userLanguage, std::string_view userPlatform, std::string_view userDevice,
                            std::string_view userOsVersion, std::string_view userConnectionType,
                            std::string_view userCarrier);

// The contact form: the same query after the board's "/customer/portal/emails/new".
std::string BuildContactFormUrl(std::string_view boardBaseURL, std::string_view application,
                                std::string_view gameVersion, std::string_view userId, std::string_view userName,
                                std::string_view userEmail, std::string_view userLanguage,
                                std::string_view userPlatform, std::string_view userDevice,
                                std::string_view userOsVersion, std::string_view userConnectionType,
                                std::string_view userCarrier);

// The help centre's request form under "/hc/" and the language (one encoded path segment). It names neither the
// player's user name nor the connection and carrier.
std::string BuildZendeskSupportUrl(std::string_view boardBaseURL, std::string_view application,
                                   std::string_view gameVersion, std::string_view userId, std::string_view userName,
                                   std::string_view userEmail, std::string_view userLanguage,
                                   std::string_view userPlatform, std::string_view userDevice,
                                   std::string_view userOsVersion);

}  // namespace Korvane::Platform::Support::Util::SupportUtils
