/*
 * Builds a user from a log-in answer by passing a builder by value through a chain of steps.
 * WithBasicData has to come first, because it replaces the whole user, while the other steps
 * overwrite single fields of it. The steps read one parsed body, which Body creates on first use
 * and the builder's copies share. Read chooses the chain for a kind of log-in, and an exception in
 * one step ends the chain before a user is returned.
 */
#include "Services/Infrastructure/UserBuilder.h"

#include "Authentication/Platform/DeviceInfo/DeviceInformation.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Text/Case.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using namespace AnswerReading;

// The header's value up to its first ";": the cookie itself without its attributes.
std::string SessionCookie(const Web::Client::HttpWebResponse& response) {
    // An answer without headers and one whose headers hold no match both end at the throw below.
    if (const auto& headers = response.Headers()) {
        for (const auto& [name, value] : *headers) {
            // The first matching header wins: "sid=abc; Path=/" gives "sid=abc". Without a ";"
            // find returns npos and substr keeps the whole value.
            if (SameName(name, "Set-Cookie")) return value.substr(0, value.find(';'));
        }
    }
    throw AnswerFormatError("The log-in answer has no Set-Cookie header");
}

// There is no default: a missing flag fails the read and is not taken as false.
bool RequiredBool(const Json::Node& body, std::string_view name) {
    return ParseBool(RequiredText(body, name), name);
}

struct FacebookFields {
    std::string Name;
    std::string Id;
    bool ShowsName;
    bool ShowsPicture;
};

// An account without a Facebook name or id gets empty texts, but both flags must be present.
// WithBasicData calls this too, so that holds for every kind of log-in.
FacebookFields ReadFacebook(const Json::Node& body) {
    return {MemberText(body, "facebook_name").Or(std::string()), MemberText(body, "facebook_id").Or(std::string()),
            RequiredBool(body, "fb_show_name"), RequiredBool(body, "fb_show_picture")};
}

}  // namespace

const Json::Node& UserBuilder::Body() {
    // The node lives on the heap behind the shared pointer, so references to it stay valid when a
    // builder is moved, as long as one builder still holds it.
    if (!body_) body_ = std::make_shared<const Json::Node>(ParseObject(webResponse_.Body()));
    return *body_;
}

UserBuilder UserBuilder::GetUserBuilder(const Web::Client::HttpWebResponse& response) {
    return UserBuilder(response);
}

UserBuilder UserBuilder::WithBasicData(UserBuilder builder) {
    const auto& body = builder.Body();
    const auto id = ParseInt64(RequiredText(body, "id"), "id");
    // Needed for every kind of log-in, even Installation, where WithCookie later puts the body's
    // session in its place.
    auto session = SessionCookie(builder.webResponse_);
    auto username = RequiredText(body, "username");
    auto email = RequiredText(body, "email");
    auto facebook = ReadFacebook(body);
    // Assigns a fresh user, so fields not listed here, such as Country and HasPassword, lose
    // whatever an earlier step wrote. Tokens missing from the body become empty texts and raise no
    // error.
    builder.user_ = Services::Dtos::User{.Id = id,
                                         .Username = std::move(username),
                                         .Email = std::move(email),
                                         .Session = std::move(session),
                                         .FacebookName = std::move(facebook.Name),
                                         .FacebookId = std::move(facebook.Id),
                                         .IsShowingFacebookName = facebook.ShowsName,
                                         .IsShowingFacebookAvatar = facebook.ShowsPicture,
                                         .jwt_token = MemberText(body, "jwt_token").Or(std::string()),
                                         .refresh_token = MemberText(body, "refresh_token").Or(std::string())};
    return builder;
}

UserBuilder UserBuilder::WithExtendedData(UserBuilder builder) {
    const auto& body = builder.Body();
    auto country = MemberText(body, "country").Or([] { return Engine::SystemInfo::Region(); });
    // Only the device's language is put into upper case; a language in the answer is kept as it is
    // spelled there.
    auto language = MemberText(body, "language").Or([] {
        return Text::ToUpper(Korvane::Platform::DeviceInfo::DeviceInformation::Language());
    });
    const bool hasPassword = RequiredBool(body, "has_pass");
    builder.user_.Country = std::move(country);
    builder.user_.DeviceLanguage = std::move(language);
    builder.user_.HasPassword = hasPassword;
    return builder;
}

UserBuilder UserBuilder::WithExpirationTime(UserBuilder builder) {
    const auto& session = RequiredObject(builder.Body(), "session");
    builder.user_.ExpirationTime =
        Generic::StringExtensions::ParseExpirationDate(RequiredText(session, "expirationTime"));
    return builder;
}

UserBuilder UserBuilder::WithCookie(UserBuilder builder) {
    const auto& session = RequiredObject(builder.Body(), "session");
    builder.user_.Session = RequiredText(session, "session");
    return builder;
}

// Touches the four Facebook fields alone, so it can follow the other steps without undoing them.
UserBuilder UserBuilder::WithFacebookCredentials(UserBuilder builder) {
    auto facebook = ReadFacebook(builder.Body());
    auto& user = builder.user_;
    user.FacebookName = std::move(facebook.Name);
    user.FacebookId = std::move(facebook.Id);
    user.IsShowingFacebookName = facebook.ShowsName;
    user.IsShowingFacebookAvatar = facebook.ShowsPicture;
    return builder;
}

Services::Dtos::User UserBuilder::Read(LoginKind kind, const Web::Client::HttpWebResponse& response) {
    auto builder = WithBasicData(GetUserBuilder(response));
    switch (kind) {
        case LoginKind::EmailAndPassword:
            // Nested calls run from the inside out: the extended data is read first, then the
            // expiry.
            builder = WithExpirationTime(WithExtendedData(std::move(builder)));
            break;
        case LoginKind::Installation:
            // WithCookie may stand anywhere after WithBasicData, which would otherwise overwrite
            // its session with the header's.
            builder = WithCookie(WithExpirationTime(WithExtendedData(std::move(builder))));
            break;
        case LoginKind::Facebook:
            builder = WithFacebookCredentials(WithExpirationTime(WithExtendedData(std::move(builder))));
            break;
        // These kinds stop at the basic data, so their answers may lack "has_pass" and the
        // "session" object. Naming them in place of a default lets the compiler warn about a kind
        // added later.
        case LoginKind::AccountCreation:
        case LoginKind::Apple:
            break;
    }
    return ToUser(builder);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
