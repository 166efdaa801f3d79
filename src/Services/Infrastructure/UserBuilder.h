#pragma once

#include <memory>

#include "Foundation/Json/Serializer.h"
#include "Foundation/Web/HttpWebResponse.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// Reads the user of a log-in or account-creation answer step by step, each step a function from builder to
// builder as the steps of a response stream use it. A step that finds a required member missing or malformed
// throws (ObjectNotFoundException, AnswerFormatError, DateFormatError, JsonReaderException), so that no half-read
// user comes out.
class UserBuilder {
public:
    // The kinds of log-in and the steps each applies after the basic data.
    enum class LoginKind { EmailAndPassword, Installation, AccountCreation, Facebook, Apple };

    static UserBuilder GetUserBuilder(const Web::Client::HttpWebResponse& response);
    // A new user of the body's public fields and tokens and the session of the "Set-Cookie" header, cut at ";".
    static UserBuilder WithBasicData(UserBuilder builder);
    // Country, device language (each from the device when the answer lacks it) and the password flag.
    static UserBuilder WithExtendedData(UserBuilder builder);
    // The expiry of "session"."expirationTime", read in the stored date form; any zone after it is ignored.
    static UserBuilder WithExpirationTime(UserBuilder builder);
    // The session of "session"."session" in place of the header's.
    static UserBuilder WithCookie(UserBuilder builder);
    static UserBuilder WithFacebookCredentials(UserBuilder builder);
    static Services::Dtos::User ToUser(const UserBuilder& builder) { return builder.user_; }

    // Every step of that kind of log-in, in order.
    static Services::Dtos::User Read(LoginKind kind, const Web::Client::HttpWebResponse& response);

private:
    explicit UserBuilder(Web::Client::HttpWebResponse response) : webResponse_(std::move(response)) {}
    const Json::Node& Body();

    Web::Client::HttpWebResponse webResponse_;
    std::shared_ptr<const Json::Node> body_;  // read at the first step that needs it, shared by the copies
    Services::Dtos::User user_{.JoinDate = {}, .ExpirationTime = {}};
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
