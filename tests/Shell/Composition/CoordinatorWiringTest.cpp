/*
 * Checks which context hears an event, and in what order, once the wiring has joined
 * authentication, dashboard, game, match, economy, stories and single player. WireOnce makes the
 * connections that last without a user, and every authenticated or relinked user sets off a
 * further user wiring that replaces the one before. A test pushes an event on one side and
 * compares the lines that Taken returns, which also empties the journal for the next step. The
 * dashboard keeps a call list of its own that is not emptied, so counts on it add up over a test.
 */
#include "Shell/Composition/CoordinatorWiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/StandIn/RecordingDashboardContext.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Services::Dtos::User;
using Strings = std::vector<std::string>;
using Board = Game::Domain::Dtos::Board;
using Quest = Stories::Dtos::Quest;

// The contexts' sides of the wiring as subjects to push and observers and calls that write into one journal, over
// the dashboard's recording stand-in.
class CoordinatorWiringTest : public ::testing::Test {
protected:
    CoordinatorWiringTest() {
        // The On... members are streams that leave authentication, which the tests push through
        // the subjects. The others are observers that the wiring pushes into, and they note their
        // name.
        auto& a = ports.authentication;
        a.OnUserAuthenticated = authenticated.AsObservable();
        a.OnUserFacebookLink = facebookLinked.AsObservable();
        a.OnUserFacebookUnlink = facebookUnlinked.AsObservable();
        a.OnUserDidLogout = loggedOut.AsObservable();
        a.OnUserPasswordUpdated = passwordUpdated.AsObservable();
        a.OnFacebookError = facebookError.AsObservable();
        a.linkFacebook = Noted<Rx::Unit>("authentication.linkFacebook");
        a.logOut = Noted<Rx::Unit>("authentication.logOut");
        a.changePassword = Noted<Rx::Unit>("authentication.changePassword");
        a.unLinkFacebook = Noted<std::int64_t>("authentication.unLinkFacebook");
        a.updatePassword = Noted<std::string>("authentication.updatePassword");
        ports.dashboard = &dashboard;
        ports.game = {.onRoundFinished = roundFinished.AsObservable(),
                      .onMatchResigned = gameResigned.AsObservable(),
                      .StartRound = [this](const Board&, int round) { Write("game.StartRound " + std::to_string(round)); },
                      .SetBoardLanguage = [this](const std::string& l) { Write("game.SetBoardLanguage " + l); }};
        ports.match = {.finishTurn = Noted<Match::Domain::Dtos::TurnFinished>("match.finishTurn"),
                       .resignMatch = Noted<Rx::Unit>("match.resignMatch"),
                       .onNewGame = Noted<std::pair<std::string, std::int64_t>>("match.onNewGame"),
                       .showMatch = Noted<Services::Dtos::MatchFetched>("match.showMatch"),
                       .matchLanguage = matchLanguage.AsObservable(),
                       .onNewTurn = newTurn.AsObservable(),
                       .Setup =
                           [this](const User& user) {
                               // Fresh subjects for each user: a subscription taken before this
                               // call hears nothing of later pushes. That is why the three streams
                               // are offered as functions, which the wiring has to call after
                               // Setup. It also means that a test must sign in before it pushes
                               // into any of the three.
                               matchResigned = {};
                               matchRejected = {};
                               backWithReloading = {};
                               Write("match.Setup " + std::to_string(user.Id));
                           },
                       .OnMatchResigned = [this] { return matchResigned.AsObservable(); },
                       .OnMatchRejected = [this] { return matchRejected.AsObservable(); },
                       .OnBackWithReloading = [this] { return backWithReloading.AsObservable(); }};
        // The dashboard does not write into the journal, so this entry records how many set-ups it
        // has had by now. "1" for the first user proves that the dashboard came first; "0" would
        // mean that the economy was set up ahead of it.
        ports.metagame = {
            .Setup = [this] { Write("metagame.Setup after dashboard set-ups: " + std::to_string(dashboard.SetUps().size())); },
            .checkPowerUps = Noted<Rx::Unit>("metagame.checkPowerUps"),
            .openShop = Noted<Rx::Unit>("metagame.openShop"),
            .finishGame = Noted<Rx::Unit>("metagame.finishGame"),
            .readyToLoad = Noted<Rx::Unit>("metagame.readyToLoad"),
            .updateResources = Noted<Rx::Unit>("metagame.updateResources"),
            .onBuyOfferBundleFromDashboard =
                Noted<Metagame::Domain::Services::Dto::IncomingIap>("metagame.onBuyOfferBundleFromDashboard"),
            .buyInAppMessageOffer = Noted<std::string>("metagame.buyInAppMessageOffer"),
            .powerUpsConsumed = powerUpsConsumed.AsObservable(),
            .onOfferBundleTransactionSuccessful = offerBundleBought.AsObservable(),
            .OnIAPProductsFetched = [this] { return iapProducts.AsObservable(); }};
        ports.stories = {.SetUp = [this] { Write("stories.SetUp"); },
                         .FetchQuests = [this] { Write("stories.FetchQuests"); },
                         .questCompleted = Noted<Rx::Unit>("stories.questCompleted"),
                         .onStartGame = startGame.AsObservable(),
                         .onLanguageSelected = languageSelected.AsObservable(),
                         .onQuestRewardClaimed = rewardClaimed.AsObservable()};
        // An absent league tag is written as "-", so that it can be told from a tag in the
        // journal.
        ports.singlePlayer = {
            .SetLeague = [this](const Maybe<std::string>& tag) { Write("singlePlayer.SetLeague " + tag.Or(std::string("-"))); },
            .StartGame = [this](const Board&, const Quest& quest) { Write("singlePlayer.StartGame " + quest.Id); },
            .SetBoardLanguage = [this](const std::string& l) { Write("singlePlayer.SetBoardLanguage " + l); },
            .onQuittedGame = quitted.AsObservable(),
            .onTimeIsUp = timeIsUp.AsObservable(),
            .onFinishByScore = finishByScore.AsObservable()};
        // The ports have to be complete by now, as the wiring is built from them. WireOnce runs
        // here and nowhere else, so each test begins with the lasting connections in place and no
        // user wired.
        wiring = std::make_unique<CoordinatorWiring>(ports);
        wiring->WireOnce();
    }

