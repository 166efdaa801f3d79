#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/World/Routes.h"
#include "backend/World/World.h"

namespace Korvane::Backend {

// The social family: the log-ins with a Facebook or an Apple identity, linking, unlinking and checking a Facebook
// account, and the Facebook avatars. It accepts the identities seeded in it (the ones the sign-in stand-ins hand
// out, plus any a test adds); any other identity is refused with 401. A first log-in with a known identity makes
// its account.
class Social final : public Family {
public:
    struct FacebookIdentity {
        std::string UserId;
        std::string AccessToken;
        std::string Name;
        std::string Email;
    };
    struct AppleIdentity {
        std::string UserId;
        std::string Email;
        std::string IdToken;
    };

    explicit Social(World& world);
    static void Register(World& world, Routes& routes);

    // ---- commands (thread-safe) --------------------------------------------------------------------------
    void AddFacebookIdentity(FacebookIdentity identity);
    void AddAppleIdentity(AppleIdentity identity);
    // The avatar bytes the backend hands out for a Facebook id at a size (a small JPEG).
    static std::vector<std::uint8_t> Avatar(const std::string& facebookId, int size);

private:
    const FacebookIdentity* Facebook(const std::string& id, const std::string& accessToken) const;
    // The Facebook identity of a body ("network" "facebook", "id", "access_token"); 401 when it is not seeded.
    const FacebookIdentity& FacebookOf(const Call& call) const;

    Reply LoginWithFacebook(Call& call);
    Reply LoginWithApple(Call& call);
    Reply Link(Call& call);
    Reply Unlink(Call& call);
    Reply Check(Call& call);
    Reply FetchAvatar(Call& call);

    World& world_;
    std::vector<FacebookIdentity> facebook_;
    std::vector<AppleIdentity> apple_;
};

}  // namespace Korvane::Backend
