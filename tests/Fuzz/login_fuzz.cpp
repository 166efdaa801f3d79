// libFuzzer target: any log-in answer through the user builder, with every kind of log-in's steps. The first
// byte chooses whether the answer carries a session cookie. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Error.h"
#include "Services/Infrastructure/UserBuilder.h"

using namespace Korvane::Tallorin::Services::Infrastructure;
using Korvane::Web::Client::HttpWebResponse;
using Korvane::Web::Client::OrderedMap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto headers = std::make_shared<OrderedMap>();
    if (data[0] & 1) headers->Set("Set-Cookie", "qz_session=fuzz; Path=/");
    const HttpWebResponse response(200, std::string(reinterpret_cast<const char*>(data + 1), size - 1), nullptr,
                                   headers);
    using Kind = UserBuilder::LoginKind;
    for (Kind kind : {Kind::EmailAndPassword, Kind::Installation, Kind::AccountCreation, Kind::Facebook, Kind::Apple}) {
        try {
            const auto user = UserBuilder::Read(kind, response);
            ToString(user);
            user.DaysSinceJoin();
        } catch (const Korvane::Error&) {
        }
    }
    return 0;
}