    void Write(std::string line) { journal->push_back(std::move(line)); }
    template <class T>
    Rx::Observer<T> Noted(std::string name) {
        // Captures the shared pointer to the journal and not the fixture, so the observer shares
        // ownership of what it writes to. The value is dropped: a line proves that something
        // arrived, not what.
        return Rx::Observer<T>::Create([journal = journal, name](const T&) { journal->push_back(name); });
    }
    Strings Taken() {
        // Copies and then clears the same vector. Putting a new vector in its place would leave
        // the observers writing into the old one.
        Strings taken = *journal;
        journal->clear();
        return taken;
    }
    // How many times the journal holds the line since the last Taken.
    long Count(const std::string& line) const { return std::count(journal->begin(), journal->end(), line); }
    // Stands for a completed sign-in. The match, economy and story set-ups run within this call,
    // which is why most tests call Taken right after it to discard their lines.
    void SignIn(std::int64_t id) { authenticated.OnNext(User{.Id = id, .JoinDate = {}, .ExpirationTime = {}}); }

    std::shared_ptr<Strings> journal = std::make_shared<Strings>();
    Dashboard::StandIn::RecordingDashboardContext dashboard;
    Rx::Subject<User> authenticated, facebookLinked, facebookUnlinked;
    Rx::Subject<Rx::Unit> loggedOut, passwordUpdated, facebookError, gameResigned;
    Rx::Subject<Game::Domain::RoundSummary> roundFinished;
    Rx::Subject<std::string> matchLanguage, languageSelected;
    Rx::Subject<Match::Domain::Dtos::Turn> newTurn;
    Rx::Subject<Rx::Unit> matchResigned, matchRejected, backWithReloading;
    Rx::Subject<Rx::Unit> powerUpsConsumed, offerBundleBought, rewardClaimed;
    Rx::Subject<std::vector<Metagame::Domain::Services::Dto::IapProduct>> iapProducts;
    Rx::Subject<std::pair<Board, Quest>> startGame;
    Rx::Subject<Rx::Unit> quitted, timeIsUp, finishByScore;
    CoordinatorPorts ports;
    // Declared last and so destroyed first, while the ports, the subjects and the dashboard it is
    // connected to still exist.
    std::unique_ptr<CoordinatorWiring> wiring;
};

