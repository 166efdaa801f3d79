#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Domain/Actions/Reporting.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"
#include "Services/Dtos/User.h"
#include "Services/Friends/FriendLinkService.h"
#include "Services/FriendsService.h"
#include "Services/SocialService.h"
#include "Services/UserService.h"

// The dashboard's friend actions: the friend list, invitations out and in, and whether a new game is against a
// friend.
namespace Korvane::Tallorin::Dashboard::Domain::Actions {

using Friends = std::vector<Tallorin::Services::Dtos::User>;

// The platform friends followed by the favourites, duplicates kept, each with its picture (as it was when that
// download fails), in the order the pictures arrived. Failures are only logged. Shared.
class FetchFriendsAction {
public:
    FetchFriendsAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                       std::shared_ptr<Tallorin::Services::UserService> userService,
                       std::shared_ptr<Tallorin::Services::FriendsService> friendsService,
                       std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                       std::shared_ptr<Tallorin::Services::SocialService> socialService);
    const Rx::Observable<Friends>& FriendsFetched() const { return friendsFetched_; }

private:
    Rx::Observable<Friends> friendsFetched_;
};

// The player's invite code turned into a link to share. Failures are only logged. Shared.
class InviteFriendAction {
public:
    InviteFriendAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                       std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                       std::shared_ptr<Tallorin::Services::Friends::FriendLinkService> friendLinkService,
                       std::shared_ptr<Tallorin::Services::FriendsService> friendsService);
    const Rx::Observable<std::string>& FriendInvited() const { return friendInvited_; }

private:
    Rx::Observable<std::string> friendInvited_;
};

// Accepts each received invite code; a refusal is shown as CouldNotAddFriend around its cause. Runs per
// subscriber.
class AddFriendByRequestAction {
public:
    AddFriendByRequestAction(const Rx::Observable<std::string>& inviteCodes, ErrorBus errorBus,
                             std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                             std::shared_ptr<Tallorin::Services::FriendsService> friendsService);
    const Rx::Observable<Rx::Unit>& OnFriendAdded() const { return onFriendAdded_; }

private:
    Rx::Observable<Rx::Unit> onFriendAdded_;
};

// One unit for every chosen opponent who is in the latest friend list; ids chosen before any list arrived, and
// a random opponent's 0, give nothing. Shared.
class CheckMatchWithFriend {
public:
    CheckMatchWithFriend(const Rx::Observable<std::int64_t>& opponents, const Rx::Observable<Friends>& friendLists);
    ~CheckMatchWithFriend();
    CheckMatchWithFriend(const CheckMatchWithFriend&) = delete;
    CheckMatchWithFriend& operator=(const CheckMatchWithFriend&) = delete;

    const Rx::Observable<Rx::Unit>& OnMatchWithFriend() const { return onMatchWithFriend_; }

private:
    std::shared_ptr<Maybe<Friends>> latest_ = std::make_shared<Maybe<Friends>>();
    Rx::Disposable listening_;
    Rx::Observable<Rx::Unit> onMatchWithFriend_;
};

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
