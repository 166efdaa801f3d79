/*
 * Keeps invite codes and friendships in memory and answers the calls that invite, accept and list.
 * Invite hands out the player's code, Accept turns a code back into its owner and links the two
 * players, and List reads the links. codes_ and owners_ hold the same pairs in both directions, so
 * a change to one needs the matching change to the other. The commands that touch these maps lock
 * the world's mutex themselves.
 */
#include "backend/World/Friends.h"

#include "Platform/Text/Ascii.h"
#include "backend/World/Accounts.h"
#include "backend/World/Secrets.h"

namespace Korvane::Backend {

Friends::Friends(World& world) : world_(world) {}

void Friends::Register(World& world, Routes& routes) {
    auto& friends = world.Get<Friends>();
    const auto bind = MemberHandlers(friends);
    const std::string user = std::string(Prefix::Platform) + "/users/{user}/friends";
    routes.Add("POST", user + "/invite", Access::Self, bind(&Friends::Invite));
    routes.Add("POST", user + "/accept/{code}", Access::Self, bind(&Friends::Accept));
    routes.Add("GET", user, Access::Self, bind(&Friends::List));
}

void Friends::MakeFriends(std::int64_t one, std::int64_t other) {
    std::lock_guard lock(world_.Mutex());
    // Both directions are written under one lock, so no reader sees a one-sided friendship; the
    // sets make a repeated call harmless.
    friends_[one].insert(other);
    friends_[other].insert(one);
}

std::set<std::int64_t> Friends::FriendsOf(std::int64_t user) const {
    std::lock_guard lock(world_.Mutex());
    const auto found = friends_.find(user);
    return found == friends_.end() ? std::set<std::int64_t>() : found->second;
}

std::string Friends::InviteCodeOf(std::int64_t user) {
    std::lock_guard lock(world_.Mutex());
    auto& code = codes_[user];
    // A new user starts with an empty code and draws until no other user owns the result. A user
    // who has a code leaves the loop at once and keeps it.
    while (code.empty() || (owners_.count(code) && owners_[code] != user)) {
        code = Text::ToUpperAscii(Secrets::RandomHex(4));
    }
    owners_[code] = user;
    return code;
}

Maybe<std::int64_t> Friends::OwnerOf(const std::string& inviteCode) const {
    std::lock_guard lock(world_.Mutex());
    const auto found = owners_.find(inviteCode);
    if (found == owners_.end()) return {};
    return found->second;
}

Reply Friends::Invite(Call& call) {
    return JsonReply(200, {{"code", InviteCodeOf(call.ActingUser())}});
}

Reply Friends::Accept(Call& call) {
    const std::int64_t user = call.ActingUser();
    const auto owner = OwnerOf(call.Arguments.at("code"));
    // A code whose owner no longer has an account counts as unknown.
    if (!owner || !world_.Accounts().UserById(*owner)) throw Refusal(404, "No player has this invite code");
    if (*owner == user) throw Refusal(400, "The invite code is the player's own");
    if (FriendsOf(user).count(*owner)) throw Refusal(400, "The players are friends already");
    MakeFriends(user, *owner);
    return JsonReply(200, nlohmann::json::object());
}

Reply Friends::List(Call& call) {
    nlohmann::json ids = nlohmann::json::array();
    for (std::int64_t id : FriendsOf(call.ActingUser())) ids.push_back(std::to_string(id));
    return JsonReply(200, {{"friends", ids}});
}

}  // namespace Korvane::Backend
