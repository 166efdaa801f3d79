/*
 * Opens the support form for a player on one of two sites fixed at construction. Contact and
 * Request differ only in the site they hand to Open, which adds the application's and the player's
 * details.
 */
#include "Shell/Registry/EngineSupportService.h"

#include "Authentication/Platform/Support/SupportView.h"

namespace Korvane::Tallorin::Shell::Registry {

EngineSupportService::EngineSupportService(std::string helpDeskUrl, std::string helpCentreUrl,
                                           std::string applicationVersion)
    : helpDeskUrl_(std::move(helpDeskUrl)),
      helpCentreUrl_(std::move(helpCentreUrl)),
      applicationVersion_(std::move(applicationVersion)) {}

void EngineSupportService::Contact(const Services::Dtos::User& user) {
    Open(helpDeskUrl_, user);
}

void EngineSupportService::Request(const Services::Dtos::User& user) {
    Open(helpCentreUrl_, user);
}

void EngineSupportService::Open(const std::string& site, const Services::Dtos::User& user) const {
    // The arguments are passed by position and several are plain texts, so a swapped pair would
    // still compile.
    Platform::Support::View::SupportView::OpenZendeskSupport(site, ApplicationName, applicationVersion_,
                                                             std::to_string(user.Id), user.Username, user.Email);
}

}  // namespace Korvane::Tallorin::Shell::Registry
