/*
 * Makes player records, copies them with changes and writes them out as text. With copies the
 * whole record, lays the present values over it and then empties the tokens. BuildFromUserData
 * falls back on the placeholder for id 0, and ToString relies on the small helpers that turn
 * flags, dates and images into text.
 */
#include "Services/Dtos/User.h"

#include <fmt/format.h>

#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Foundation/Web/Masking.h"
#include "Services/Infrastructure/Dtos/UserData.h"

namespace Korvane::Tallorin::Services::Dtos {
namespace {

// Gives capitalised words, where fmt would write a bool as true or false.
const char* Word(bool value) {
    return value ? "True" : "False";
}

std::string Date(DateTime when) {
    return Generic::StringExtensions::FormatExpirationDate(when);
}

std::string Image(const Bytes& bytes) {
    return std::to_string(bytes.size()) + " bytes";
}

template <class T>
void Replace(T& field, const Maybe<T>& change) {
    if (change) field = *change;
}

// An empty image counts as no change, so With cannot remove a picture. Replace differs: an empty
// FacebookName is stored and makes the copy unlinked.
void ReplaceImage(Bytes& field, const Maybe<Bytes>& change) {
    if (change && !change->empty()) field = *change;
}

}  // namespace

std::string User::DaysSinceJoin() const {
    using namespace std::chrono;
    // Counted in whole seconds first, so that no join date can overflow the difference.
    const auto elapsed = time_point_cast<seconds>(LocalClock::Now()) - time_point_cast<seconds>(JoinDate);
    // The cast cuts toward zero: 47 hours give 1, and a join date 12 hours ahead gives 0.
    return std::to_string(duration_cast<days>(elapsed).count());
}

User User::With(const Changes& changes) const {
    User copy = *this;
    Replace(copy.Id, changes.Id);
    Replace(copy.Username, changes.Username);
    Replace(copy.Email, changes.Email);
    Replace(copy.Country, changes.Country);
    Replace(copy.DeviceLanguage, changes.DeviceLanguage);
    Replace(copy.Session, changes.Session);
    Replace(copy.HasPassword, changes.HasPassword);
    Replace(copy.ExpirationTime, changes.ExpirationTime);
    Replace(copy.JoinDate, changes.JoinDate);
    Replace(copy.FacebookName, changes.FacebookName);
    Replace(copy.FacebookId, changes.FacebookId);
    Replace(copy.IsShowingFacebookName, changes.IsShowingFacebookName);
    Replace(copy.IsShowingFacebookAvatar, changes.IsShowingFacebookAvatar);
    ReplaceImage(copy.FacebookAvatar, changes.FacebookAvatar);
    ReplaceImage(copy.FacebookLandscape, changes.FacebookLandscape);
    // Changes has no token fields, so a copy cannot be given tokens either. The session stays, so
    // the copy equals its source unless the id or session was changed.
    copy.jwt_token.clear();
    copy.refresh_token.clear();
    return copy;
}

// The session is empty, so two placeholders compare equal even if the translated name changed
// between them.
User User::PlaceholderRandom() {
    return User{.Id = 0, .Username = Configuration::RandomOpponentName()};
}

// Session, e-mail and country keep their empty defaults, and the join date becomes the time of
// this call, so it says nothing about when this player joined.
User User::BuildFromUserData(const Infrastructure::Dtos::UserData& data) {
    if (data.id == 0) return PlaceholderRandom();
    return User{.Id = data.id,
                .Username = data.username,
                .FacebookName = data.facebook_name,
                .FacebookId = data.facebook_id,
                .IsShowingFacebookName = data.fb_show_name,
                .IsShowingFacebookAvatar = data.fb_show_picture};
}

// The tokens and the Apple fields are left out; a new field appears only once it is added here.
std::string ToString(const User& user) {
    return fmt::format("Id: {0} / Session: {1}/ Username: {2}/ Email: {3}/", user.Id,
                       Web::Client::Masking::Cut(user.Session), user.Username, user.Email) +
           fmt::format("Country: {0}/ Device Language: {1}/ Has Password: {2}/", user.Country, user.DeviceLanguage,
                       Word(user.HasPassword)) +
           fmt::format("Expiration Time: {0}/ Join Date: {1}/ Facebook Name: {2}/", Date(user.ExpirationTime),
                       Date(user.JoinDate), user.FacebookName) +
           fmt::format("Facebook Id: {0}/ Is Showing Facebook Name: {1}/ ", user.FacebookId,
                       Word(user.IsShowingFacebookName)) +
           fmt::format("Is Showing Facebook Avatar: {0}/ Facebook Avatar: {1}/", Word(user.IsShowingFacebookAvatar),
                       Image(user.FacebookAvatar)) +
           fmt::format("Facebook Landscape: {0}", Image(user.FacebookLandscape));
}

}  // namespace Korvane::Tallorin::Services::Dtos
