/*
 * Holds one URL prefix and derives the backend's addresses from it. The constructor fixes the
 * prefix once, and the methods are const and return a new string, so an instance can be copied and
 * shared without further setup. Paths without arguments are built inline here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the newer game backend's API ("/api" under the Ixtal base): log-ins, users, shop, resources, badges,
// boards and quest unlocking.
class Ixtal {
public:
    // The base should come without a trailing slash, since "/api" brings its own; "base/" would
    // become "base//api".
    explicit Ixtal(std::string ixtalBase) : api_(std::move(ixtalBase) + "/api") {}

    std::string LoginWithJwt() const { return api_ + "/authentication/login-with-jwt"; }
    std::string LoginWithInstallation() const { return api_ + "/authentication/login-with-installation"; }
    std::string LoginWithFacebook() const { return api_ + "/authentication/login-with-facebook"; }
    std::string LoginWithApple() const { return api_ + "/authentication/login-with-apple"; }
    std::string Login() const { return api_ + "/authentication/login"; }
    std::string CreateUser() const { return api_ + "/users"; }
    std::string ShopTrade(std::int64_t userId) const;
    std::string ShopIAP(std::int64_t userId, const std::string& device) const;
    std::string FetchUserResources(std::int64_t userId) const;
    std::string ConsumePowerUps(std::int64_t userId) const;
    std::string FetchBadges(std::int64_t userId) const;
    std::string FetchBoard(const std::string& language) const;
    std::string FetchProducts() const { return api_ + "/shop/products"; }
    std::string UnlockQuest(const std::string& questId) const;
    std::string PlayTurn(std::int32_t round) const;

private:
    // Ends without a slash, which is why the paths appended to it start with one.
    std::string api_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
