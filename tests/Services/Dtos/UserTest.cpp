/*
 * Checks the user record: its defaults, equality, credential expiry, days since joining, copying,
 * building from a backend record and text form. The fixture holds the local clock at a fixed
 * moment, which makes default dates and day counts exact. Tests that need the random opponent's
 * name install a translator first, and the fixture takes it away afterwards. The copying tests
 * also fix which values survive With and which are cleared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Services/Dtos/User.h"
#include "Services/Infrastructure/Dtos/UserData.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Services::Dtos {
namespace {

using namespace std::chrono;
using namespace std::string_literals;
using Testing::LocalTime;
using Testing::ScopedLocalClock;
namespace Translators = EngineTranslationClient::TranslatorProvider;

class UserTest : public ::testing::Test {
protected:
    // The translator is shared state outside the fixture, so it is cleared after each test and a
    // language cannot leak into the next one.
    void TearDown() override { Translators::SetTranslator(nullptr); }
    // Default dates and DaysSinceJoin are reckoned from this moment, so changing it changes the
    // dates expected in the tests.
    ScopedLocalClock clock{LocalTime(2024, 5, 21, 13, 45, 10)};
};

TEST_F(UserTest, AUserOfAnIdAloneHasEverythingElseAtItsDefault) {
    const User user{.Id = 5};
    EXPECT_EQ(user.Id, 5);
    // Pointers to the fields let one loop check every text without copying the strings.
    for (const auto* text :
         {&user.Username, &user.Email, &user.Country, &user.DeviceLanguage, &user.Session, &user.FacebookName,
          &user.FacebookId, &user.AppleName, &user.AppleId, &user.jwt_token, &user.refresh_token}) {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_TRUE(user.FacebookAvatar.empty());
    EXPECT_TRUE(user.FacebookLandscape.empty());
    EXPECT_FALSE(user.HasPassword || user.IsShowingFacebookName || user.IsShowingFacebookAvatar);
    EXPECT_EQ(user.JoinDate, LocalTime(2024, 5, 21, 13, 45, 10));
    // The default expiry is 30 days after the clock's time: ten days lead to 31 May and twenty
    // more to 20 June, at the same hour.
    EXPECT_EQ(user.ExpirationTime, LocalTime(2024, 6, 20, 13, 45, 10));
}

TEST_F(UserTest, CredentialsAreExpiredFromTheirExpiryOn) {
    const User user{.Id = 1, .ExpirationTime = LocalTime(2024, 5, 21, 14, 0, 0)};
    // The expiry moment itself already counts as expired; one second earlier does not.
    EXPECT_TRUE(user.AreCredentialsExpired(LocalTime(2024, 5, 21, 14, 0, 0)));
    EXPECT_TRUE(user.AreCredentialsExpired(LocalTime(2024, 5, 22)));
    EXPECT_FALSE(user.AreCredentialsExpired(LocalTime(2024, 5, 21, 13, 59, 59)));
}

TEST_F(UserTest, EqualUsersShareTheirIdAndSessionAlone) {
    const User user{.Id = 7, .Username = "ann", .Session = "qz_session=abc"};
    // Name and email differ here and the users are still equal. Id and session decide alone, and
    // the session is compared with regard to case. Code that needs to notice a changed name or
    // avatar must compare those fields itself.
    EXPECT_EQ(user, (User{.Id = 7, .Username = "bob", .Email = "b@x", .Session = "qz_session=abc"}));
    EXPECT_NE(user, (User{.Id = 7, .Username = "ann", .Session = "qz_session=abd"}));
    EXPECT_NE(user, (User{.Id = 8, .Username = "ann", .Session = "qz_session=abc"}));
    EXPECT_NE(user, (User{.Id = 7, .Username = "ann", .Session = "QZ_SESSION=abc"}));
}

TEST_F(UserTest, LinkedToFacebookByItsFacebookName) {
    // A Facebook id without a name does not count as linked.
    EXPECT_TRUE((User{.Id = 1, .FacebookName = "Ann F"}).IsLinkedToFacebook());
    EXPECT_FALSE((User{.Id = 1, .FacebookId = "1015"}).IsLinkedToFacebook());
}

TEST_F(UserTest, DaysSinceJoinCountsWholeDays) {
    const User user{.Id = 1, .JoinDate = LocalTime(2024, 5, 18, 14, 0, 0)};
    // From 18 May 14:00:00 to 21 May 13:45:10 is 2 days, 23 hours, 45 minutes and 10 seconds, and
    // the unfinished third day is dropped.
    EXPECT_EQ(user.DaysSinceJoin(), "2");
    // The clock now stands one hour before the join. Cutting toward zero gives 0, where rounding
    // down would give -1.
    clock.SetNow(LocalTime(2024, 5, 18, 13, 0, 0));
    EXPECT_EQ(user.DaysSinceJoin(), "0") << "a part of a day before the join counts toward zero";
    // The count is returned as text, so it is turned back into a number for the comparison.
    EXPECT_GT(std::stoll((User{.Id = 1, .JoinDate = SmallestDate}).DaysSinceJoin()), 100000)
        << "the earliest join date counts without overflow";
}

TEST_F(UserTest, WithReplacesWhatIsGivenAndClearsTheTokens) {
    const Bytes avatar{1, 2, 3};
    const User source{.Id = 4,
                      .Username = "ann",
                      .Email = "a@x",
                      .Session = "qz_session=s",
                      .FacebookAvatar = {9},
                      .FacebookLandscape = {8, 8},
                      .jwt_token = "jwt",
                      .refresh_token = "refresh",
                      .JoinDate = LocalTime(2023, 1, 2),
                      .ExpirationTime = LocalTime(2024, 7, 1)};

    // Only the avatar is given, so the other fields come from the source, except the two tokens,
    // which end up empty.
    const User copy = source.With({.FacebookAvatar = avatar});
    EXPECT_EQ(copy.FacebookAvatar, avatar);
    EXPECT_EQ(copy.FacebookLandscape, source.FacebookLandscape);
    EXPECT_EQ(copy.Id, 4);
    EXPECT_EQ(copy.Username, "ann");
    EXPECT_EQ(copy.Email, "a@x");
    EXPECT_EQ(copy.Session, "qz_session=s");
    EXPECT_EQ(copy.JoinDate, source.JoinDate);
    EXPECT_EQ(copy.ExpirationTime, source.ExpirationTime);
    EXPECT_EQ(copy.jwt_token, "");
    EXPECT_EQ(copy.refresh_token, "");

    // An empty image is treated as not given, so With cannot be used to remove a picture.
    EXPECT_EQ(source.With({.FacebookAvatar = Bytes{}}).FacebookAvatar, source.FacebookAvatar)
        << "an empty image keeps the source's";
    const User renamed = source.With({.Id = 5, .Username = "bea"s, .HasPassword = true});
    EXPECT_EQ(renamed.Id, 5);
    EXPECT_EQ(renamed.Username, "bea");
    EXPECT_TRUE(renamed.HasPassword);
    // The avatar was not named in this call and is carried over from the source.
    EXPECT_EQ(renamed.FacebookAvatar, Bytes{9});
}

TEST_F(UserTest, ThePlaceholderCarriesTheTranslatedNameOfThatMoment) {
    Translators::InitTranslator("es");
    // The name is fixed when the placeholder is made. Switching the language affects placeholders
    // made afterwards, as the second one shows.
    const User placeholder = User::PlaceholderRandom();
    EXPECT_EQ(placeholder.Id, 0);
    EXPECT_EQ(placeholder.Username, "Rival aleatorio");
    EXPECT_TRUE(placeholder.jwt_token.empty());
    Translators::InitTranslator("en");
    EXPECT_EQ(User::PlaceholderRandom().Username, "Random opponent");
}

TEST_F(UserTest, FromUserDataTheIdZeroIsThePlaceholderWhateverTheRecordHolds) {
    Translators::InitTranslator("en");
    // The record carries a name and Facebook details, and none of them may reach the user: id 0
    // selects the placeholder before the other fields count.
    const Infrastructure::Dtos::UserData random{.id = 0, .username = "zed", .facebook_name = "Z", .fb_show_name = true};
    const User placeholder = User::BuildFromUserData(random);
    EXPECT_EQ(placeholder.Username, "Random opponent");
    EXPECT_EQ(placeholder.FacebookName, "");
    EXPECT_FALSE(placeholder.IsShowingFacebookName);

    const Infrastructure::Dtos::UserData data{.id = 31,
                                              .username = "ann",
                                              .facebook_name = "Ann F",
                                              .facebook_id = "1015",
                                              .fb_show_name = true,
                                              .fb_show_picture = false,
                                              .is_app_user = true};
    const User user = User::BuildFromUserData(data);
    EXPECT_EQ(user.Id, 31);
    EXPECT_EQ(user.Username, "ann");
    EXPECT_EQ(user.FacebookName, "Ann F");
    EXPECT_EQ(user.FacebookId, "1015");
    // The two display flags are set to different values, so a mix-up between name and picture
    // would be noticed.
    EXPECT_TRUE(user.IsShowingFacebookName);
    EXPECT_FALSE(user.IsShowingFacebookAvatar);
    EXPECT_TRUE(user.Session.empty());
}

TEST_F(UserTest, TheTextFormCutsTheSessionAndWritesNoImage) {
    const User user{.Id = 3,
                    .Username = "ann",
                    .Email = "a@x",
                    .Country = "ES",
                    .DeviceLanguage = "ES",
                    .Session = "qz_session=0123456789abcdef",
                    .HasPassword = true,
                    .FacebookId = "1015",
                    .FacebookAvatar = {1, 2},
                    .IsShowingFacebookAvatar = true,
                    .JoinDate = LocalTime(2024, 5, 1, 8, 0, 0),
                    .ExpirationTime = LocalTime(2024, 5, 31, 8, 0, 0)};
    // The text is compared as a whole, uneven spacing included. Of the session just "qz_session"
    // and three dots remain, so its value stays out of the text. Images appear as byte counts, {1,
    // 2} as "2 bytes", and dates have the month first.
    EXPECT_EQ(ToString(user),
              "Id: 3 / Session: qz_session... / Username: ann/ Email: a@x/"
              "Country: ES/ Device Language: ES/ Has Password: True/"
              "Expiration Time: 05/31/2024 08:00:00/ Join Date: 05/01/2024 08:00:00/ Facebook Name: /"
              "Facebook Id: 1015/ Is Showing Facebook Name: False/ "
              "Is Showing Facebook Avatar: True/ Facebook Avatar: 2 bytes/"
              "Facebook Landscape: 0 bytes");
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Dtos
