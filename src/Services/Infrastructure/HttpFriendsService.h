#pragma once

#include <memory>

#include "Services/FriendsService.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Platform.h"
#include "Services/UserService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// Invite codes and friends through the authenticated client, on the platform API. The friends answer lists ids;
// each is looked up with the user service, all at once.
class HttpFriendsService final : public FriendsService {
public:
    HttpFriendsService(std::shared_ptr<AuthenticatedWebClient> webClient, std::shared_ptr<UserService> userService,
                       Platform platform);

    // The empty list of users.
    static const std::vector<Services::Dtos::User>& NoFriends();

    Rx::Observable<std::string> Invite(std::int64_t userId) override;
    Rx::Observable<Rx::Unit> Accept(std::int64_t userId, const std::string& inviteCode) override;
    Rx::Observable<std::vector<Services::Dtos::User>> List(std::int64_t userId) override;

    // The ids of a friends answer's "friends" (texts, or numbers read as their decimal text) that parse as 64-bit
    // integers, in order.
    static std::vector<std::int64_t> FriendIds(const std::string& body);

private:
    std::shared_ptr<AuthenticatedWebClient> webClient_;
    std::shared_ptr<UserService> userService_;
    Platform platform_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
