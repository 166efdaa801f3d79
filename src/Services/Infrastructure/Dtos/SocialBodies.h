/*
 * Identity bodies for the social log-ins, filled by the caller and turned into JSON through the
 * Describe specializations below. For Apple the token is the whole body; Facebook also needs the
 * network word and the user id.
 */
#pragma once

#include <string>
#include <tuple>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// The Facebook identity the log-in, link and check calls send.
struct FacebookIdentityBody {
    // Being the first member, it would take the id if the struct were initialized by position with
    // the id first.
    std::string network = "facebook";
    std::string id;
    std::string access_token;
};

// The Apple identity of the Apple log-in.
struct AppleIdentityBody {
    std::string jwtToken;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos

template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::FacebookIdentityBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::FacebookIdentityBody;
    static constexpr auto Members = std::make_tuple(Json::Field("network", &R::network), Json::Field("id", &R::id),
                                                    Json::Field("access_token", &R::access_token));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::AppleIdentityBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::AppleIdentityBody;
    static constexpr auto Members = std::make_tuple(Json::Field("jwtToken", &R::jwtToken));
};