TEST_F(CoordinatorWiringTest, ARoundResultReachesTheMatchBeforeTheEconomy) {
    // Nobody has signed in, so this also shows that the links between game, match and economy come
    // from WireOnce and need no user.
    roundFinished.OnNext({.Score = 12, .Words = {}});
    EXPECT_EQ(Taken(), (Strings{"match.finishTurn", "metagame.finishGame"}));
    gameResigned.OnNext(Rx::unit);
    matchLanguage.OnNext("es");
    EXPECT_EQ(Taken(), (Strings{"match.resignMatch", "game.SetBoardLanguage es"}));
}

TEST_F(CoordinatorWiringTest, AnAuthenticatedUserIsSetUpOnTheDashboardFirstThenWiredInOrder) {
    SignIn(7);
    EXPECT_EQ(dashboard.SetUps().size(), 1u);
    // The journal gives the whole order: the dashboard, seen through the count of 1, then economy,
    // match and stories.
    EXPECT_EQ(Taken(), (Strings{"metagame.Setup after dashboard set-ups: 1", "match.Setup 7", "stories.SetUp"}));
    EXPECT_EQ(wiring->UserWirings(), 1);
}

TEST_F(CoordinatorWiringTest, EachUsersWiringEndsWhenTheNextOneArrives) {
    SignIn(7);
    loggedOut.OnNext(Rx::unit);
    SignIn(8);
    // Drops the set-up lines of both users, so that what follows comes from the pushes alone.
    Taken();
    dashboard.User().OnNewGame.OnNext({"es", 0});
    dashboard.User().OnChangingPassword.OnNext(Rx::unit);
    dashboard.User().OnMatchLoaded.OnNext(Services::Dtos::MatchFetched({}));
    dashboard.User().OnShopSelected.OnNext(Rx::unit);
    // This one goes towards the dashboard, so it leaves no line in the journal and is counted in
    // the dashboard's own calls below.
    passwordUpdated.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"match.onNewGame", "authentication.changePassword", "match.showMatch",
                                "metagame.openShop"}))
        << "once each, not once for each user";
    EXPECT_EQ(std::count(dashboard.Calls().begin(), dashboard.Calls().end(), "updatePasswordSucceed"), 1);
    // The two sign-ins made two set-ups and the resign makes the third, for user 8. The size is
    // asserted first because back() on an empty list is undefined.
    matchResigned.OnNext(Rx::unit);
    ASSERT_EQ(dashboard.SetUps().size(), 3u) << "one resign, one set-up";
    EXPECT_EQ(dashboard.SetUps().back().Id, 8);
}

TEST_F(CoordinatorWiringTest, AFacebookLinkOrUnlinkRunsTheWholeUserWiringAgain) {
    SignIn(7);
    Taken();
    // The linked user arrives as a complete new User value, and its FacebookName has to reach the
    // dashboard through the repeated set-up. The journal then reads "set-ups: 2", since the
    // dashboard again goes first.
    facebookLinked.OnNext(User{.Id = 7, .FacebookName = "Ana", .JoinDate = {}, .ExpirationTime = {}});
    ASSERT_EQ(dashboard.SetUps().size(), 2u);
    EXPECT_EQ(dashboard.SetUps().back().FacebookName, "Ana");
    EXPECT_EQ(Taken(), (Strings{"metagame.Setup after dashboard set-ups: 2", "match.Setup 7", "stories.SetUp"}));
    facebookUnlinked.OnNext(User{.Id = 7, .JoinDate = {}, .ExpirationTime = {}});
    EXPECT_EQ(dashboard.SetUps().size(), 3u);
    // One wiring for the sign-in, one for the link and one for the unlink.
    EXPECT_EQ(wiring->UserWirings(), 3);
}

