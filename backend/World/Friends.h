#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Platform/Maybe.h"
#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The friends family: each player's invite code (made at the first invitation and kept), and friendships, which
// always go both ways. Accepting a code makes its owner and the acting player friends: 404 for a code nobody has,
// 400 for the player's own code or a friend's.
class Friends final : public Family {
public:
    explicit Friends(World& world);
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    void MakeFriends(std::int64_t one, std::int64_t other);
    std::set<std::int64_t> FriendsOf(std::int64_t user) const;
    // The user's invite code, made now when the user has none.
    std::string InviteCodeOf(std::int64_t user);
    Maybe<std::int64_t> OwnerOf(const std::string& inviteCode) const;

private:
    Reply Invite(Call& call);
    Reply Accept(Call& call);
    Reply List(Call& call);

    World& world_;
    std::map<std::int64_t, std::string> codes_;
    std::map<std::string, std::int64_t> owners_;
    std::map<std::int64_t, std::set<std::int64_t>> friends_;
};

}  // namespace Korvane::Backend
