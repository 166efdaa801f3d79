/*
 * Request bodies for the account calls, each a plain struct paired with a Describe specialization
 * below. A caller fills the struct, and the serializer takes the key texts and the member pointers
 * from the Members tuple. A member added to a struct therefore needs its own entry in the tuple
 * too.
 */
#pragma once

#include <string>
#include <tuple>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// Bodies of the account calls, written by the web client's JSON writer with these member names.
struct EmailBody {
    std::string email;
};
struct LoginBody {
    std::string email;
    std::string password;
};
struct NewPasswordBody {
    std::string new_password;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos

// The specializations stand outside the Dtos namespace because C++ allows them only in a namespace
// that encloses Describe.
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::EmailBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::EmailBody;
    static constexpr auto Members = std::make_tuple(Json::Field("email", &R::email));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::LoginBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::LoginBody;
    static constexpr auto Members =
        std::make_tuple(Json::Field("email", &R::email), Json::Field("password", &R::password));
};
template <>
struct Korvane::Json::Describe<Korvane::Tallorin::Services::Infrastructure::Dtos::NewPasswordBody> {
    using R = Korvane::Tallorin::Services::Infrastructure::Dtos::NewPasswordBody;
    static constexpr auto Members = std::make_tuple(Json::Field("new_password", &R::new_password));
};