TEST_F(CoordinatorWiringTest, TheDashboardHearsEachLinkAndUnlinkOnceAfterTheSetUpMadeForIt) {
    SignIn(7);
    const auto heard = [this] {
        Strings calls;
        for (const auto& call : dashboard.Calls()) {
            // The ending "linkFacebook" also matches "unlinkFacebook", so this one test keeps both
            // notices along with the set-ups.
            if (call.starts_with("Setup") || call.ends_with("linkFacebook")) calls.push_back(call);
        }
        return calls;
    };
    facebookLinked.OnNext(User{.Id = 7, .FacebookName = "Ana", .JoinDate = {}, .ExpirationTime = {}});
    facebookUnlinked.OnNext(User{.Id = 7, .JoinDate = {}, .ExpirationTime = {}});
    // The sign-in gives the first "Setup 7". The link and the unlink each add a set-up followed by
    // their own notice, so the notice always finds the dashboard already set up with the changed
    // user.
    EXPECT_EQ(heard(), (Strings{"Setup 7", "Setup 7", "linkFacebook", "Setup 7", "unlinkFacebook"}));
    loggedOut.OnNext(Rx::unit);
    SignIn(8);
    facebookLinked.OnNext(User{.Id = 8, .FacebookName = "Bo", .JoinDate = {}, .ExpirationTime = {}});
    const auto calls = heard();
    // The list still holds the first user's link, so two is one for each user. If every user
    // wiring added another subscription to the link stream, the later link would be reported
    // several times.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "linkFacebook"), 2) << "once for each link, whoever signed in";
    EXPECT_EQ(calls.back(), "linkFacebook");
}

TEST_F(CoordinatorWiringTest, EverySetUpsLogOutReachesTheAuthenticationOnce) {
    // Pushed before any sign-in, so these two commands have to be connected by WireOnce.
    dashboard.Pushes().FacebookLink.OnNext(Rx::unit);
    dashboard.Pushes().FacebookUnlink.OnNext(3);
    EXPECT_EQ(Taken(), (Strings{"authentication.linkFacebook", "authentication.unLinkFacebook"}));
    SignIn(7);
    // Copied before the second sign-in, because User() gives the streams of the newest set-up
    // afterwards.
    const auto firstLogOut = dashboard.User().OnLogOut;
    SignIn(8);
    Taken();
    firstLogOut.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), Strings{}) << "a set-up's log-out stream lasts until the next set-up";
    // The current stream gives exactly one line. Two would mean that the first set-up's log-out
    // had been joined on without ending it.
    dashboard.User().OnLogOut.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), Strings{"authentication.logOut"});
}

TEST_F(CoordinatorWiringTest, TheMatchesReloadedAfterAResignKeepTheDashboardWired) {
    SignIn(7);
    // Sets the dashboard up again without a new sign-in, so the user's streams are replaced under
    // the wiring. The two pushes below go into the new streams and arrive just if the wiring has
    // followed them.
    backWithReloading.OnNext(Rx::unit);
    ASSERT_EQ(dashboard.SetUps().size(), 2u);
    Taken();
    dashboard.User().OnNewGame.OnNext({"en", 42});
    dashboard.User().OnLogOut.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"match.onNewGame", "authentication.logOut"}));
}

TEST_F(CoordinatorWiringTest, APasswordChangeIsForwardedUntilTheNextLogOut) {
    SignIn(7);
    Taken();
    dashboard.User().OnPasswordChange.OnNext("secret1");
    // Forwarding has to end with the log-out itself and not with the next sign-in, since no one
    // signs in before the second push. The single line left is the first change.
    loggedOut.OnNext(Rx::unit);
    dashboard.User().OnPasswordChange.OnNext("secret2");
    EXPECT_EQ(Taken(), Strings{"authentication.updatePassword"});
}

TEST_F(CoordinatorWiringTest, TheEconomyIsReadyToLoadOnEveryReadyDashboardAndEveryConsumptionReport) {
    SignIn(7);
    Taken();
    // Presenting the dashboard with home is what counts as ready. A wiring that waited for a
    // consumption report as well would leave the journal empty here.
    dashboard.DashboardPresenter().PresentWithHome();
    EXPECT_EQ(Taken(), Strings{"metagame.readyToLoad"}) << "without any consumption";
    powerUpsConsumed.OnNext(Rx::unit);
    // The report and this second presentation leave one line each, so neither uses up or replaces
    // the other.
    dashboard.DashboardPresenter().PresentWithHome();
    EXPECT_EQ(Taken(), (Strings{"metagame.readyToLoad", "metagame.readyToLoad"}));
}

