/*
 * Turns invite, accept and list requests into authenticated platform calls and reads their JSON
 * answers. Listing takes two stages: the friends answer is reduced to 64-bit ids, then each id is
 * looked up through the user service and the users are gathered into one vector. An id that cannot
 * be read is dropped, while an invite answer without a code fails the invitation.
 */
#include "Services/Infrastructure/HttpFriendsService.h"

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/JsonObject.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Services::Dtos::User;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;

// Both accepted forms go through one parser: the number 42 is dumped as "42" and read like the
// text "42". Other JSON kinds, 5.0 and null among them, give an empty result, as does text the
// parser refuses, so one bad entry costs its own place and not the list.
Maybe<std::int64_t> ParsedId(const Json::Node& entry) {
    std::string text;
    if (entry.is_string()) {
        text = entry.get<std::string>();
    } else if (entry.is_number_integer()) {
        text = entry.dump();
    } else {
        return {};
    }
    try {
        return AnswerReading::ParseInt64(text, "friend id");
    } catch (const AnswerFormatError&) {
        return {};
    }
}

}  // namespace

HttpFriendsService::HttpFriendsService(std::shared_ptr<AuthenticatedWebClient> webClient,
                                       std::shared_ptr<UserService> userService, Platform platform)
    : webClient_(std::move(webClient)), userService_(std::move(userService)), platform_(std::move(platform)) {}

const std::vector<User>& HttpFriendsService::NoFriends() {
    static const std::vector<User> none;
    return none;
}

Rx::Observable<std::string> HttpFriendsService::Invite(std::int64_t userId) {
    return webClient_->Post(platform_.InviteFriend(userId), "").Select([](const HttpWebResponse& response) {
        auto code = Json::JsonObject::FromJson(response.Body()).GetString("code");
        if (!code) throw Json::Errors::ObjectNotFoundException("code");
        return *code;
    });
}

// A 400 completes without a value, whereas success delivers one unit, so a caller must not wait
// for a value to know that the acceptance is over.
Rx::Observable<Rx::Unit> HttpFriendsService::Accept(std::int64_t userId, const std::string& inviteCode) {
    // A code the backend refuses (a friend already, the player's own code) ends the acceptance quietly.
    return Extensions::CatchHttpError(webClient_->Post(platform_.AcceptFriend(userId, inviteCode), "").AsUnit(), 400,
                                      [](const HttpWebResponseError&) { return Rx::Observable<Rx::Unit>::Empty(); });
}

std::vector<std::int64_t> HttpFriendsService::FriendIds(const std::string& body) {
    const auto answer = AnswerReading::ParseObject(body);  // kept: the member below is a reference into it
    const auto& friends = AnswerReading::RequiredMember(answer, "friends");
    std::vector<std::int64_t> ids;
    for (const auto& entry : AnswerReading::ReadArray<Json::Node>(friends, "friends",
                                                                  [](const Json::Node& node) { return node; })) {
        // The entries "12", true and 34 give 12 and 34; a repeated id is kept and looked up twice.
        if (auto id = ParsedId(entry)) ids.push_back(*id);
    }
    return ids;
}

Rx::Observable<std::vector<User>> HttpFriendsService::List(std::int64_t userId) {
    return webClient_->Get(platform_.ListFriends(userId))
        .SelectMany([users = userService_](const HttpWebResponse& response) {
            std::vector<Rx::Observable<User>> lookUps;
            for (std::int64_t id : FriendIds(response.Body())) lookUps.push_back(users->GetUser(id));
            if (lookUps.empty()) return Rx::Observable<std::vector<User>>::Return(NoFriends());
            // Merge delivers users as their look-ups finish, so the vector need not follow the
            // order of the ids, and one failed look-up fails the whole list.
            return Rx::Observable<User>::Merge(std::move(lookUps)).ToVector();
        });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
