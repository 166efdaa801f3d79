/*
 * Follows coins, power-ups, store purchases, daily rewards and mission rewards from a tap to the
 * backend's books and back to the screen. EconomyTest opens the shop and reads the balance the
 * backend holds; DailyMissionTest builds on it to start games and claim missions. The tests note
 * the balance before an action and check the difference after it, on the screen and in the world.
 * The player must be signed up before the balance is read or set, as both go by the player's id.
 * Boot restarts the app while the backend and the device's store carry on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "EndToEnd/EndToEndFixture.h"
#include "Platform/Native/StorePurchasing.h"
#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Friends.h"
#include "backend/World/Missions.h"
#include "backend/World/SeededUsers.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using namespace std::chrono_literals;

constexpr const char* shopTab = "NavigationBar/ShopButton";
constexpr const char* coinsShown = "Shop/Resources/Coins";
constexpr const char* markWordsShown = "Shop/Resources/MarkWordCounter/Amount";
// The stem of the row's buttons: "/Buy1" and "/Buy5" are appended to it, and to those "/Price" or
// "/Amount".
constexpr const char* markWordRow = "Shop/Products/Content/MarkWord";
constexpr const char* firstCoinPack = "Shop/Products/Content/CoinPacks/CoinPack0";
constexpr const char* confirmation = "Shop/TransactionSuccessful/Panel/Accept";
constexpr const char* rewardSection = "Shop/Products/Content/DailyReward";

// A new player, signed up on this device, and the economy the backend keeps for them.
class EconomyTest : public EndToEndFixture {
protected:
    Backend::Economy& Economy() { return world.Get<Backend::Economy>(); }
    // Asks the backend afresh on each call, so a value to compare with later has to be kept in a
    // variable.
    std::int64_t Held(const std::string& resource) { return Economy().Balance(player).at(resource); }
    // The shop tab, once its catalogue and the balance are shown.
    ::testing::AssertionResult OpenShop() {
        // The outcome is ignored on purpose: if the tab never comes into reach, the tap below
        // fails and says so.
        app->RunUntil([&] { return app->IsTouchable(shopTab); });  // the loading panel may still be fading
        if (auto tapped = app->Tap(shopTab); !tapped) return tapped;
        const std::string price = std::string(markWordRow) + "/Buy1/Price";
        // A price stands for the loaded catalogue and matching coins for the loaded balance. Both
        // are needed, or a test could read the shop's placeholder texts.
        const bool loaded = app->RunUntil([&] {
            return app->IsShown("Shop") && !app->TextOf(price).empty() &&
                   app->TextOf(coinsShown) == std::to_string(Held(Backend::Economy::Coins));
        });
        if (loaded) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the shop shows " << (app->IsShown("Shop") ? "" : "nothing: ") << "coins \""
               << app->TextOf(coinsShown) << "\" (the backend holds " << Held(Backend::Economy::Coins)
               << "), a mark word for \"" << app->TextOf(price) << "\"";
    }
    // A shortcut, then frames until its scroll brought the element into reach.
    ::testing::AssertionResult ScrollTo(const std::string& shortcut, const std::string& element) {
        if (auto tapped = app->Tap("Shop/Shortcuts/" + shortcut); !tapped) return tapped;
        // The shortcut's scroll takes some frames, and the element cannot be tapped until it has
        // come into reach. The limit of 300 ends the wait if the scroll leads elsewhere.
        if (app->RunUntil([&] { return app->IsTouchable(element); }, 300)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << element << " never came into reach: " << app->WhyNotTouchable(element);
    }

    // The countdown the reward section shows, in seconds.
    int TimerSeconds() const {
        const std::string timer = std::string(rewardSection) + "/Timer/";
        // The leading "0" lets an empty text count as 0 where stoi would throw, and does not
        // change a number: "07" becomes "007", read as 7 in base ten.
        const auto part = [&](const char* name) { return std::stoi("0" + app->TextOf(timer + name)); };
        // For example 23, 59 and 58 give 82800 + 3540 + 58 = 86398 seconds.
        return part("Hours") * 3600 + part("Minutes") * 60 + part("Seconds");
    }
};

TEST_F(EconomyTest, CoinsBuyAPowerUpAtTheBackendsPriceAndAPressTheCoinsDoNotCoverChangesNothing) {
    SignUpNewPlayer("buyer@example.com");
    // 450 pays for one mark word at 100 and leaves 350, which is short of the 400 that five cost.
    // The one balance thus serves both halves of the test.
    Economy().SetBalance(player, {{Backend::Economy::Coins, 450}});
    ASSERT_TRUE(OpenShop()) << "the shop showed " << app->TextOf(coinsShown);
    EXPECT_EQ(app->TextOf(markWordsShown), "0");

    const std::string one = std::string(markWordRow) + "/Buy1";
    ASSERT_TRUE(ScrollTo("MarkWordShortcut", one)) << "the mark-word row never came into view";
    EXPECT_EQ(app->TextOf(one + "/Amount"), "1");
    EXPECT_EQ(app->TextOf(one + "/Price"), "100");
    ASSERT_TRUE(app->Tap(one));
    // Coins and mark words are awaited together, so that a state with just one of them updated
    // does not pass.
    ASSERT_TRUE(app->RunUntil([&] { return app->TextOf(coinsShown) == "350" && app->TextOf(markWordsShown) == "1"; }))
        << "coins " << app->TextOf(coinsShown) << ", mark words " << app->TextOf(markWordsShown);
    EXPECT_EQ(Held(Backend::Economy::Coins), 350);
    EXPECT_EQ(Held("mark word"), 1);

    // Five cost 400: the shop answers with its coin packs, and nothing is traded.
    const std::string five = std::string(markWordRow) + "/Buy5";
    EXPECT_EQ(app->TextOf(five + "/Price"), "400");
    // The first purchase has sent its trade already, so the count is compared with this value and
    // not with zero.
    const auto trades = RequestsTo("/shop/trade/");
    ASSERT_TRUE(app->Tap(five));
    // The press scrolls the shop to its coin packs; the first one in reach shows that the player
    // is led there.
    EXPECT_TRUE(app->RunUntil([&] { return app->IsTouchable(firstCoinPack); }, 300)) << "no way to more coins shown";
    // Leaves time for a trade sent late, which the unchanged request count would then give away.
    app->RunFrames(30);
    EXPECT_EQ(RequestsTo("/shop/trade/"), trades);
    EXPECT_EQ(app->TextOf(coinsShown), "350");
    EXPECT_EQ(app->TextOf(markWordsShown), "1");
    EXPECT_EQ(Held(Backend::Economy::Coins), 350);
    EXPECT_EQ(Held("mark word"), 1);
}

TEST_F(EconomyTest, ACoinPackBoughtInTheStoreIsCreditedOnceAndItsTransactionClosed) {
    SignUpNewPlayer("buyer@example.com");
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(ScrollTo("CoinsShortcut", firstCoinPack));
    EXPECT_EQ(app->TextOf(std::string(firstCoinPack) + "/Quantity"), "500");
    EXPECT_EQ(app->TextOf(std::string(firstCoinPack) + "/Price"), "$ 0.99");
    // The starting balance of a new player is not fixed here, so the test checks the 500 added to
    // it.
    const auto before = Held(Backend::Economy::Coins);

    ASSERT_TRUE(app->Tap(firstCoinPack));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(confirmation); })) << "the purchase was never confirmed";
    // Not waited for: by the time the confirmation can be tapped, the coins must already be shown
    // and credited.
    EXPECT_EQ(app->TextOf(coinsShown), std::to_string(before + 500));
    EXPECT_EQ(Held(Backend::Economy::Coins), before + 500);
    EXPECT_EQ(Economy().Redemptions().size(), 1u);
    // The store's side of the purchase: nothing left open and one transaction finished, so a later
    // start has nothing to redeem again.
    const auto& store = Native::Purchasing::Store::Device();
    EXPECT_TRUE(store.OpenTransactions().empty());
    EXPECT_EQ(store.FinishedTransactions().size(), 1u);

    ASSERT_TRUE(app->Tap(confirmation));
    EXPECT_TRUE(app->RunUntil([&] { return !app->IsShown("Shop/TransactionSuccessful"); }));
    // Accepting the confirmation must not credit the pack a second time; these frames would let
    // such a credit arrive.
    app->RunFrames(60);
    EXPECT_EQ(Held(Backend::Economy::Coins), before + 500) << "credited once";
    EXPECT_EQ(app->TextOf(coinsShown), std::to_string(before + 500));
}

// One backend serves the game's runs one after another, as run.sh keeps it up while the game restarts: a coin
// pack bought on a first device, then one bought by another player on a device whose store starts afresh. Each
// purchase is the store's own transaction, so each is credited.
TEST_F(EconomyTest, APurchaseOfALaterRunAgainstTheSameBackendIsCreditedToo) {
    const std::string emails[] = {"first.run@example.com", "later.run@example.com"};
    for (const auto& email : emails) {
        SCOPED_TRACE(email);
        // The running app goes first, then the device's data, so the next sign-up begins on a
        // fresh device. The backend and its world stay as they are.
        app.reset();
        AppHarness::WipeDevice();
        SignUpNewPlayer(email);
        ASSERT_TRUE(OpenShop());
        ASSERT_TRUE(ScrollTo("CoinsShortcut", firstCoinPack));
        // Taken anew in each round, since the sign-up has made another player the current one.
        const auto before = Held(Backend::Economy::Coins);
        ASSERT_TRUE(app->Tap(firstCoinPack));
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(confirmation); }))
            << "the purchase was never confirmed";
        EXPECT_EQ(app->TextOf(coinsShown), std::to_string(before + 500));
        EXPECT_EQ(Held(Backend::Economy::Coins), before + 500);
    }
    // One redemption from each device. If the later transaction were taken for a repeat of the
    // first, there would be one.
    EXPECT_EQ(Economy().Redemptions().size(), 2u);
}

TEST_F(EconomyTest, APurchaseLeftOpenWhenItsRedemptionFailedIsRedeemedOnceAtTheNextStart) {
    SignUpNewPlayer("buyer@example.com");
    // The path holds the player's id, so it can be built only after the sign-up.
    const std::string redemption = "/ixtal/api/shop/purchase/ios/user/" + std::to_string(player);
    // Atomic because the backend may run its handler on another thread than the test that polls
    // the count.
    std::atomic<int> answered{0};
    // Takes over this one route. The first request finds the count at 0 and gets a 500; the count
    // is then 1, so later requests go on to the world's own handler and are redeemed as usual.
    backend.Handle("POST", redemption, [this, &answered](const Backend::RecordedRequest& request) {
        // The first redemption meets a backend that cannot answer it.
        return answered++ == 0 ? Backend::Reply(500, "unavailable") : world.AsHandler()(request);
    });
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(ScrollTo("CoinsShortcut", firstCoinPack));
    const auto before = Held(Backend::Economy::Coins);
    ASSERT_TRUE(app->Tap(firstCoinPack));
    // The count rises when the request is handled, before the app has its answer; the frames that
    // follow let the app deal with the failure.
    ASSERT_TRUE(app->RunUntil([&] { return answered == 1; })) << "no redemption was sent";
    app->RunFrames(60);
    // The failed redemption must leave no trace but the open transaction: no coins and no
    // confirmation.
    EXPECT_EQ(Held(Backend::Economy::Coins), before);
    EXPECT_EQ(Native::Purchasing::Store::Device().OpenTransactions().size(), 1u) << "the store keeps it open";
    EXPECT_FALSE(app->IsShown("Shop/TransactionSuccessful"));

    // The device is not wiped, so its store still has the open transaction when the app starts
    // again.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(app->RunUntil([&] { return Native::Purchasing::Store::Device().OpenTransactions().empty(); }))
        << "the open transaction was never redeemed";
    // One request that failed and one that succeeded. A higher count would mean that the app
    // redeemed again.
    EXPECT_EQ(answered.load(), 2);
    EXPECT_EQ(Held(Backend::Economy::Coins), before + 500);
    // The request answered with 500 never reached the world, so just the second one is on its
    // books.
    EXPECT_EQ(Economy().Redemptions().size(), 1u);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(app->TextOf(coinsShown), std::to_string(before + 500));

    // Another start, now with no open transaction: neither the request count nor the balance may
    // move.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(OpenShop());
    app->RunFrames(60);
    EXPECT_EQ(answered.load(), 2) << "nothing is left to redeem";
    EXPECT_EQ(Held(Backend::Economy::Coins), before + 500);
}

TEST_F(EconomyTest, TheDailyRewardIsClaimedWhenDueAndNotAgainUntilItsNextTime) {
    SignUpNewPlayer("buyer@example.com");
    // Fixes the three rewards before the claim. The tapped card gets the first, 50 coins, and the
    // others get the rest from left to right, so with the middle one tapped the left shows x2 and
    // the right x1.
    Economy().ScriptNextRewards(player, {{Backend::Economy::Coins, 50}, {"mark word", 2}, {"time freeze", 1}});
    const auto before = Held(Backend::Economy::Coins);
    EXPECT_TRUE(app->RunUntil([&] { return app->IsShown(std::string(shopTab) + "/ShopNotificationIdle"); }))
        << "the shop tab never marked the reward that is due";
    ASSERT_TRUE(OpenShop());
    const std::string middle = std::string(rewardSection) + "/MiddleCard";
    ASSERT_TRUE(app->IsTouchable(middle));
    ASSERT_TRUE(app->Tap(middle));
    // The amount shows up once the card has been turned, so the texts of all three cards are read
    // after this.
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown(middle + "/Reward/Amount"); })) << "no reward revealed";
    EXPECT_EQ(app->TextOf(middle + "/Reward/Amount"), "x50");
    EXPECT_EQ(app->TextOf(std::string(rewardSection) + "/LeftCard/Reward/Amount"), "x2");
    EXPECT_EQ(app->TextOf(std::string(rewardSection) + "/RightCard/Reward/Amount"), "x1");
    ASSERT_TRUE(app->RunUntil([&] { return app->TextOf(coinsShown) == std::to_string(before + 50); }));
    EXPECT_EQ(Held(Backend::Economy::Coins), before + 50);

    // Then the countdown to the next one, and the cards take no claim.
    ASSERT_TRUE(app->RunUntil([&] { return app->IsShown(std::string(rewardSection) + "/Timer"); }, 600));
    // The countdown starts at 86400 seconds and has run a little by now, so from 86340 up to 86400
    // is accepted.
    EXPECT_GE(TimerSeconds(), 24 * 3600 - 60) << "a day from the claim";
    EXPECT_LE(TimerSeconds(), 24 * 3600);
    EXPECT_FALSE(app->IsShown(std::string(shopTab) + "/ShopNotificationIdle"));
    const auto claims = RequestsTo("/rewards/user/");
    // The result of the tap is left unchecked: whether it is refused or lands on the card, no
    // claim may be sent.
    app->Tap(std::string(rewardSection) + "/LeftCard");
    app->RunFrames(120);
    EXPECT_EQ(RequestsTo("/rewards/user/"), claims);
    EXPECT_EQ(Held(Backend::Economy::Coins), before + 50);
    EXPECT_EQ(app->TextOf(coinsShown), std::to_string(before + 50));
}

// The daily missions of a first day: three rounds, a game with a friend, three power-ups used.
class DailyMissionTest : public EconomyTest {
protected:
    // Ends in a slash, so element names are appended to it directly.
    static constexpr const char* round = "MultiplayerCanvas/GameScreen/";

    // A mission that has not been made yet gives false, not an error, so a wait can begin before
    // the daily missions exist. The first mission with this definition decides.
    bool MissionIs(const std::string& definition, const std::string& status) {
        for (const auto& mission : world.Get<Backend::Missions>().MissionsOf(player)) {
            if (mission.DefinitionId == definition) return mission.Status == status;
        }
        return false;
    }
    // From home: the missions popup, the claim of the one completed mission, until the backend holds the claim.
    void ClaimTheCompletedMission(const std::string& definition) {
        // The method returns void because the ASSERT macros need that. It expects home to be open
        // with exactly one completed mission, since the mark it waits for is the one for a single
        // claim.
        const std::string missions = "Home/Content/MissionsGroup/Missions";
        ASSERT_TRUE(app->RunUntil([&] { return app->IsShown("Home/Content/MissionsGroup/NotificationOne"); }))
            << "home marks no mission to claim";
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(missions); })) << app->WhyNotTouchable(missions);
        ASSERT_TRUE(app->Tap(missions));
        std::string claim;
        ASSERT_TRUE(app->RunUntil([&] {
            // The completed mission may sit on any of the three cards, so the wait tries them all
            // and keeps the path of the button in reach.
            for (const char* card : {"MissionCard0", "MissionCard1", "MissionCard2"}) {
                const std::string button = std::string("MissionsPopup/Cards/") + card + "/Claim";
                if (app->IsTouchable(button)) claim = button;
            }
            return !claim.empty();
        })) << "no mission card offers a claim";
        // With a single claim on show, the path found above must belong to the completed mission.
        EXPECT_EQ(app->CountShown("Claim"), 1u) << "one mission is completed";
        ASSERT_TRUE(app->Tap(claim));
        // Callers read the balance as soon as this method returns, so it has to wait for the
        // backend and not just for the tap.
        ASSERT_TRUE(app->RunUntil([&] { return MissionIs(definition, "CLAIMED"); }))
            << "the claim never reached the backend";
        EXPECT_TRUE(app->RunUntil([&] { return !app->IsTouchable(claim); })) << "the card still offers its claim";
    }
    // New game, an opponent (a friend of the player's, or a random one), then play: the round opens.
    void StartAGame(bool withAFriend) {
        const auto friendId = world.Get<Backend::SeededUsers>().Friend();
        // Done before the selector opens, so that the friend is in the list it loads. It is needed
        // for a random opponent too, because the wait for the friend's entry below comes before
        // the choice.
        world.Get<Backend::Friends>().MakeFriends(player, friendId);
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("Home/Content/NewGame"); }));
        ASSERT_TRUE(app->Tap("Home/Content/NewGame"));
        const std::string entry = "OpponentSelector/GridArea/OpponentsGrid/Opponent";
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(entry); })) << "no friend to choose";
        EXPECT_EQ(app->TextOf(entry + "/Name"), world.Accounts().UserById(friendId)->Username);
        // Play is tapped after either choice; the tap here only selects the opponent.
        ASSERT_TRUE(app->Tap(withAFriend ? entry : std::string("OpponentSelector/RandomOpponent")));
        ASSERT_TRUE(app->Tap("OpponentSelector/Play"));
        ASSERT_TRUE(app->RunUntil([&] { return app->IsShown(std::string(round) + "Board"); })) << "no round opened";
    }
};

// The player starts a game with a friend and leaves the app in the middle of its round; at the next start the
// completed mission is claimed from home.
TEST_F(DailyMissionTest, AGameWithAFriendCompletesItsMissionWhoseRewardIsClaimedIntoTheBalance) {
    SignUpNewPlayer("friendly@example.com");
    // The mission must be active before the game starts, or the game could not count towards it.
    ASSERT_TRUE(app->RunUntil([&] { return MissionIs("daily-friendly-game", "ACTIVE"); })) << "no daily missions";
    StartAGame(true);
    // Starting the game is enough to complete this mission, though its round is still being
    // played.
    ASSERT_TRUE(app->RunUntil([&] { return MissionIs("daily-friendly-game", "COMPLETED"); }));
    // Read after the completion and before the claim, so the difference below, 30 coins and one
    // time freeze, comes from the claim alone.
    const auto coins = Held(Backend::Economy::Coins);
    const auto timeFreezes = Held("time freeze");

    // Leaves the open round by a restart; the player comes back to home, where the mission is
    // marked.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    ClaimTheCompletedMission("daily-friendly-game");
    EXPECT_EQ(Held(Backend::Economy::Coins), coins + 30);
    EXPECT_EQ(Held("time freeze"), timeFreezes + 1);
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("MissionsPopup/Back"); }))
        << app->WhyNotTouchable("MissionsPopup/Back");
    ASSERT_TRUE(app->Tap("MissionsPopup/Back"));
    // Home has to take up the claimed coins without another start.
    EXPECT_TRUE(app->RunUntil([&] { return app->TextOf("Home/Content/Coins") == std::to_string(coins + 30); }))
        << "home shows " << app->TextOf("Home/Content/Coins");
    EXPECT_FALSE(app->IsShown("Home/Content/MissionsGroup/NotificationOne"));
}

// A round against a random opponent played to its end, the player's last mark word used in it, then back home
// through the match summary. The player has two power-ups of the mission used already.
TEST_F(DailyMissionTest, APowerUpUsedInARoundCompletesItsMissionWhoseRewardIsClaimedIntoTheBalance) {
    SignUpNewPlayer("powered@example.com");
    ASSERT_TRUE(app->RunUntil([&] { return MissionIs("daily-powerups-3", "ACTIVE"); })) << "no daily missions";
    // At 2 of 3, a single use in the round completes the mission.
    ASSERT_TRUE(world.Get<Backend::Missions>().SetProgress(player, "daily-powerups-3", 2));
    // One mark word is enough for that use, and the round must show the amount as "1" before it is
    // tapped.
    Economy().SetBalance(player, {{"mark word", 1}});
    // Progress and balance were set in the world directly, so the app is started again to load
    // them before the game.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    StartAGame(false);
    const std::string tutorial = "Overlay/RoundTutorials/TutorialPanel/GameplayTutorial";
    // The tutorial of a first round lies over the game and is closed before the power-up is
    // tapped.
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(tutorial + "/CloseGameplayTutorial"); }));
    ASSERT_TRUE(app->Tap(tutorial + "/CloseGameplayTutorial"));
    const std::string markWord = std::string(round) + "PowerUps/MarkWord";
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(markWord) && app->TextOf(markWord + "/Amount") == "1"; }))
        << app->WhyNotTouchable(markWord);
    ASSERT_TRUE(app->Tap(markWord));
    // The round's clock runs out (the power-ups' tutorial of a first use closed); the continue offer, when it comes,
    // is declined.
    for (int i = 0; i < 400 && !app->IsShown("Interstitial") && !app->IsShown("Match/MatchSummary"); ++i) {
        // Steps of 0.25 let the round's clock run out in few frames: 400 of them make 100 at most.
        // The loop ends sooner, once the interstitial or the match summary shows.
        app->Frame(0.25f);
        // Looked for after each frame, as neither this tutorial nor the continue offer is sure to
        // come, or to come at a set moment.
        if (app->IsTouchable(std::string(round) + "PowerUpsTutorial/Close")) {
            ASSERT_TRUE(app->Tap(std::string(round) + "PowerUpsTutorial/Close"));
        }
        if (app->IsTouchable(std::string(round) + "VideoContinue/PopUp/Surrender")) {
            ASSERT_TRUE(app->Tap(std::string(round) + "VideoContinue/PopUp/Surrender"));
        }
    }
    // Checked in the backend before the rewards are clicked through, so a use that was not counted
    // fails here and not at the claim.
    ASSERT_TRUE(app->RunUntil([&] { return MissionIs("daily-powerups-3", "COMPLETED"); }));
    // The desktop's simulated interstitial after the round, then the first round's rewards tutorial.
    const std::string rewardsTutorial = "Overlay/RoundTutorials/TutorialPanel/RewardsTutorial/CloseRewardsTutorial";
    // The ad and the tutorial come in turn before the summary's back button can be reached, so
    // both are dealt with first.
    ASSERT_TRUE(RunUntilPastTheAds([&] { return app->IsTouchable(rewardsTutorial); }))
        << app->WhyNotTouchable(rewardsTutorial);
    ASSERT_TRUE(app->Tap(rewardsTutorial));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("Match/MatchSummary/Back"); }))
        << "no match summary: " << app->WhyNotTouchable("Match/MatchSummary/Back");
    ASSERT_TRUE(app->Tap("Match/MatchSummary/Back"));  // to the matches tab
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("NavigationBar/HomeButton"); }))
        << app->WhyNotTouchable("NavigationBar/HomeButton");
    // The summary's back button leads to the matches tab, but the mission is claimed from home.
    ASSERT_TRUE(app->Tap("NavigationBar/HomeButton"));
    ASSERT_TRUE(RunUntilHome());
    // Noted right before the claim, so the one more double score below is the mission's reward and
    // nothing the round gave.
    const auto doubleScores = Held("double score");
    ClaimTheCompletedMission("daily-powerups-3");
    EXPECT_EQ(Held("double score"), doubleScores + 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