TEST_F(CoordinatorWiringTest, AQuestGameMeetsTheStoriesAndTheEconomy) {
    SignIn(7);
    Taken();
    Quest quest;
    quest.Id = "q1";
    quest.Tag = std::string("StoryKingBronze");
    // The order matters in the journal: power-ups are checked and the league is set from the
    // quest's tag before the game starts. The language comes through a stream of its own.
    startGame.OnNext({Board(), quest});
    languageSelected.OnNext("fr");
    EXPECT_EQ(Taken(), (Strings{"metagame.checkPowerUps", "singlePlayer.SetLeague StoryKingBronze",
                                "singlePlayer.StartGame q1", "singlePlayer.SetBoardLanguage fr"}));
    // Finishing by score is the one ending here that also completes the quest, and the stories
    // hear of it before the economy. Running out of time and quitting, pushed next, just finish
    // the game for the economy.
    finishByScore.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"stories.questCompleted", "metagame.finishGame"}));
    timeIsUp.OnNext(Rx::unit);
    quitted.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"metagame.finishGame", "metagame.finishGame"}));
    // The claimed reward updates the economy's resources. The two dashboard pushes after it each
    // ask for the quests again, so the same line appears twice.
    rewardClaimed.OnNext(Rx::unit);
    dashboard.Pushes().SinglePlayer.OnNext(Rx::unit);
    dashboard.Pushes().WaitingStories.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"metagame.updateResources", "stories.FetchQuests", "stories.FetchQuests"}));
}

TEST_F(CoordinatorWiringTest, ANewTurnStartsTheRoundThenRepublishesThePowerUps) {
    SignIn(7);
    Taken();
    Services::Dtos::MatchFetched::Fields match;
    // The turn of the match becomes the round number, so 2 here has to come out as
    // "game.StartRound 2". The board is passed along, but the fixture does not record it.
    match.Turn = 2;
    newTurn.OnNext({Services::Dtos::MatchFetched(match),
                    std::make_shared<Match::Domain::Dtos::BoardFetched>(Game::Domain::LetterGrid(), Strings{"sol"})});
    EXPECT_EQ(Taken(), (Strings{"game.StartRound 2", "metagame.checkPowerUps"}));
}

TEST_F(CoordinatorWiringTest, TheEconomysOffersReachTheDashboardAndItsPurchasesTheEconomy) {
    SignIn(7);
    Taken();
    // Products and bundle results travel to the dashboard and so appear in its calls, not in the
    // journal. The two purchases pushed after them travel the other way and are the journal's only
    // lines.
    iapProducts.OnNext({});
    offerBundleBought.OnNext(Rx::unit);
    dashboard.User().OnBuyOfferBundleProduct.OnNext({});
    dashboard.User().OnInAppMessagePurchase.OnNext("offer");
    EXPECT_EQ(Taken(), (Strings{"metagame.onBuyOfferBundleFromDashboard", "metagame.buyInAppMessageOffer"}));
    const auto& calls = dashboard.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "iapProductsFetched"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "offerBundleTransactionSuccessful"), 1);
}

TEST(HomeThemeTest, StartsOnceOnTheFirstTickWithNothingElsePlaying) {
    Rx::Subject<float> timeline;
    bool holding = true;
    int played = 0;
    // Static, so it needs no ports or user. The lambdas refer to local variables, which is fine
    // because the subscription is declared after them and goes first.
    const auto subscription =
        CoordinatorWiring::StartHomeTheme(timeline.AsObservable(), [&holding] { return holding; }, [&played] { ++played; });
    timeline.OnNext(0.016f);
    timeline.OnNext(0.016f);
    EXPECT_EQ(played, 0) << "the intro or a story track plays";
    // The two held ticks were not saved up: the first free tick starts the theme once.
    holding = false;
    timeline.OnNext(0.016f);
    EXPECT_EQ(played, 1);
    // Holds and releases again. A theme that merely followed the condition would start a second
    // time on the last tick.
    holding = true;
    timeline.OnNext(0.016f);
    holding = false;
    timeline.OnNext(0.016f);
    EXPECT_EQ(played, 1) << "never twice";
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Composition
