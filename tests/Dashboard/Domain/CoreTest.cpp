/*
 * Tests Core over the game's HTTP services and a local backend. A test sends a value into one of
 * Core's inputs, pumps the host until the transfers are over, and then reads the recorder of the
 * matching output. Failures are looked up in `reported`, for errors that are shown, and in
 * `ignored`, for those that are not, while the backend's log tells which requests were sent and in
 * what order. The recorders are attached in SetUp, before a test can trigger anything, so they
 * miss no result.
 */
#include "Dashboard/Domain/Core.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dashboard/Domain/DashboardFixture.h"
#include "Platform/Error.h"
#include "Services/FriendErrors.h"

namespace Korvane::Tallorin::Dashboard::Domain {
namespace {

using Backend::Reply;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Dtos::Profile;

class CoreTest : public Testing::DashboardFixture {
protected:
    void SetUp() override {
        DashboardFixture::SetUp();
        // Needs the services that the base SetUp has made, and has to come before the recorders,
        // which subscribe to Core's streams.
        Build();
        matchLists.Attach(core->OnMatchesFetched());
        profiles.Attach(core->OnSelfProfileFetched());
        friendLists.Attach(core->OnFriendListFetched());
        invited.Attach(core->OnFriendInvited());
        added.Attach(core->OnAddFriendRequested());
        deleted.Attach(core->OnGamesDeleted());
        friendlyGames.Attach(core->OnMatchWithFriend());
        tutorialsFetched.Attach(core->OnTutorialsFetched());
        freeContinues.Attach(core->OnFreeContinueFetched());
    }
    // Ends the subscriptions while Core still exists, because the base TearDown destroys it.
    void TearDown() override {
        // These five share one recorder type and can go through a loop of pointers. The others
        // each record a different type and are disposed one by one.
        for (auto* recorder : {&added, &deleted, &friendlyGames, &tutorialsFetched, &freeContinues}) {
            recorder->Dispose();
        }
        matchLists.Dispose();
        profiles.Dispose();
        friendLists.Dispose();
        invited.Dispose();
        DashboardFixture::TearDown();
    }
    // A match of the player against a new opponent, made on the backend.
    std::int64_t MatchAgainst(const std::string& email, const std::string& facebookId = {}) {
        const auto opponent = AddPlayer(email, facebookId);
        auto created = Run(matches->CreateMatchWithOpponent("EN", opponent));
        EXPECT_EQ(created->Values().size(), 1U) << created->ErrorMessage();
        // This is the opponent's id and not the match's. A test that needs the match id reads it
        // from the dashboard.
        return opponent;
    }
    // Returns the bodies in the order of the backend's log, so a test can check both how many
    // settings were sent and which came first.
    std::vector<std::string> SettingsBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : RequestsTo(Monolith("/settings"))) bodies.push_back(request.Body);
        return bodies;
    }

    Korvane::Testing::Recorder<std::vector<MatchFetched>> matchLists;
    Korvane::Testing::Recorder<Profile> profiles;
    Korvane::Testing::Recorder<Actions::Friends> friendLists;
    Korvane::Testing::Recorder<std::string> invited;
    Korvane::Testing::Recorder<Rx::Unit> added, deleted, friendlyGames, tutorialsFetched, freeContinues;
};

