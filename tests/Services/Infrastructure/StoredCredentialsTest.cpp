/*
 * Checks how the signed-in user and the device's own flags are stored and read back. The
 * credentials service splits a user between a preference store and a secure store, while the local
 * account service works on the preferences alone, so the two see each other's keys there. One test
 * opens the real files twice, as two launches would, and the fixture tests use in-memory stores
 * whose keys they can delete or overwrite directly. A stored user is read whole or not at all: a
 * missing or unreadable key makes it absent. Clearing the credentials removes the user but leaves
 * some device settings behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Services/ServiceErrors.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/ScopedLocalClock.h"
#include "Support/TempDirectory.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Korvane::Testing::LocalTime;
using Services::Dtos::User;
using PowerUp = UserKeys::PowerUp;

// The id is above 4294967295, so a store that cut it to 32 bits would be noticed. The two Facebook
// flags differ, so swapping them would show as well, and both dates are whole seconds.
User Player() {
    return User{.Id = 8123456789,
                .Username = "ana",
                .Email = "ana@example.com",
                .Country = "ES",
                .DeviceLanguage = "ES",
                .Session = "qz_session=4f2c9a7b1e6d",
                .HasPassword = true,
                .FacebookName = "Ana Facebook",
                .FacebookId = "fb-77",
                .FacebookAvatar = {1, 2, 3},
                .IsShowingFacebookName = true,
                .IsShowingFacebookAvatar = false,
                .jwt_token = "eyJhbGciOi.access.sig",
                .refresh_token = "eyJhbGciOi.refresh.sig",
                .JoinDate = LocalTime(2024, 5, 1, 9, 30, 15),
                .ExpirationTime = LocalTime(2024, 5, 31, 23, 59, 59)};
}

void ExpectSameFields(const User& read, const User& saved) {
    EXPECT_EQ(read.Id, saved.Id);
    EXPECT_EQ(read.Username, saved.Username);
    EXPECT_EQ(read.Email, saved.Email);
    EXPECT_EQ(read.Country, saved.Country);
    EXPECT_EQ(read.DeviceLanguage, saved.DeviceLanguage);
    EXPECT_EQ(read.Session, saved.Session);
    EXPECT_EQ(read.HasPassword, saved.HasPassword);
    EXPECT_EQ(read.FacebookName, saved.FacebookName);
    EXPECT_EQ(read.FacebookId, saved.FacebookId);
    EXPECT_EQ(read.IsShowingFacebookName, saved.IsShowingFacebookName);
    EXPECT_EQ(read.IsShowingFacebookAvatar, saved.IsShowingFacebookAvatar);
    EXPECT_EQ(read.jwt_token, saved.jwt_token);
    EXPECT_EQ(read.refresh_token, saved.refresh_token);
    EXPECT_EQ(read.JoinDate, saved.JoinDate);
    EXPECT_EQ(read.ExpirationTime, saved.ExpirationTime);
    // The pictures aren't stored: even though Player has a three-byte avatar, a user that was read
    // back must come with both pictures empty.
    EXPECT_TRUE(read.FacebookAvatar.empty());
    EXPECT_TRUE(read.FacebookLandscape.empty());
}

// Opened as binary, so the raw bytes of a database file are searched without any line-end
// conversion.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The two stores of one data directory, as a launch opens them.
struct Launch {
    explicit Launch(const std::filesystem::path& data)
        : preferences(Storage::SqlitePreferences::Open(data)),
          credentials("prod", preferences, std::make_shared<Korvane::Platform::Security::FileSecureStorage>(data)) {}
    // Must stay declared before credentials, because members are initialised in this order and
    // credentials is built from it.
    std::shared_ptr<Storage::SqlitePreferences> preferences;
    EngineCredentialsService credentials;
};

TEST(StoredCredentialsTest, ASavedUserReadsBackOnTheNextLaunchAndNoSecretIsInThePreferenceFile) {
    Korvane::Testing::TempDirectory data;
    const User saved = Player();
    {
        // The inner block ends the first launch and destroys its stores before the second one
        // opens the same directory, so the values must come from the files and not from memory.
        Launch first(data.Path());
        first.credentials.Save(saved);
        first.credentials.SetNotificationId("push-1");
    }
    Launch second(data.Path());
    const auto read = second.credentials.Credentials();
    ASSERT_TRUE(read);
    ExpectSameFields(*read, saved);
    EXPECT_EQ(second.credentials.UserId(), saved.Id);
    EXPECT_EQ(second.credentials.GetNotificationId(), "push-1");
    EXPECT_EQ(second.credentials.GetRefreshToken(), saved.refresh_token);

    const std::string preferences = FileText(data.Path() / Storage::SqlitePreferences::FileName);
    const std::string secure = FileText(data.Path() / Storage::SecureStore::FileName);
    // Finding the email shows that the preference file holds readable text and was written.
    // Without this, the missing secrets below would prove nothing.
    ASSERT_NE(preferences.find("ana@example.com"), std::string::npos);
    for (const std::string& secret : {saved.Session, saved.jwt_token, saved.refresh_token}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(preferences.find(secret), std::string::npos);
        // The other half of the check: each secret did reach the secure store's file and wasn't
        // simply dropped.
        EXPECT_NE(secure.find(secret), std::string::npos);
    }
}

// Both services share one preference store, so a test can write through one and read through the
// other. The secure store is handed only to the credentials.
class CredentialsTest : public ::testing::Test {
protected:
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::shared_ptr<Korvane::Testing::InMemorySecureStorage> secure =
        std::make_shared<Korvane::Testing::InMemorySecureStorage>();
    EngineCredentialsService credentials{"prod", preferences, secure};
    EngineInMemoryAccountService account{"prod", preferences};
};

TEST_F(CredentialsTest, TheUserIsAbsentWhenAnyOfItsKeysIsMissing) {
    const char* keys[] = {
        "prod.user.id",          "prod.user.session",      "prod.user.name",           "prod.user.facebook_name",
        "prod.user.facebook_id", "prod.user.fb_show_name", "prod.user.fb_show_avatar", "prod.user.hasPassword",
        "prod.user.country",     "prod.user.language",     "prod.user.email",          "prod.user.expirationTime",
        "prod.user.join_date",   "prod.user.jwtToken",     "prod.user.refreshToken"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // Saved anew for each key, which restores the one the previous round deleted, so exactly
        // one key is missing at a time.
        credentials.Save(Player());
        // The list mixes keys of both stores without saying which holds what, so the key is
        // deleted from each.
        preferences->DeleteKey(key);
        secure->Delete(key);
        EXPECT_TRUE(credentials.Credentials().IsAbsent());
        // UserId needs nothing but the id key, so it still works while the user as a whole counts
        // as absent.
        if (std::string(key) != "prod.user.id") {
            EXPECT_EQ(credentials.UserId(), Player().Id);
        }
    }
}

// An empty value is different from a missing key: with empty tokens and session the user must
// still be found, whereas the deleted keys in the test above make it absent.
TEST_F(CredentialsTest, SavedEmptyTokensAndSessionArePresent) {
    User user = Player();
    user.Session = "";
    user.jwt_token = "";
    user.refresh_token = "";
    credentials.Save(user);
    const auto read = credentials.Credentials();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Session, "");
    EXPECT_EQ(read->refresh_token, "");
    EXPECT_EQ(credentials.GetRefreshToken(), "");
}

TEST_F(CredentialsTest, ClearForgetsTheUserButKeepsTheNotificationIdAndTheDevicesFlags) {
    credentials.Save(Player());
    credentials.SetNotificationId("push-1");
    // Written directly to the preferences, since this key carries no prefix and the account
    // service is only asked to read it.
    preferences->SetInt("UserFtux", 1);
    for (auto powerUp :
         {PowerUp::MarkWord, PowerUp::DoubleScore, PowerUp::SuggestWords, PowerUp::TimeFreeze, PowerUp::GrantWords}) {
        account.SeeTutorial(powerUp);
    }
    account.SetQuestTutorialSeen();
    account.SetUserIsBuyer();
    account.SetHasRated();
    account.ToggleAvailableForPublicMatching(false);
    account.SetUserBuyAdsFree();
    account.SetCoinsAmount(40);
    // This key runs "prod" and "user" together without a dot, unlike its neighbours. Writer,
    // reader and Clear must all use this spelling, or the flag would survive a log-out.
    ASSERT_TRUE(preferences->HasKey("produser.quest.tutorial"));
    EXPECT_FALSE(preferences->HasKey("prod.user.quest.tutorial"));

    credentials.Clear();
    EXPECT_TRUE(credentials.Credentials().IsAbsent());
    EXPECT_THROW(credentials.UserId(), Korvane::Error);
    // Clear must leave nothing in the secure store, neither the session nor a token.
    EXPECT_TRUE(secure->values.empty());
    for (const char* gone :
         {"UserFtux", "produser.quest.tutorial", "prod.user.is.buyer", "prod.user.tutorial.MarkWord",
          "prod.user.tutorial.DoubleScore", "prod.user.tutorial.SuggestWords", "prod.user.tutorial.TimeFreeze",
          "prod.user.tutorial.GrantWords", "prod.user.fb_show_name", "prod.user.fb_show_avatar", "prod.user.email"}) {
        EXPECT_FALSE(preferences->HasKey(gone)) << gone;
    }
    // From here on come the values that outlive the user: the notification id, the coins, the
    // matching choice, the ads purchase and the rating. The matching flag was set to false above,
    // because its default is true and a lost value would otherwise go unnoticed.
    EXPECT_EQ(credentials.GetNotificationId(), "push-1");
    EXPECT_EQ(account.GetCoinsAmount(), "40");
    EXPECT_FALSE(account.IsAvailableForPublicMatching());
    EXPECT_TRUE(account.GetUserHasAdsFree());
    EXPECT_TRUE(preferences->HasKey("prod.user.has.rated"));
    EXPECT_FALSE(preferences->HasKey("prod.user.quest.tutorial"));
}

TEST_F(CredentialsTest, WithoutAStoredIdUserIdFailsWithUserNotLoggedIn) {
    // Caught by hand because the message and the type name are checked too. Any other exception
    // type would escape and fail the test.
    try {
        credentials.UserId();
        FAIL() << "no error";
    } catch (const UserNotLoggedIn& e) {
        EXPECT_STREQ(e.what(), "User not logged in");
        EXPECT_EQ(e.TypeName(), "UserNotLoggedIn");
    }
    // Only the user id is treated as an error when missing; the notification id and the refresh
    // token read as empty text.
    EXPECT_EQ(credentials.GetNotificationId(), "");
    EXPECT_FALSE(credentials.HasNotificationId());
    EXPECT_EQ(credentials.GetRefreshToken(), "");
}

TEST_F(CredentialsTest, SettingThePasswordFlagWritesItAndSavesAtOnce) {
    User user = Player();
    user.HasPassword = false;
    credentials.Save(user);
    // Counted after the user was saved, so the difference of 1 belongs to the flag alone and shows
    // that it is written out without waiting for a later save.
    const int saves = preferences->SaveCount();
    credentials.SetCredentialsHasPassword();
    EXPECT_EQ(preferences->SaveCount(), saves + 1);
    EXPECT_EQ(preferences->GetString("prod.user.hasPassword"), "true");
    EXPECT_TRUE(credentials.Credentials()->HasPassword);
}

// The renewal setters touch one value each. Session and expiry must keep what the log-in stored,
// even though the access token is a new one.
TEST_F(CredentialsTest, TheTokenRenewalReplacesOnlyItsOwnTokens) {
    credentials.Save(Player());
    credentials.SetJwtToken("new-access");
    credentials.SetRefreshToken("new-refresh");
    const auto read = credentials.Credentials();
    EXPECT_EQ(read->jwt_token, "new-access");
    EXPECT_EQ(read->refresh_token, "new-refresh");
    EXPECT_EQ(read->Session, Player().Session);
    EXPECT_EQ(read->ExpirationTime, Player().ExpirationTime);
}

TEST_F(CredentialsTest, StoredValuesInAnotherFormMakeTheUserAbsent) {
    // Each value is close to a valid one. "12a" must not be read as 12, "yes" isn't a flag, and
    // both dates are in a form the reader doesn't take, so the user becomes absent instead of
    // getting a default.
    const std::pair<const char*, const char*> cases[] = {
        {"prod.user.id", "12a"},
        {"prod.user.hasPassword", "yes"},
        {"prod.user.expirationTime", "2024-05-31 23:59:59"},
        {"prod.user.join_date", "5/1/2024 9:30:15 AM"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        credentials.Save(Player());
        preferences->SetString(key, value);
        EXPECT_TRUE(credentials.Credentials().IsAbsent());
    }
    credentials.Save(Player());
    // Upper and lower case don't matter for flags: "TRUE" and "false" are both understood, so the
    // user stays present.
    preferences->SetString("prod.user.fb_show_name", "TRUE");
    preferences->SetString("prod.user.hasPassword", "false");
    EXPECT_TRUE(credentials.Credentials()->IsShowingFacebookName);
    EXPECT_FALSE(credentials.Credentials()->HasPassword);
}

TEST_F(CredentialsTest, TheLocalAccountStoresDefaultsAsTheyStandOnAFreshDevice) {
    // The recorders are read below without any pumping, so these streams have to give their value
    // as soon as they are subscribed to.
    Korvane::Testing::Recorder<bool> rated(account.GetHasRated());
    Korvane::Testing::Recorder<bool> questTutorial(account.IsQuestTutorialSeen());
    Korvane::Testing::Recorder<std::map<PowerUp, bool>> tutorials(account.FetchPowerupsTutorial());
    const std::pair<const char*, std::string> amounts[] = {
        {"mark word", account.GetMarkPowerUpAmount()},      {"double score", account.GetDoubleScoreAmount()},
        {"suggest words", account.GetSuggestWordsAmount()}, {"time freeze", account.GetTimeFreezeAmount()},
        {"grant words", account.GetGrantWordsAmount()},     {"coins", account.GetCoinsAmount()},
    };
    // Amounts are returned as text, so an amount never stored reads as "0" and not as an empty
    // string.
    for (const auto& [name, amount] : amounts) EXPECT_EQ(amount, "0") << name;
    // The one flag here that starts as true: a fresh device can be matched until the player turns
    // it off.
    EXPECT_TRUE(account.IsAvailableForPublicMatching());
    EXPECT_FALSE(account.GetIsUserBuyer());
    EXPECT_FALSE(account.GetUserHasAdsFree());
    EXPECT_FALSE(account.GetTutorialFinished());
    EXPECT_FALSE(account.GetIsShowingFacebookName());
    EXPECT_EQ(rated.Values(), std::vector<bool>{false});
    EXPECT_EQ(questTutorial.Values(), std::vector<bool>{false});
    // One value is expected, and that value is an empty map, which differs from a stream that
    // gives nothing.
    EXPECT_EQ(tutorials.Values(), (std::vector<std::map<PowerUp, bool>>{{}}));
}

TEST_F(CredentialsTest, TheLocalAccountStoresFlagsUnderTheirKeys) {
    // Write and read are kept as functions so the loop decides when they run, and key is the
    // preference entry that must exist afterwards.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> read;
        const char* key;
    };
    const Case cases[] = {
        {"Facebook name shown", [&] { account.SaveShowingFacebookName(true); },
         [&] { return account.GetIsShowingFacebookName(); }, "prod.user.fb_show_name"},
        {"Facebook picture shown", [&] { account.SaveShowingFacebookAvatar(true); },
         [&] { return account.GetIsShowingFacebookAvatar(); }, "prod.user.fb_show_avatar"},
        {"buyer", [&] { account.SetUserIsBuyer(); }, [&] { return account.GetIsUserBuyer(); }, "prod.user.is.buyer"},
        {"ads removed", [&] { account.SetUserBuyAdsFree(); }, [&] { return account.GetUserHasAdsFree(); },
         "prod.user.has.adsFree"},
        {"tutorial finished", [&] { preferences->SetInt("UserFtux", 1); },
         [&] { return account.GetTutorialFinished(); }, "UserFtux"},
        {"time freeze tutorial", [&] { account.SeeTutorial(PowerUp::TimeFreeze); },
         [&] { return preferences->GetInt("prod.user.tutorial.TimeFreeze") == 1; }, "prod.user.tutorial.TimeFreeze"},
        {"quest tutorial", [&] { account.SetQuestTutorialSeen(); },
         [&] { return Korvane::Testing::Recorder<bool>(account.IsQuestTutorialSeen()).Values().at(0); },
         "produser.quest.tutorial"},
        {"rated", [&] { account.SetHasRated(); },
         [&] { return Korvane::Testing::Recorder<bool>(account.GetHasRated()).Values().at(0); }, "prod.user.has.rated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading false first shows that the write made the change. The rows share one store, so
        // this also shows that no earlier row switched the flag on.
        EXPECT_FALSE(c.read());
        c.write();
        EXPECT_TRUE(c.read());
        EXPECT_TRUE(preferences->HasKey(c.key));
    }
    // The account service writes the flag in lower case, while a saved user has it as "True". Both
    // forms have to be readable, since they share this key.
    EXPECT_EQ(preferences->GetString("prod.user.fb_show_name"), "true");
    account.SeeTutorial(PowerUp::MarkWord);
    Korvane::Testing::Recorder<std::map<PowerUp, bool>> tutorials(account.FetchPowerupsTutorial());
    EXPECT_TRUE(tutorials.Values().at(0).empty());
}

TEST_F(CredentialsTest, TheLocalAccountStoreReadsWhatALogInWroteAndCountsOnlyOne) {
    credentials.Save(Player());  // writes "True" for the name and "False" for the picture
    EXPECT_TRUE(account.GetIsShowingFacebookName());
    EXPECT_FALSE(account.GetIsShowingFacebookAvatar());
    // Only the value 1 means finished, so 2 must not pass as true.
    preferences->SetInt("UserFtux", 2);
    EXPECT_FALSE(account.GetTutorialFinished());
    account.SetCoinsAmount(1250);
    // A negative amount is stored and read back as it is, without being raised to zero.
    account.SetMarkWordPowerUpAmount(-3);
    EXPECT_EQ(account.GetCoinsAmount(), "1250");
    EXPECT_EQ(account.GetMarkPowerUpAmount(), "-3");
    // Coins are stored as a number under a key without the "prod" prefix, although the getter
    // above returns them as text.
    EXPECT_EQ(preferences->GetInt("Korvane.Tallorin.Metagame.Infrastructure.Coins"), 1250);
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
