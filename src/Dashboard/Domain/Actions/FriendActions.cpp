/*
 * Builds the streams behind the friend list, invitations and the friend-match check. Requests are
 * chained with SelectMany, so a later step starts once the earlier one has given a value, and
 * errors are handled on each inner request rather than on the trigger stream. The list and invite
 * streams are shared among subscribers, whereas accepting a code is not. The friend-match check
 * alone keeps state: the most recent list it was given.
 */
#include "Dashboard/Domain/Actions/FriendActions.h"

#include <algorithm>

#include "Services/FriendErrors.h"

namespace Korvane::Tallorin::Dashboard::Domain::Actions {

using Generic::ErrorReporter::ReportError;
using Tallorin::Services::Dtos::Bytes;
using Tallorin::Services::Dtos::User;

FetchFriendsAction::FetchFriendsAction(const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
                                       std::shared_ptr<Tallorin::Services::UserService> userService,
                                       std::shared_ptr<Tallorin::Services::FriendsService> friendsService,
                                       std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
                                       std::shared_ptr<Tallorin::Services::SocialService> socialService) {
    // Favourites are requested once the platform list is in, and the result needs both. Platform
    // friends A, B and favourites B, C give A, B, B, C.
    const auto bothLists = [=](std::int64_t user) {
        return ReportError(friendsService->List(user), ignorableErrorBus).SelectMany([=](const Friends& platform) {
            return ReportError(userService->GetFavorites(user), ignorableErrorBus)
                .Select([platform](const Friends& favorites) {
                    Friends all = platform;
                    all.insert(all.end(), favorites.begin(), favorites.end());
                    return all;
                });
        });
    };
    const auto withPictures = [=](const Friends& friends) {
        std::vector<Rx::Observable<User>> pictured;
        pictured.reserve(friends.size());
        // One download per entry, so a friend in both lists is fetched twice. The friend itself is
        // passed as the fallback, which keeps an entry in the list when its picture fails.
        for (const auto& friendUser : friends) {
            pictured.push_back(WithPicture(socialService->FetchFacebookAvatar(friendUser.FacebookId), ignorableErrorBus,
                                           friendUser, [](const User& user, const Bytes& bytes) {
                                               User pictured = user;
                                               pictured.FacebookAvatar = bytes;
                                               return pictured;
                                           }));
        }
        // Merge runs the downloads side by side and ToVector waits for the last of them, so one
        // slow picture holds back the whole list. If B's picture arrives before A's, the list
        // reads B, A.
        return Rx::Observable<User>::Merge(std::move(pictured)).ToVector();
    };
    friendsFetched_ =
        trigger
            .SelectMany([=](Rx::Unit) {
                return ForUser<Friends>(credentialsService, ignorableErrorBus, bothLists).SelectMany(withPictures);
            })
            .Share();
}

InviteFriendAction::InviteFriendAction(
    const Rx::Observable<Rx::Unit>& trigger, ErrorBus ignorableErrorBus,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
    std::shared_ptr<Tallorin::Services::Friends::FriendLinkService> friendLinkService,
    std::shared_ptr<Tallorin::Services::FriendsService> friendsService) {
    // The link service needs the code from the backend, so the two calls run in sequence. Share
    // keeps a second subscriber from asking for another invitation per trigger.
    friendInvited_ =
        trigger
            .SelectMany([=](Rx::Unit) {
                return ForUser<std::string>(
                           credentialsService, ignorableErrorBus,
                           [friendsService](std::int64_t user) { return friendsService->Invite(user); })
                    .SelectMany([=](const std::string& code) {
                        return ReportError(friendLinkService->GetFriendInviteLink(code), ignorableErrorBus);
                    });
            })
            .Share();
}

AddFriendByRequestAction::AddFriendByRequestAction(
    const Rx::Observable<std::string>& inviteCodes, ErrorBus errorBus,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
    std::shared_ptr<Tallorin::Services::FriendsService> friendsService) {
    // Not shared: with two subscribers, each code would be sent to Accept twice.
    onFriendAdded_ = inviteCodes.SelectMany([=](const std::string& code) {
        // Defer puts off reading the user id and calling Accept until the request is subscribed
        // to. The last argument wraps the cause, so the error bus gets a friend-specific error
        // with the original still inside.
        return ReportError(
            Rx::Observable<Rx::Unit>::Defer([=] { return friendsService->Accept(credentialsService->UserId(), code); }),
            errorBus, [](const std::exception_ptr& cause) {
                return std::make_exception_ptr(Tallorin::Services::CouldNotAddFriend(cause));
            });
    });
}

CheckMatchWithFriend::CheckMatchWithFriend(const Rx::Observable<std::int64_t>& opponents,
                                           const Rx::Observable<Friends>& friendLists) {
    // Listening starts at construction, so lists that arrive before anyone subscribes to the
    // result still count. The lambda holds the shared list rather than this object, and each new
    // list replaces the old one whole.
    listening_ = friendLists.Subscribe([latest = latest_](const Friends& friends) { *latest = friends; });
    onMatchWithFriend_ = opponents
                             .Where([latest = latest_](std::int64_t opponent) {
                                 // Presence must be tested before Value() is read. With friends 7
                                 // and 9 in the latest list, opponent 9 gives one unit, even if
                                 // listed twice, while 4 and 0 give none.
                                 return opponent != 0 && latest->IsPresent() &&
                                        std::any_of(latest->Value().begin(), latest->Value().end(),
                                                    [opponent](const User& user) { return user.Id == opponent; });
                             })
                             .AsUnit()
                             .Share();
}

CheckMatchWithFriend::~CheckMatchWithFriend() {
    // Ends the updates to the list; copies of the result stream still hold the last one through
    // their own pointer.
    listening_.Dispose();
}

}  // namespace Korvane::Tallorin::Dashboard::Domain::Actions