// Every row fails its first request and then triggers the same input again. The first half shows
// which bus gets the error and that no result comes out, the second that the input still works
// after it.
TEST_F(CoreTest, EachFailureGoesToItsOwnBusAndEndsOnlyThatTrigger) {
    const auto friendId = AddPlayer("bea@example.com");
    world.Get<Backend::Friends>().MakeFriends(player, friendId);
    // Taken from a third player before the table is built, because the path of the acceptance row
    // contains the code.
    const auto inviteCode = world.Get<Backend::Friends>().InviteCodeOf(AddPlayer("cai@example.com"));
    struct Case {
        const char* name;
        const char* method;
        std::string path;
        std::function<void()> trigger;
        // A function and not a number, since the count is read before the failure, after it and
        // again after the retry.
        std::function<std::size_t()> results;
        bool shown;  // to the error bus, else to the ignorable one
        // Used by rows that name no reply. The dropped connection brings its own with status 200,
        // so the failure there does not come from the status.
        Reply failure = Reply{500};
    };
    // Turns an input into a trigger that can be called twice. The observer is captured by value
    // because the function outlives this call.
    const auto unit = [](Rx::Observer<Rx::Unit> input) { return [input] { input.OnNext(Rx::unit); }; };
    // The profile, free continue and friend list inputs appear twice, because two requests stand
    // behind each of them. One row fails the first request and the next row the second, and either
    // failure holds the result back. Acceptance writes its trigger by hand since that input takes
    // a code and not a unit.
    const Case cases[] = {
        {"match list", "GET", Monolith("/games"), unit(core->FetchMatches()),
         [&] { return matchLists.Values().size(); }, true},
        {"match list, connection dropped", "GET", Monolith("/games"), unit(core->FetchMatches()),
         [&] { return matchLists.Values().size(); }, true, Reply{200, "[]", {}, "application/json", 0, true}},
        {"own profile", "GET", Monolith("/users/" + Id()), unit(core->FetchSelfProfile()),
         [&] { return profiles.Values().size(); }, true},
        {"badges", "GET", "/ixtal/api/resources/user/" + Id() + "/badges", unit(core->FetchSelfProfile()),
         [&] { return profiles.Values().size(); }, true},
        {"deletion", "DELETE", "/ixtal/matches/delete-all", unit(core->DeleteGames()),
         [&] { return deleted.Values().size(); }, false},
        {"tutorial flags", "GET", "/ixtal/account-settings", unit(core->Ready()),
         [&] { return tutorialsFetched.Values().size(); }, false},
        {"check-and-reset", "GET", "/ixtal/rewards/free-continue", unit(core->FetchFreeContinues()),
         [&] { return freeContinues.Values().size(); }, true},
        {"counter fetch", "GET", "/ixtal/account-settings", unit(core->FetchFreeContinues()),
         [&] { return freeContinues.Values().size(); }, true},
        {"friends list", "GET", PlatformUser("/friends"), unit(core->CheckFriendList()),
         [&] { return friendLists.Values().size(); }, false},
        {"favourites", "GET", Monolith("/favorites"), unit(core->CheckFriendList()),
         [&] { return friendLists.Values().size(); }, false},
        {"invite code", "POST", PlatformUser("/friends/invite"), unit(core->InviteFriend()),
         [&] { return invited.Values().size(); }, false},
        {"acceptance", "POST", PlatformUser("/friends/accept/" + inviteCode),
         [&] { core->AddFriendByRequest().OnNext(inviteCode); }, [&] { return added.Values().size(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied per row, so the sizes below count the errors of this row alone.
        reported.clear();
        ignored.clear();
        const auto before = c.results();
        // Each call starts a new count, so a path that appears in two rows, such as the match
        // list, fails once in both.
        FailFirst(c.method, c.path, c.failure);
        c.trigger();
        // No result is expected here, so there is nothing to wait for except the end of the
        // transfers.
        Settle();
        EXPECT_EQ(c.results(), before);
        EXPECT_EQ(reported.size(), c.shown ? 1U : 0U);
        EXPECT_EQ(ignored.size(), c.shown ? 0U : 1U);

        // The handler now answers as the world does. One new result with no further error on
        // either bus shows that the first failure did not end the input.
        c.trigger();
        PumpFor([&] { return c.results() == before + 1; });
        EXPECT_EQ(reported.size() + ignored.size(), 1U) << "the next trigger succeeds";
    }
}

// A picture that cannot be loaded costs the match its picture and nothing more. The error goes to
// the ignorable bus, once for each list that wanted the picture.
TEST_F(CoreTest, EachMatchesTriggerSendsItsOwnRequestAndAFailedPictureKeepsItsMatch) {
    core->FetchMatches().OnNext(Rx::unit);
    PumpFor([&] { return matchLists.Values().size() == 1; });
    EXPECT_TRUE(matchLists.Values()[0].empty()) << "no matches yet";

    const auto pictured = MatchAgainst("bea@example.com", "fb-bea");
    const auto unpictured = MatchAgainst("cai@example.com", "fb-cai");
    const auto faceless = MatchAgainst("dan@example.com");
    // Every download of this picture fails, so the lists see the same whether they share one download or not.
    backend.Answer("GET", Avatar("fb-cai"), Backend::Reply{500});
    // Sent twice without waiting in between. With the fetch above that makes three requests and
    // three lists; if a new trigger replaced or joined the one under way, there would be fewer.
    core->FetchMatches().OnNext(Rx::unit);
    core->FetchMatches().OnNext(Rx::unit);
    PumpFor([&] { return matchLists.Values().size() == 3; });
    EXPECT_EQ(RequestsTo(Monolith("/games")).size(), 3U);
    // Each list reports the failed picture.
    EXPECT_EQ(ignored.size(), 2U);
    EXPECT_TRUE(reported.empty());
    // Starts at 1 because list 0 is the empty one from before the matches were made.
    for (std::size_t list = 1; list < 3; ++list) {
        SCOPED_TRACE(list);
        std::map<std::int64_t, bool> withPicture;
        for (const auto& match : matchLists.Values()[list]) {
            withPicture[match.Opponent().Id] = !match.Opponent().FacebookAvatar.empty();
        }
        // Has to be checked before the lookups below. On a map, operator[] gives false for an id
        // that is absent, which would look just like a match without a picture.
        EXPECT_EQ(withPicture.size(), 3U);
        EXPECT_TRUE(withPicture[pictured]);
        EXPECT_FALSE(withPicture[unpictured]);
        EXPECT_FALSE(withPicture[faceless]);
    }
}

// The profile still arrives when its picture fails, and the error goes to the ignorable bus. The
// second trigger asks for the picture again, so the failure is not remembered.
TEST_F(CoreTest, TheOwnProfileKeepsAnEmptyPictureWhenItsDownloadFails) {
    LinkFacebook(player, "fb-ana");
    FailFirst("GET", Avatar("fb-ana"));
    core->FetchSelfProfile().OnNext(Rx::unit);
    PumpFor([&] { return profiles.Values().size() == 1; });
    EXPECT_TRUE(profiles.Values()[0].FacebookLandscape.empty());
    EXPECT_EQ(profiles.Values()[0].Id, player);
    EXPECT_EQ(ignored.size(), 1U);
    EXPECT_TRUE(reported.empty());

    core->FetchSelfProfile().OnNext(Rx::unit);
    PumpFor([&] { return profiles.Values().size() == 2; });
    EXPECT_FALSE(profiles.Values()[1].FacebookLandscape.empty());
}

TEST_F(CoreTest, AProfileWithoutFacebookNeedsNoPictureRequest) {
    core->FetchSelfProfile().OnNext(Rx::unit);
    PumpFor([&] { return profiles.Values().size() == 1; });
    EXPECT_TRUE(profiles.Values()[0].FacebookLandscape.empty());
    // Searches the whole log for a part of the path, so a picture request for whatever identity
    // would be found.
    for (const auto& request : backend.Requests()) {
        EXPECT_EQ(request.Path.find("fetch-avatar"), std::string::npos) << request.Path;
    }
}

// The counter is fetched after the check-and-reset has succeeded. The failed first trigger
// therefore leaves one request and no fetch, and after the second the log holds two and one.
TEST_F(CoreTest, AFailedCheckAndResetSendsNoCounterFetchAndTheNextTriggerTriesBoth) {
    FailFirst("GET", "/ixtal/rewards/free-continue");
    core->FetchFreeContinues().OnNext(Rx::unit);
    Settle();
    EXPECT_EQ(RequestsTo("/ixtal/rewards/free-continue").size(), 1U);
    EXPECT_TRUE(RequestsTo("/ixtal/account-settings").empty());
    EXPECT_EQ(reported.size(), 1U);

    core->FetchFreeContinues().OnNext(Rx::unit);
    PumpFor([&] { return freeContinues.Values().size() == 1; });
    EXPECT_EQ(RequestsTo("/ixtal/rewards/free-continue").size(), 2U);
    EXPECT_EQ(RequestsTo("/ixtal/account-settings").size(), 1U);
}

// Unlike the inputs, FetchFullMatch hands its result back to the caller. When it fails, the caller
// sees a stream that completes without a value, and the error itself goes to the bus.
TEST_F(CoreTest, EachFullMatchFetchSendsItsOwnRequestAndAFailureIsShown) {
    MatchAgainst("bea@example.com");
    // Takes the first match of the first list the dashboard emits. at() throws if either is
    // absent, so the test cannot go on with a made-up id.
    const auto id = Run(dashboard->FetchMatches(player))->Values().at(0).at(0).Id();
    const auto path = "/ixtal/matches/match/" + std::to_string(id);
    for (int i = 0; i < 2; ++i) {
        auto fetched = Run(core->FetchFullMatch(id));
        ASSERT_EQ(fetched->Values().size(), 1U);
        EXPECT_EQ(fetched->Values()[0].Id(), id);
    }
    EXPECT_EQ(RequestsTo(path).size(), 2U);
    FailFirst("GET", path);
    auto failed = Run(core->FetchFullMatch(id));
    EXPECT_TRUE(failed->Values().empty());
    EXPECT_TRUE(failed->Completed());
    EXPECT_EQ(reported.size(), 1U);
}

// The first player is both a platform friend and a favourite and must appear twice, since the two
// lists are joined without removing duplicates. The favourite whose picture fails stays in the
// list too.
TEST_F(CoreTest, FriendsArePlatformFriendsThenFavouritesWithDuplicatesAndTheirPictures) {
    const auto both = AddPlayer("bea@example.com", "fb-bea");
    const auto favourite = AddPlayer("cai@example.com", "fb-cai");
    world.Get<Backend::Friends>().MakeFriends(player, both);
    world.Accounts().AddFavorite(player, both);
    world.Accounts().AddFavorite(player, favourite);
    FailFirst("GET", Avatar("fb-cai"));
    core->CheckFriendList().OnNext(Rx::unit);
    PumpFor([&] { return friendLists.Values().size() == 1; });
    // A multiset keeps the duplicate and ignores the order, which depends on when the pictures
    // arrive.
    std::multiset<std::int64_t> ids;
    for (const auto& user : friendLists.Values()[0]) {
        ids.insert(user.Id);
        // Compares two conditions: the picture is empty for the favourite and for nobody else.
        EXPECT_EQ(user.FacebookAvatar.empty(), user.Id == favourite) << user.Id;
    }
    EXPECT_EQ(ids, (std::multiset<std::int64_t>{both, both, favourite}));
    EXPECT_EQ(ignored.size(), 1U);
    // The platform list is asked first, the favourites once it arrived.
    std::vector<std::string> order;
    for (const auto& request : backend.Requests()) {
        if (request.Path == PlatformUser("/friends") || request.Path == Monolith("/favorites")) {
            order.push_back(request.Path);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{PlatformUser("/friends"), Monolith("/favorites")}));
}

// The slow player comes from the platform list, which is asked first, yet ends up second because
// the picture is 0.3 s late. Code that uses the list cannot count on friends standing before
// favourites.
TEST_F(CoreTest, FriendsComeInTheOrderTheirPicturesArrived) {
    const auto slow = AddPlayer("bea@example.com", "fb-bea");
    const auto quick = AddPlayer("cai@example.com", "fb-cai");
    world.Get<Backend::Friends>().MakeFriends(player, slow);
    world.Accounts().AddFavorite(player, quick);
    Delay("GET", Avatar("fb-bea"), 0.3);
    core->CheckFriendList().OnNext(Rx::unit);
    PumpFor([&] { return friendLists.Values().size() == 1; });
    std::vector<std::int64_t> ids;
    for (const auto& user : friendLists.Values()[0]) ids.push_back(user.Id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{quick, slow}));
}

// The code comes from the backend and the link from the scripted service. The second half fails
// the link alone, so the code request still succeeds and the error must reach the ignorable bus
// without anything being shared.
TEST_F(CoreTest, AnInvitationSharesTheLinkOfTheCodeAndAFailedLinkNothing) {
    core->InviteFriend().OnNext(Rx::unit);
    PumpFor([&] { return invited.Values().size() == 1; });
    const auto code = world.Get<Backend::Friends>().InviteCodeOf(player);
    EXPECT_EQ(links->codes, std::vector<std::string>{code});
    EXPECT_EQ(invited.Values()[0], "https://tallorin.example/invite?id=" + code);

    links->fail = true;
    core->InviteFriend().OnNext(Rx::unit);
    Settle();
    EXPECT_EQ(invited.Values().size(), 1U);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(ignored.size(), 1U);
}

TEST_F(CoreTest, AFailedAcceptanceIsShownAsCouldNotAddFriendAndA400IsQuiet) {
    const auto code = world.Get<Backend::Friends>().InviteCodeOf(AddPlayer("bea@example.com"));
    // The backend's own message, "down", must not be the text that is shown. The error is wrapped,
    // and the original is kept as its cause.
    FailFirst("POST", PlatformUser("/friends/accept/" + code), Reply{500, R"({"message":"down"})"});
    core->AddFriendByRequest().OnNext(code);
    Settle();
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_TRUE(IsError<Tallorin::Services::CouldNotAddFriend>(reported[0]));
    EXPECT_EQ(ErrorMessage(reported[0]), "Could not add friend");
    bool hasCause = false;
    IfError<Tallorin::Services::CouldNotAddFriend>(reported[0],
                                                   [&](const auto& error) { hasCause = error.Cause() != nullptr; });
    EXPECT_TRUE(hasCause);

    // Emptied so that the check below speaks of the 400 alone.
    reported.clear();
    // A 400 puts nothing on the shown bus, but it is no success either, so `added` has to stay
    // empty.
    backend.Answer("POST", PlatformUser("/friends/accept/unknown"), Reply{400, R"({"message":"no such code"})"});
    core->AddFriendByRequest().OnNext("unknown");
    Settle();
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(added.Values().empty());
}

// The answer comes from the friend list Core already holds, so the checks follow OnNext directly
// without pumping. Id 0 and a stranger give nothing, while the friend counts each time, which
// makes two.
TEST_F(CoreTest, AGameCountsAsFriendlyOnlyAgainstSomeoneInTheLatestFriendList) {
    const auto friendId = AddPlayer("bea@example.com");
    core->MatchWithUser().OnNext(friendId);
    EXPECT_TRUE(friendlyGames.Values().empty()) << "no friend list yet";

    world.Get<Backend::Friends>().MakeFriends(player, friendId);
    core->CheckFriendList().OnNext(Rx::unit);
    PumpFor([&] { return friendLists.Values().size() == 1; });
    core->MatchWithUser().OnNext(0);
    core->MatchWithUser().OnNext(AddPlayer("cai@example.com"));
    EXPECT_TRUE(friendlyGames.Values().empty());
    core->MatchWithUser().OnNext(friendId);
    core->MatchWithUser().OnNext(friendId);
    EXPECT_EQ(friendlyGames.Values().size(), 2U);
}

// One close sends two requests, and the name flag goes out after the picture flag was accepted.
// Two closes give four bodies; the third has its picture flag refused and adds one, which makes
// five.
TEST_F(CoreTest, EveryCloseOfTheSettingsSendsThePictureFlagThenTheNameFlag) {
    accounts->SaveShowingFacebookAvatar(true);
    accounts->SaveShowingFacebookName(false);
    core->ToggleFacebookSettings().OnNext(Rx::unit);
    PumpFor([&] { return SettingsBodies().size() == 2; });
    core->ToggleFacebookSettings().OnNext(Rx::unit);
    PumpFor([&] { return SettingsBodies().size() == 4; });
    const std::vector<std::string> once{R"({"FB_SHOW_PICTURE":"true"})", R"({"FB_SHOW_NAME":"false"})"};
    EXPECT_EQ(SettingsBodies(), (std::vector<std::string>{once[0], once[1], once[0], once[1]}));
    // Reads the account in the backend's world, so the flags are known to be stored and not just
    // sent.
    const auto account = *world.Accounts().UserById(player);
    EXPECT_TRUE(account.ShowsFacebookPicture);
    EXPECT_FALSE(account.ShowsFacebookName);

    FailFirst("POST", Monolith("/settings"));
    core->ToggleFacebookSettings().OnNext(Rx::unit);
    Settle();
    EXPECT_EQ(SettingsBodies().size(), 5U) << "no name flag after a refused picture flag";
    EXPECT_EQ(ignored.size(), 1U);
    EXPECT_TRUE(reported.empty());
}

TEST_F(CoreTest, PublicMatchingIsStoredOnTheDeviceAndSendsNothing) {
    // Setting up the player may have sent requests, and they must not count here.
    backend.ClearLog();
    for (const bool available : {false, true, false}) {
        core->ToggleAvailableForPublicMatching().OnNext(available);
        EXPECT_EQ(accounts->IsAvailableForPublicMatching(), available);
    }
    // Gives a request that was wrongly started time to finish before the log is read.
    Settle();
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(CoreTest, SupportOpensForTheStoredPlayerAndDoesNothingWithoutOne) {
    core->ContactSupport().OnNext(Rx::unit);
    core->RequestSupport().OnNext(Rx::unit);
    EXPECT_EQ(support->opened, (std::vector<std::string>{"contact " + Id(), "request " + Id()}));
    // From here on no player is stored. Both inputs must then stay silent, so the list keeps its
    // two entries and no error is shown.
    credentials->Clear();
    core->ContactSupport().OnNext(Rx::unit);
    core->RequestSupport().OnNext(Rx::unit);
    EXPECT_EQ(support->opened.size(), 2U);
    EXPECT_TRUE(reported.empty());
}

TEST_F(CoreTest, TheRatingInputsReachTheRatingCooldown) {
    core->ShowAppRater().OnNext(Rx::unit);
    EXPECT_EQ(host.Application().OpenedUrls(), std::vector<std::string>{"market://details?id=com.tallorin"});
    // Local to the test, so it is gone before TearDown destroys Core.
    Korvane::Testing::Recorder<Rx::Unit> ready(core->OnPreAppRaterReady());
    // With "0" stored the check lets the prompt through. After the reset the same check must hold
    // it back, so the count stays at one.
    preferences->SetString(Shell::Registry::RateAppService::RateUsTimeKey, "0");
    core->CheckForAppRater().OnNext(Rx::unit);
    EXPECT_EQ(ready.Values().size(), 1U);
    core->ResetAppRater().OnNext(Rx::unit);
    core->CheckForAppRater().OnNext(Rx::unit);
    EXPECT_EQ(ready.Values().size(), 1U) << "postponed";
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Domain
