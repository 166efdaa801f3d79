/*
 * Runs the match context from its inputs to the backend and back, with a game screen beside it. A
 * new game or a tap on the summary yields a turn, the turn starts a round, and the finished round
 * is posted; the match fetched again then fills the summary. The fixture records the context's
 * output streams, and the tests compare them with the backend's match records, its request log and
 * the published metrics. Nothing advances by itself, so transfers and host frames have to be
 * pumped between the steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/GameScreenRound.h"
#include "Match/Context.h"
#include "Match/MatchServicesFixture.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/PopupPresenter.h"
#include "Shell/Registry/EngineLocalizationService.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Backend::Reply;
using Domain::Dtos::Turn;
using Domain::Dtos::TurnFinished;
using Korvane::Testing::Recorder;
using NewGame = std::pair<std::string, std::int64_t>;

// The match feature as the application runs it: the match screens with the match context on their root, over the
// match services and the local backend, joined with the game screen's context as the coordinator joins them (a new
// turn starts a round on the board; a finished round goes back to the match as a played turn).
class MatchContextTest : public MatchServicesTest {
protected:
    void SetUp() override {
        MatchServicesTest::SetUp();
        game = std::make_unique<Game::Testing::GameScreenRound>();
        game->Initialize();
        auto& tutorials = *game->services.tutorials;
        // The join runs the countdown straight after Begin, with no CloseTutorial between them, so
        // the tutorials are marked as seen beforehand.
        tutorials.gameplaySeen = tutorials.doubleBonusSeen = tutorials.tripleBonusSeen = true;
        Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
        auto& host = game->host;
        auto audio = host.CreateObject("Audio");
        sounds = Shell::Delivery::Engine::BuildAudio(*audio, Shell::Delivery::Engine::AudioSettings::Load(shipped))
                     .SoundEffects;
        screens =
            Delivery::Engine::BuildMatchScreens(host, nullptr, Delivery::Engine::MatchSummarySettings::Load(shipped),
                                                Delivery::Engine::ProfileSettings::Load(shipped), *sounds);
        // Time and the back button come from the game screen's host, so both feature contexts
        // share one clock and move on with the same frames.
        time = std::make_unique<Shell::Registry::TimeService>(host.Timeline());
        back = std::make_shared<Shell::Registry::RxDeviceBackService>(*time, host.Input());
        context = screens.Root->AddComponent<Context>();
        // The order matters: the context gets its views, then its services, then a frame, and only
        // then the user through Setup. The recorders attach last, before a test sends its first
        // input.
        context->SetScene(screens, sounds);
        context->Initialize(MatchServices{
            .AdsServices = ads,
            .MatchMetrics = std::make_shared<Domain::Services::MatchMetrics>(metrics),
            .NavigationMetrics = std::make_shared<Shell::Navigation::NavigationMetrics>(metrics),
            .GameplayMetrics = std::make_shared<Game::Infrastructure::GameplayMetrics>(metrics),
            .SocialService = socialService,
            .TurnService = turnService,
            .MatchService = matchService,
            .CredentialsService = credentials,
            .BadgeService = badgeService,
            .DeviceBackService = back,
            .PopupPresenterService = popups,
            .LocalizationService = std::make_shared<Shell::Registry::EngineLocalizationService>(),
            .ErrorBus = errorBus,
            .IgnorableErrorBus = ignorableErrorBus,
        });
        Frame();
        context->Setup(player);
        Join();
        ready.Attach(context->MatchSummaryPresenter().OnReady());
        turns.Attach(context->OnNewTurn());
        languages.Attach(context->MatchLanguage());
    }
    // The join goes first because its handlers use the game, which is destroyed next together with
    // its host.
    void TearDown() override {
        joined.Dispose();
        ready.Dispose();
        game.reset();
        MatchServicesTest::TearDown();
    }

    // The coordinator's once-only row (a finished round is a played turn) and per-user row (a new turn starts a
    // round on the game screen).
    void Join() {
        joined.Add(game->context->OnRoundFinished().Subscribe(
            [finish = context->FinishTurn()](const Game::Domain::RoundSummary& round) {
                finish.OnNext(TurnFinished{round.Score, round.Words});
            }));
        // The turn's own number and board start the round. The countdown's frames run inside this
        // notification, so a test that has seen the turn arrive can trace words at once.
        joined.Add(context->OnNewTurn().Subscribe([this](const Turn& turn) {
            game->Begin(
                Game::Domain::Dtos::Board(turn.BoardFetched->BoardLetters(), turn.BoardFetched->WordDictionary()),
                turn.Match.Turn());
            game->RunCountDown();
        }));
    }

    // Transfers are pumped before the frame, so an answer that has arrived can show in that same
    // frame. The default delta of zero runs a frame without letting time pass.
    void Frame(float delta = 0.0f) {
        facility.Pump();
        game->host.RunFrame(delta);
    }
    // Frames and transfers until the condition holds or an error was reported.
    void Until(const std::function<bool()>& done) {
        // A reported error also ends the wait, so returning from here does not prove the
        // condition. Tests therefore assert the expected count afterwards, which also keeps them
        // from reading an empty list.
        PumpUntil([&] {
            game->host.RunFrame(0.0f);
            return done() || !reported.empty();
        });
    }
    void Tap(const Engine::GameObject& object) {
        game->events.Tap(Ui::EventSystem::ScreenCenter(object));
        Frame();
    }
    template <class C>
    void Tap(const std::shared_ptr<C>& component) {
        Tap(component->Object());
    }
    // Lets time pass in frames of 0.05 seconds, unlike Frame with its default of zero; Wait(0.2f)
    // takes about four of them.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) Frame(0.05f);
    }
    // The round on the game screen: two words traced, then the turn finished from the pause menu.
    void PlayTheRound() {
        int traced = 0;
        for (const auto& word : game->board.WordDictionary()) {
            if (traced == 2) break;
            // A word without a path on the board has no tiles, and Trace reads the first tile
            // without checking, so such a word is skipped and does not count towards the two.
            if (game->TilesOf(word).empty()) continue;
            game->Trace(word);
            ++traced;
        }
        game->Tap(game->screen.PauseView->PauseButton);
        game->Frame();
        game->Tap(game->screen.PauseView->FinishTurn);
        // Four seconds make 64 frames of 1/16 second, in which the finished round is carried to
        // the match context. Play runs host frames without pumping the facility, so callers follow
        // up with Until for the post and the refetch.
        game->Play(4.0);
    }
    // What the dashboard does for a match picked on it: the match fetched and shown.
    void Show(std::int64_t id) {
        // The recorder keeps the signals of earlier matches, so the wait is for one more than
        // before and not for the first. The summary is presented only once it has been filled.
        const auto before = ready.Values().size();
        context->ShowMatch().OnNext(Fetched(id));
        Until([&] { return ready.Values().size() > before; });
        context->MatchSummaryPresenter().Present();
        Frame();
    }

    std::unique_ptr<Game::Testing::GameScreenRound> game;
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    Delivery::Engine::MatchScreens screens;
    std::shared_ptr<Context> context;
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Shell::Navigation::PopupPresenter> popups = std::make_shared<Shell::Navigation::PopupPresenter>();
    std::unique_ptr<Shell::Registry::TimeService> time;
    std::shared_ptr<Shell::Registry::DeviceBackService> back;
    Rx::CompositeDisposable joined;
    Recorder<Rx::Unit> ready;
    Recorder<Turn> turns;
    Recorder<std::string> languages;
};

// An opponent id of 0 names nobody, and the backend pairs the match with a bot. The test follows
// the first round all the way: turn, play, one post, and a summary filled from the refetched
// match.
TEST_F(MatchContextTest, ANewGameAgainstABotIsPlayedOnTheGameScreenPostedAndShownOnTheSummary) {
    context->OnNewGame().OnNext({"en", 0});
    EXPECT_EQ(languages.Values(), std::vector<std::string>{"en"});
    Until([&] { return !turns.Values().empty(); });
    ASSERT_EQ(turns.Values().size(), 1u) << Korvane::ErrorMessage(reported.empty() ? nullptr : reported[0]);
    const auto matchId = turns.Values()[0].Match.Id();
    EXPECT_EQ(ads->Count("LoadInterstitial interstitial_classic"), 1);
    EXPECT_EQ(metrics->Count("gmp_game_created"), 1);
    ASSERT_TRUE(game->context->ShowingGame());

    PlayTheRound();
    Until([&] { return !ready.Values().empty(); });
    ASSERT_EQ(ready.Values().size(), 1u) << "the refetched match is selected and fills the summary";
    EXPECT_EQ(RequestsTo("/play-turn/1").size(), 1u);
    EXPECT_EQ(metrics->Count("gmp_turn_finished"), 1);
    const auto inWorld = InWorld(matchId);
    ASSERT_TRUE(inWorld.IsPresent());
    EXPECT_TRUE(inWorld->Rounds[0].Sides[0].Played && inWorld->Rounds[0].Sides[1].Played) << "the bot played too";
    const auto selected = matchService->MatchSelected();
    ASSERT_TRUE(selected.IsPresent());
    EXPECT_EQ(selected->Id(), matchId);
    // Both sides have played round one, so the match now stands at turn 2, and the title reads 2/3
    // while the totals still come from Rounds[0].
    EXPECT_EQ(selected->Turn(), 2);
    const auto& summary = *screens.Summary;
    EXPECT_EQ(summary.RoundsTitle->GetText(), "Round 2/3");
    EXPECT_EQ(summary.PlayerTotal->GetText(), std::to_string(inWorld->Rounds[0].Sides[0].Points));
    EXPECT_EQ(summary.OpponentTotal->GetText(), std::to_string(inWorld->Rounds[0].Sides[1].Points));
    EXPECT_EQ(screens.SummaryProfiles->Opponent->GetText().empty(), false);
    EXPECT_TRUE(reported.empty());
}

// A nonzero id names the opponent. The player gets a first turn at once, while the backend still
// marks the match as awaiting approval.
TEST_F(MatchContextTest, ANewGameAgainstAChosenPlayerAwaitsTheirApproval) {
    context->OnNewGame().OnNext({"en", rivalId});
    Until([&] { return !turns.Values().empty(); });
    ASSERT_EQ(turns.Values().size(), 1u);
    const auto inWorld = InWorld(turns.Values()[0].Match.Id());
    EXPECT_TRUE(inWorld->AwaitsApproval);
    EXPECT_EQ(inWorld->Players[1], rivalId);
}

TEST_F(MatchContextTest, PlayAndRematchFromTheSummaryStartTheTurnsOfTheMatchShown) {
    Recorder<Rx::Unit> resigned(context->OnMatchResigned());
    // With no match shown, both taps must be without effect. The later check that gmp_play_game
    // was counted once also covers this first tap on Play.
    Tap(screens.Summary->Play);
    Tap(screens.Summary->Rematch);
    EXPECT_TRUE(turns.Values().empty()) << "nothing shown yet under this wiring";

    context->OnNewGame().OnNext({"en", 0});
    Until([&] { return turns.Values().size() == 1; });
    PlayTheRound();
    Until([&] { return ready.Values().size() == 1; });
    const auto matchId = turns.Values()[0].Match.Id();

    Show(matchId);
    Tap(screens.Summary->Play);
    Until([&] { return turns.Values().size() == 2; });
    ASSERT_EQ(turns.Values().size(), 2u);
    // Play continues the same match: the id is unchanged, and the turn is 2 because round one was
    // posted before.
    EXPECT_EQ(turns.Values()[1].Match.Id(), matchId);
    EXPECT_EQ(turns.Values()[1].Match.Turn(), 2);
    EXPECT_EQ(metrics->Count("gmp_play_game"), 1);
    EXPECT_EQ(languages.Values().back(), "en");

    // Resigned through its popup, shown again, and asked for a rematch against the same bot.
    Show(matchId);
    Tap(screens.Summary->Resign);
    // The summary's button only opens the popup; the resignation is sent when the popup is
    // confirmed.
    Tap(screens.ResignPopUp->OkButton);
    Until([&] { return resigned.Values().size() == 1; });
    EXPECT_EQ(InWorld(matchId)->EndedReason, "RESIGNED");
    EXPECT_EQ(metrics->Count("gmp_resign"), 1);
    Wait(0.5f);
    // Showing the match fetches it again, now as an ended one, and that is what makes the Rematch
    // button active.
    Show(matchId);
    ASSERT_TRUE(screens.Summary->Rematch->Object().ActiveSelf());
    Tap(screens.Summary->Rematch);
    Until([&] { return turns.Values().size() == 3; });
    ASSERT_EQ(turns.Values().size(), 3u);
    const auto rematch = InWorld(turns.Values()[2].Match.Id());
    EXPECT_EQ(rematch->Players[1], InWorld(matchId)->Players[1]) << "the same opponent";
    EXPECT_EQ(rematch->Language, "en");
    EXPECT_TRUE(reported.empty());
}

// Play and rematch act on the match the summary shows: a new game's match reaches the summary only as the match
// fetched again after its posted round, and a match picked on the dashboard is a round behind once one is played.
TEST_F(MatchContextTest, PlayOnTheSummaryPlaysEachNextRoundOfTheMatchShownAndRematchFollowsItsEnd) {
    struct Case {
        const char* name;
        bool pickedAfterTheFirstRound;
    };
    const Case cases[] = {{"a new game", false}, {"a match picked on the dashboard", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders live through both cases, so each expected count is taken relative to what
        // was there before.
        const auto turnsBefore = turns.Values().size();
        context->OnNewGame().OnNext({"en", 0});
        Until([&] { return turns.Values().size() == turnsBefore + 1; });
        ASSERT_EQ(turns.Values().size(), turnsBefore + 1);
        const auto matchId = turns.Values().back().Match.Id();
        // Counts the posts of one round for this match alone, since the other case and the
        // rematches post to the same paths. The closing quote belongs to the searched text, so id
        // 1 does not match id 12.
        const auto posts = [&](int round) {
            std::size_t count = 0;
            for (const auto& request : RequestsTo("/play-turn/" + std::to_string(round))) {
                if (request.Body.find(R"("match_id":")" + std::to_string(matchId) + "\"") != std::string::npos) ++count;
            }
            return count;
        };
        // Round one comes from the new game itself; rounds two and three are started with Play on
        // the summary. The title is checked before the tap, which shows that the summary already
        // holds the match as it stands after the previous round.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            if (round > 1) {
                // As the navigation does: the game screen closes and the summary opens, then Play.
                game->context->GamePresenter()->Close();
                context->MatchSummaryPresenter().Present();
                Frame();
                EXPECT_EQ(screens.Summary->RoundsTitle->GetText(), "Round " + std::to_string(round) + "/3");
                const auto before = turns.Values().size();
                Tap(screens.Summary->Play);
                Until([&] { return turns.Values().size() == before + 1; });
                ASSERT_EQ(turns.Values().size(), before + 1) << "Play started nothing";
                context->MatchSummaryPresenter().Close();
                EXPECT_EQ(turns.Values().back().Match.Id(), matchId);
                EXPECT_EQ(turns.Values().back().Match.Turn(), round);
            }
            // Taken before the round is played, because the signal may already have arrived by the
            // time the wait begins.
            const auto filled = ready.Values().size();
            PlayTheRound();
            Until([&] { return ready.Values().size() == filled + 1; });
            ASSERT_EQ(ready.Values().size(), filled + 1) << "the summary was not filled after the round";
            // The pick adds a ready signal of its own, but the next round reads its starting count
            // afterwards. In round three the summary must show 3/3, so the refetched match has to
            // replace the picked one.
            if (round == 1 && c.pickedAfterTheFirstRound) Show(matchId);
        }
        // Exactly one post for each round: neither the refetches nor the pick from the dashboard
        // may send a round twice.
        for (int round = 1; round <= 3; ++round) EXPECT_EQ(posts(round), 1u) << "round " << round;
        ASSERT_TRUE(InWorld(matchId)->Ended);

        game->context->GamePresenter()->Close();
        context->MatchSummaryPresenter().Present();
        Frame();
        ASSERT_TRUE(screens.Summary->Rematch->Object().ActiveSelf());
        const auto before = turns.Values().size();
        Tap(screens.Summary->Rematch);
        Until([&] { return turns.Values().size() == before + 1; });
        ASSERT_EQ(turns.Values().size(), before + 1) << "Rematch started nothing";
        context->MatchSummaryPresenter().Close();
        const auto rematch = InWorld(turns.Values().back().Match.Id());
        // A rematch is a new match with its own id, against the same second player.
        EXPECT_NE(rematch->Id, matchId);
        EXPECT_EQ(rematch->Players[1], InWorld(matchId)->Players[1]) << "the same opponent";
        // The rematch's first round is played, so that the next case starts from a summary of its own.
        const auto filled = ready.Values().size();
        PlayTheRound();
        Until([&] { return ready.Values().size() == filled + 1; });
    }
    EXPECT_TRUE(reported.empty()) << Korvane::ErrorMessage(reported.empty() ? nullptr : reported[0]);
}

// Covers the two ways out of a match that never got going. An invitation is rejected and a waiting
// match is discarded, each through a button on the summary and a second one in its popup.
TEST_F(MatchContextTest, RejectAndDiscardThroughTheirPopupsChangeTheBackendsMatch) {
    Recorder<Rx::Unit> rejected(context->OnMatchRejected());
    Recorder<Rx::Unit> resigned(context->OnMatchResigned());
    const auto invitation = Invitation();
    Show(invitation.Id());
    ASSERT_TRUE(screens.Summary->Reject->Object().ActiveSelf());
    Tap(screens.Summary->Reject);
    Tap(screens.RejectPopUp->RejectButton);
    Until([&] { return rejected.Values().size() == 1; });
    EXPECT_EQ(InWorld(invitation.Id())->EndedReason, "REJECTED");
    EXPECT_EQ(metrics->Count("gmp_reject"), 1);
    Wait(0.5f);

    // A match of the player's still waiting for an opponent after the cancellation period, as the backend would
    // list it. The local backend pairs every random match with a bot at once and keeps running matches, so the
    // deletion's answer is scripted here.
    auto made = Run(matchService->CreateMatchWithOpponent("en", rivalId));
    ASSERT_EQ(made->Values().size(), 1u);
    const auto waiting = Fetched(made->Values()[0].Id());
    const auto deletion = "/ixtal/matches/delete/" + std::to_string(waiting.Id());
    backend.Answer("DELETE", deletion, Reply{200, "{}"});
    // Only the copy handed to the context is changed: it has no opponent and was created three
    // days ago, which makes the summary offer Discard. The backend's own match stays as it was
    // created.
    context->ShowMatch().OnNext(
        waiting.With({.HasOpponentAssigned = false, .CreateDate = LocalClock::Now() - std::chrono::days(3)}));
    Until([&] { return ready.Values().size() == 2; });
    context->MatchSummaryPresenter().Present();
    ASSERT_TRUE(screens.Summary->Discard->Object().ActiveSelf());
    Tap(screens.Summary->Discard);
    Tap(screens.DiscardPopup->DiscardButton);
    // A discard is announced on the same stream as a resignation, so the request log and the
    // metric are what tell the two apart.
    Until([&] { return resigned.Values().size() == 1; });
    EXPECT_EQ(RequestsTo(deletion).size(), 1u) << "a discard deletes the match";
    EXPECT_TRUE(RequestsTo("/resign/1").empty());
    EXPECT_EQ(metrics->Count("gmp_discard"), 1);
    EXPECT_TRUE(reported.empty());
}

// Tapping a profile only fetches it; the test then calls the presenter to open the screen, once
// the fetch has been signalled.
TEST_F(MatchContextTest, TheProfileScreensOpenWithBadgesAndStatisticsAndTheirBackResetsTheSummary) {
    backend.Answer("GET", "/ixtal/api/resources/user/" + std::to_string(playerId) + "/badges",
                   Reply{200, R"(["StoryQueenBronze"])"});
    Recorder<Rx::Unit> own(context->PlayerProfilePresenter().OnProfileFetched());
    Recorder<Rx::Unit> theirs(context->OpponentProfilePresenter().OnProfileFetched());
    const auto invitation = Invitation();
    Show(invitation.Id());
    Tap(screens.SummaryProfiles->Profile);
    Until([&] { return own.Values().size() == 1; });
    context->PlayerProfilePresenter().PresentFromOpponentMatchSummary();
    const auto& card = *screens.Profile->PlayerProfileView;
    EXPECT_EQ(card.Email->GetText(), "ana@example.com");
    EXPECT_EQ(card.Username->GetText(), "You");
    // The scripted answer holds a single badge, so exactly the medal with that key is on and the
    // others must be off.
    for (const auto& medal : card.Medals) EXPECT_EQ(medal.MedalOn->ActiveSelf(), medal.Key == "StoryQueenBronze");
    Tap(card.BackButton);
    EXPECT_EQ(screens.Animator->TriggerCount("Reset"), 1);
    context->PlayerProfilePresenter().Hide();

    context->MatchSummaryPresenter().Present();
    Frame();
    Tap(screens.SummaryProfiles->OpponentProfile);
    Until([&] { return theirs.Values().size() == 1; });
    context->OpponentProfilePresenter().PresentFromPlayerMatchSummary();
    EXPECT_EQ(screens.OpponentProfile->OpponentUsername->GetText(), "bea");
    EXPECT_EQ(screens.OpponentProfile->MyWins->GetText(), "0");
    Tap(screens.OpponentProfile->PlayerProfileView->BackButton);
    // The trigger count adds up over the test: one reset from the player's own profile and a
    // second from the opponent's.
    EXPECT_EQ(screens.Animator->TriggerCount("Reset"), 2);
    EXPECT_TRUE(reported.empty());
}

// SetUp has already set the player up once, so this is the second time. The new subscriptions must
// replace the old ones, or one new game would search for a match twice. The recorders and the
// join, attached after the first setup, must go on receiving.
TEST_F(MatchContextTest, AfterASecondSetupEachInputReachesTheCoreOnce) {
    context->Setup(player);
    // The total is fixed here, so adding or removing a subscription in the context means changing
    // this number too.
    EXPECT_EQ(context->Subscriptions(), 22u);
    context->OnNewGame().OnNext({"en", 0});
    Until([&] { return !turns.Values().empty(); });
    // Gives a duplicate request time to show up before the counts are checked.
    Wait(0.2f);
    EXPECT_EQ(RequestsTo("/find-match").size(), 1u);
    EXPECT_EQ(turns.Values().size(), 1u);
    EXPECT_EQ(languages.Values().size(), 1u);
}

// The failing game names an opponent and goes to the scripted path, while the second one goes
// through the random search. It can succeed only if the context still listens to OnNewGame after
// the error.
TEST_F(MatchContextTest, ABackendErrorEndsOnlyThatAttempt) {
    backend.Answer("POST", "/ixtal/matches/create-with-opponent", Reply{500, R"({"message":"down"})"});
    context->OnNewGame().OnNext({"en", rivalId});
    // The condition never holds, so the reported error is what ends this wait.
    Until([&] { return false; });
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(turns.Values().empty());
    // Without clearing, the next wait would stop at its first check because of the old error.
    reported.clear();
    context->OnNewGame().OnNext({"en", 0});
    Until([&] { return !turns.Values().empty(); });
    EXPECT_EQ(turns.Values().size(), 1u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
