/*
 * Plays whole quest games through the context, from the countdown to one of three ends: the goal
 * reached, the time run out or the player quitting. The fixture joins a client layer that serves
 * the board with the QuestGame screens, and tests act by touches, taps and frames, then read
 * views, metrics and published events. Because one fixture often plays several games, counters and
 * recorders carry over between them, and a test must take a baseline, reset them or expect the
 * sum. Subscriptions are made once, before the first game, and have to keep working for later
 * ones.
 */
#include "SinglePlayerGame/SinglePlayerContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"
#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Game/Domain/Boards.h"
#include "Game/Infrastructure/HttpBoardService.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "SinglePlayerGame/QuestGame.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::SinglePlayerGame {
namespace {

using Game::Delivery::Testing::PowerUpStock;
using Korvane::Testing::Recorder;
using Stories::Dtos::Quest;
using Stories::Dtos::ResourceType;

// Has to match the space in the counted ad calls, or ending a video by hand would not reach the
// one on show.
constexpr const char* kStory = "rewarded_story";

// The tag and the event id come back as story_name and quest_name in the metrics, where Finished()
// checks them, so they change together. The goal is left to the caller because it decides whether
// a single word can win.
Quest PirateQuest(int goal) {
    return Quest{.Id = "m-1",
                 .DefinitionId = "d-1",
                 .EventId = "quest_PirateHookBronze",
                 .Tag = std::string("StoryPirateBronze"),
                 .Goal = goal,
                 .Title = "kv3_pirate_quest_1",
                 .IsBought = true,
                 .Rewards = {{ResourceType::Coins, 40}, {ResourceType::DoubleScore, 2}}};
}

// Quest games on a board the local backend served to a signed-in player, with the coordinator's subscriptions to
// the three outcomes made before the first game: the goal to the story mode, every outcome to the economy.
class SinglePlayerContextTest : public Services::Infrastructure::Testing::ClientLayerFixture,
                                public Testing::QuestGame {
protected:
    void SetUp() override {
        ClientLayerFixture::SetUp();
        StoreSignedIn(AddDeviceUser());
        Game::Infrastructure::HttpBoardService boards(authenticated, *ixtal);
        auto served = Run(boards.GetBoard("en"));
        // A fatal failure here also skips the test body, so no test runs without a board.
        ASSERT_EQ(served->Values().size(), 1u) << served->ErrorMessage();
        servedBoard = served->Values()[0];
        // TraceableWords() reads the board member, which is otherwise set only by Begin(). Filling
        // it here lets a test pick a word, and a goal to match, before any game starts.
        board = servedBoard;
        ASSERT_FALSE(TraceableWords().empty());

        quitted.Attach(context->OnQuittedGame());
        finished.Attach(context->OnFinishByScore());
        timesUp.Attach(context->OnTimeIsUp());
        // Subscribed ahead of the merged stream below, so a reached goal writes questCompleted
        // first and finishGame second; tests compare that order. A quit or a time-up writes
        // finishGame alone.
        coordinator.Add(context->OnFinishByScore().Subscribe([this] { outcomes.push_back("questCompleted"); }));
        coordinator.Add(Generic::PlindraxLanguage::ObservableExtensions::MergeEvents(
                            context->OnQuittedGame(), context->OnTimeIsUp(), context->OnFinishByScore())
                            .Subscribe([this] { outcomes.push_back("finishGame"); }));
        // A tutorial already seen closes at once, so in most tests only the countdown holds the
        // clock back.
        services.tutorials->questSeen = true;
    }
    void TearDown() override {
        // The subscriptions write into outcomes, which is declared after coordinator and so
        // destroyed before it. Disposing them here leaves nothing that could write into a vector
        // already gone.
        coordinator.Dispose();
        ClientLayerFixture::TearDown();
    }

    // A quest whose goal is out of reach unless a test says otherwise, started and played past the countdown.
    void StartPlaying(int goal = 100000) {
        Begin(servedBoard, PirateQuest(goal));
        board = servedBoard;
        RunCountDown();
    }
    // Stops on the last frame before the offer, so that one more Frame() brings it. With a limit
    // of 120 s and the clock at 0, it plays 119.8375 s, which takes 1918 frames of 1/16 s and
    // reaches 119.875; the next frame gives 119.9375, past 119.9.
    void PlayToJustBeforeTheOffer() { Play(context->TimeLimit - 0.1 - Elapsed() - FrameTime); }
    // Counts the finish events with the given result over all games of the fixture, skipping other
    // metrics. It also checks the names on each one it meets, with EXPECT because the fatal ASSERT
    // cannot be used in a function that returns a value.
    int Finished(bool win) const {
        int count = 0;
        for (const auto& event : services.metrics->events) {
            if (event.name != "gmp_quest_finished") continue;
            EXPECT_EQ(event.properties["story_name"], Analytics::Data::PropertyValue(std::string("StoryPirateBronze")));
            EXPECT_EQ(event.properties["quest_name"],
                      Analytics::Data::PropertyValue(std::string("quest_PirateHookBronze")));
            const bool won = event.properties["player_win"] == Analytics::Data::PropertyValue(true);
            count += won == win ? 1 : 0;
        }
        return count;
    }
    bool WinShown() const { return stories.QuestEnd->WinPanel->ActiveSelf(); }
    bool LoseShown() const { return stories.QuestEnd->LosePanel->ActiveSelf(); }
    bool TimesUpShown() const { return screen.Game.EndRoundView->Object().ActiveSelf(); }

    Game::Domain::Dtos::Board servedBoard;
    Recorder<Rx::Unit> quitted, finished, timesUp;
    Rx::CompositeDisposable coordinator;
    std::vector<std::string> outcomes;
};

TEST_F(SinglePlayerContextTest, TheGoalStopsTheClockWinsAndIsReportedOnce) {
    const auto words = TraceableWords();
    // The goal equals the points of the first traceable word, so tracing that one word reaches it
    // exactly.
    StartPlaying(words[0].second);
    Play(1.0);
    const float before = Elapsed();
    EXPECT_GT(before, 0.0f);

    Trace(words[0].first);
    EXPECT_EQ(finished.Values().size(), 1u);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Finished(true), 1);
    const auto& event = services.metrics->events.back();
    EXPECT_EQ(event.properties["score"], Analytics::Data::PropertyValue(std::int64_t{words[0].second}));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"questCompleted", "finishGame"}));

    // The clock has stopped: neither an offer nor time-up follows, and a later total changes nothing.
    Play(context->TimeLimit + 5.0);
    // The time played above goes 5 s beyond the full limit, enough for both the offer and the
    // time-up if the clock still ran.
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(TimesUpShown());
    EXPECT_TRUE(timesUp.Values().empty());
    if (words.size() > 1) Trace(words[1].first);
    EXPECT_EQ(finished.Values().size(), 1u);
    EXPECT_EQ(Finished(true), 1);
    EXPECT_EQ(Finished(false), 0);
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_NEAR(Elapsed(), before, 1e-3) << "the clock view stays where the goal stopped it";
}

TEST_F(SinglePlayerContextTest, OneOfferComesATenthOfASecondBeforeTheLimitByEntitlementAndCount) {
    struct Case {
        bool adsFree;
        int freeContinues;
        bool free;
    };
    // The free popup needs both an ads-free player and a continue in hand. Ads-free with none left
    // falls back to the video, and so does a player with ads who holds 3.
    const Case cases[] = {{true, 2, true}, {true, 0, false}, {false, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ads free " << c.adsFree << ", free continues " << c.freeContinues);
        services.adsDisabler->adsFree = c.adsFree;
        services.freeContinues->amount = c.freeContinues;
        StartPlaying();
        PlayToJustBeforeTheOffer();
        EXPECT_FALSE(OfferShown());
        Frame();
        EXPECT_EQ(screen.Game.FreeContinueView->IsShown(), c.free);
        EXPECT_EQ(screen.Game.VideoContinueView->IsShown(), !c.free);
        if (c.free) {
            EXPECT_EQ(screen.Game.FreeContinueView->RemainingAmountText->GetText(),
                      "Free continues left: " + std::to_string(c.freeContinues));
        }
        // Exact equality is meant below: a held clock must not move by even one frame.
        const float offeredAt = Elapsed();
        Play(2.0);
        EXPECT_EQ(Elapsed(), offeredAt) << "the offer holds the clock";
        EXPECT_TRUE(timesUp.Values().empty());
        // Neither offer was answered, so the popup would still be up when the next case checks
        // that none is shown. Hiding both saves asking which one it was.
        screen.Game.FreeContinueView->Hide();
        screen.Game.VideoContinueView->Hide();
    }
}

TEST_F(SinglePlayerContextTest, AContinueRaisesBothLimitsAndNoSecondOfferComes) {
    struct Case {
        const char* name;
        bool free;
    };
    // Both cases run in one fixture, so the spent continues and the time-ups are compared with
    // their counts at the start of the case.
    for (const auto& c : {Case{"video", false}, Case{"free", true}}) {
        SCOPED_TRACE(c.name);
        services.adsDisabler->adsFree = c.free;
        services.freeContinues->amount = 1;
        const int consumed = services.freeContinues->consumed;
        const std::size_t ended = timesUp.Values().size();
        StartPlaying();
        PlayToJustBeforeTheOffer();
        Frame();
        if (c.free) {
            Tap(screen.Game.FreeContinueView->Continue);
            EXPECT_EQ(services.freeContinues->consumed, consumed + 1);
        } else {
            Tap(screen.Game.VideoContinueView->Continue);
            EXPECT_EQ(services.ads->Count("ShowVideoReward rewarded_story"), 1);
            services.ads->CompleteVideo(kStory);
        }
        EXPECT_FALSE(OfferShown());
        // With the shipped values this is 120 + 15 = 135 s. The timer and the clock view each keep
        // a limit, and both have to rise: the view's is read here, the timer's is shown by when
        // the game ends.
        const float limit = context->TimeLimit + static_cast<float>(context->VideoRewardTime);
        EXPECT_EQ(screen.Game.Timer->TimeLimit(), limit) << "the clock view's limit";

        // The game runs on to the raised limit and ends there by time-up, without a second offer.
        Frame();
        // Stops half a second short of the raised limit. Elapsed() multiplies the view's fill by
        // its limit, so a fill still drawn against 120 s would be misread, 119.9375 / 120 x 135
        // being about 134.9; the frame played first gives the view a chance to redraw.
        Play(limit - 0.5 - Elapsed());
        EXPECT_TRUE(timesUp.Values().size() == ended && !TimesUpShown()) << "the timer's limit grew alike";
        // Carries the clock from about 134.5 to 135.5 s, through the tenth before the new limit
        // where a second offer would come, and over the limit itself.
        Play(1.0);
        EXPECT_FALSE(OfferShown());
        EXPECT_TRUE(TimesUpShown());
        // The time-up view runs for its whole duration before the event is published and the lose
        // screen appears; the half second is slack.
        Play(screen.Game.EndRoundView->Duration + 0.5);
        EXPECT_EQ(timesUp.Values().size(), ended + 1);
        EXPECT_TRUE(LoseShown());
        // The next case looks for exactly one shown video or plays without one, so old calls are
        // dropped.
        services.ads->calls.clear();
    }
}

TEST_F(SinglePlayerContextTest, ADeclinedContinuePlaysTheTimeUpThenPublishesItThenShowsTheLoseScreen) {
    struct Case {
        const char* name;
        bool free;
        std::function<void(SinglePlayerContextTest&)> decline;
    };
    const Case cases[] = {
        {"free continue surrendered", true, [](auto& t) { t.Tap(t.screen.Game.FreeContinueView->Surrender); }},
        {"video surrendered", false, [](auto& t) { t.Tap(t.screen.Game.VideoContinueView->Surrender); }},
        {"video cancelled", false,
         [](auto& t) {
             t.Tap(t.screen.Game.VideoContinueView->Continue);
             t.services.ads->CancelVideo(kStory);
         }},
        {"video that could not be shown", false,
         [](auto& t) {
             // The show is refused, so the tap alone declines the offer and no video has to be
             // ended.
             t.services.ads->videoAnswer = false;
             t.Tap(t.screen.Game.VideoContinueView->Continue);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.adsDisabler->adsFree = c.free;
        services.freeContinues->amount = 1;
        // The last case sets a refusal; clearing the answer lets a shown video wait for its
        // outcome again.
        services.ads->videoAnswer.reset();
        // Hides the fixture's recorder of the same name, so each case counts its own time-ups from
        // zero.
        const Recorder<Rx::Unit> timesUp(context->OnTimeIsUp());
        outcomes.clear();
        // Sound starts add up over the cases, so the cue is measured as a difference.
        const int backCues = screen.Game.SoundEffects->BackButton->Starts();
        StartPlaying();
        PlayToJustBeforeTheOffer();
        Frame();
        c.decline(*this);
        EXPECT_FALSE(OfferShown());
        EXPECT_EQ(screen.Game.SoundEffects->BackButton->Starts(), backCues + 1) << "one back cue";
        EXPECT_TRUE(TimesUpShown());
        EXPECT_TRUE(timesUp.Values().empty());

        // Starts as true so that a time-up that is never published also fails the check below.
        bool loseShownAtTimeUp = true;
        auto probe = context->OnTimeIsUp().Subscribe([&] { loseShownAtTimeUp = LoseShown(); });
        Play(screen.Game.EndRoundView->Duration + 0.5);
        probe.Dispose();
        EXPECT_EQ(timesUp.Values().size(), 1u);
        EXPECT_FALSE(loseShownAtTimeUp) << "time-up is published before the lose screen";
        EXPECT_TRUE(LoseShown());
        EXPECT_EQ(outcomes, std::vector<std::string>{"finishGame"});
        EXPECT_TRUE(finished.Values().empty());
        // Nothing brings the clock back to a second end.
        RegainFocus();
        PressBack();
        Play(30.0);
        EXPECT_EQ(timesUp.Values().size(), 1u);
        EXPECT_FALSE(PauseMenuOpen());
        // Clears the end screen, or the lose panel of this case would already be up when the next
        // one probes for it.
        stories.QuestEnd->Reset();
    }
    const auto& last = services.metrics->events.back();
    EXPECT_EQ(last.name, "gmp_quest_finished");
    EXPECT_EQ(last.properties["score"], Analytics::Data::PropertyValue(std::int64_t{0}));
    // One lost game for each of the four cases, counted over the whole fixture.
    EXPECT_EQ(Finished(false), 4);
}

TEST_F(SinglePlayerContextTest, QuittingShowsTheLoseScreenAndPublishesOnlyTheQuit) {
    StartPlaying();
    Play(2.0);
    Tap(screen.Game.PauseView->PauseButton);
    ASSERT_TRUE(PauseMenuOpen());
    // Read while the menu is open, so the later comparison covers the time both before and after
    // the quit.
    const float pausedAt = Elapsed();
    Tap(screen.Game.PauseView->FinishTurn);
    Play(3.0);
    EXPECT_EQ(quitted.Values().size(), 1u);
    EXPECT_TRUE(LoseShown());
    EXPECT_EQ(Finished(false), 1);
    EXPECT_EQ(Elapsed(), pausedAt) << "the clock does not run on after the quit";
    // Another full limit would bring the offer and the time-up if quitting had only paused the
    // clock.
    Play(context->TimeLimit);
    EXPECT_TRUE(timesUp.Values().empty());
    EXPECT_TRUE(finished.Values().empty());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(outcomes, std::vector<std::string>{"finishGame"});
}

TEST_F(SinglePlayerContextTest, ARegainedFocusPausesOnlyDuringPlay) {
    const auto words = TraceableWords();
    // Begin() is called directly because StartPlaying() would play through the countdown, which is
    // the first moment to be tested.
    Begin(servedBoard, PirateQuest(words[0].second));
    board = servedBoard;
    RegainFocus();
    Frame();
    EXPECT_FALSE(PauseMenuOpen()) << "not during the countdown";
    RunCountDown();
    Play(1.0);
    RegainFocus();
    EXPECT_TRUE(PauseMenuOpen());
    const float pausedAt = Elapsed();
    Play(1.0);
    EXPECT_EQ(Elapsed(), pausedAt);
    Tap(screen.Game.PauseView->ResumeButton);
    Play(1.0);
    EXPECT_GT(Elapsed(), pausedAt);
    // Reaching the goal ends the game, which gives the third moment: focus regained after the end.
    Trace(words[0].first);
    ASSERT_TRUE(WinShown());
    RegainFocus();
    Frame();
    EXPECT_FALSE(PauseMenuOpen()) << "not after the game";
}

TEST_F(SinglePlayerContextTest, TheClockWaitsForTheQuestTutorialAndTheCountdown) {
    // Undoes the fixture's default, so the tutorial stays open until it is tapped away.
    services.tutorials->questSeen = false;
    Begin(servedBoard, PirateQuest(100000));
    EXPECT_TRUE(screen.Game.TutorialView->QuestTutorial->ActiveInHierarchy());
    EXPECT_EQ(services.metrics->Count("nav_tutorial_stories"), 1);
    // The video is requested as the quest begins, long before an offer could need it.
    EXPECT_EQ(services.ads->Count("LoadVideoReward rewarded_story"), 1);
    // The countdown runs out 2 s before the tutorial is closed. The clock needs both to be over,
    // so it starts with the tap and reads 1 s after one more second.
    Play(screen.Game.PreGameView->CountDownTime + 2.0);
    EXPECT_EQ(Elapsed(), 0.0f) << "the countdown ended under the tutorial";
    Tap(screen.Game.TutorialView->CloseQuestTutorial);
    Play(1.0);
    EXPECT_NEAR(Elapsed(), 1.0f, 1e-3);
}

// The navigation presents the quest tutorial on the screen's ready, before the game's own wiring hears it; one
// seen before closes inside that delivery, and the clock must still run once the countdown is over.
TEST_F(SinglePlayerContextTest, AQuestWhoseTutorialClosesAtOnceStartsItsClockAfterTheCountdown) {
    const auto words = TraceableWords();
    Begin(servedBoard, PirateQuest(words[0].second));
    EXPECT_FALSE(screen.Game.TutorialView->TutorialPanel->ActiveSelf()) << "a tutorial seen before opens nothing";
    // The metric belongs to a tutorial that is really shown, so one closed at once reports
    // nothing.
    EXPECT_EQ(services.metrics->Count("nav_tutorial_stories"), 0);
    const double countdown = screen.Game.PreGameView->CountDownTime;
    // Played in two halves so that the clock can be read in the middle, which tells a clock that
    // waits from one that started with the screen.
    Play(countdown / 2);
    EXPECT_EQ(Elapsed(), 0.0f) << "the clock waits for the countdown";
    Play(countdown / 2);
    Play(1.0);
    EXPECT_NEAR(Elapsed(), 1.0f, 1e-3) << "the clock never started";
    Trace(words[0].first);
    EXPECT_EQ(finished.Values().size(), 1u) << "the board takes no word";
}

TEST_F(SinglePlayerContextTest, ASecondQuestDisposesTheFirstAndStartsTheClockAfresh) {
    const auto words = TraceableWords();
    StartPlaying();
    Play(5.0);
    // Scores in the first game, whose goal is out of reach, so that a total carried over would
    // show in the second game's bar.
    Trace(words[0].first);
    StartPlaying(words[0].second);
    EXPECT_EQ(screen.Game.Timer->TimeLimit(), context->TimeLimit);
    EXPECT_EQ(screen.Game.ScoreBarView->FillObjective(), 0.0f);
    Play(1.0);
    EXPECT_NEAR(Elapsed(), 1.0f, 1e-3);
    // The same word is taken again because the new game has its own record of words. Wiring left
    // from the first game would report the goal or the finish twice.
    Trace(words[0].first);
    EXPECT_EQ(finished.Values().size(), 1u) << "one game's wiring";
    EXPECT_EQ(outcomes, (std::vector<std::string>{"questCompleted", "finishGame"}));
    EXPECT_EQ(Finished(true), 1);
}

TEST_F(SinglePlayerContextTest, EachStoryHasItsSkinAndMusicAndAnyOtherTagTheClassicLook) {
    struct Case {
        Maybe<std::string> tag;
        std::size_t skin;  // in the settings' order, the classic look last
        // A pointer to a member, so that a row names a track without needing the music object,
        // which the loop supplies.
        Shell::Audio::BgmManager::Source Shell::Audio::BgmManager::*music;
    };
    using Music = Shell::Audio::BgmManager;
    // The order matters: the last two tags belong to no story and leave the music alone, so they
    // expect the wizard track started by the row before them.
    const Case cases[] = {{std::string("StoryKingBronze"), 1, &Music::KingStory},
                          {std::string("StoryWizardBronze"), 4, &Music::WizardStory},
                          {std::string("DailyChallenge"), 5, &Music::WizardStory},
                          {Maybe<std::string>(), 5, &Music::WizardStory}};
    // Must follow the order of settings.Skins, since one index picks both the view and its look.
    const std::shared_ptr<Stories::Delivery::SkinView> skins[] = {
        screen.PirateSkin, screen.KingSkin, screen.QueenSkin, screen.NinjaSkin, screen.WizardSkin, screen.ClassicSkin};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.Or(std::string("no tag")));
        auto quest = PirateQuest(100);
        quest.Tag = c.tag;
        Begin(servedBoard, quest);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(skins[i]->Object().ActiveSelf(), i == c.skin) << i;
        const auto& look = settings.Skins[c.skin];
        const auto& parts = *screen.GameplayReferences;
        EXPECT_EQ(parts.Pause->SpriteName(), look.PauseSprite);
        EXPECT_EQ(parts.FrameFill->GetColor(), look.FrameFillColor);
        EXPECT_EQ(parts.TimeBackground->GetColor(), look.TimeBackgroundColor);
        EXPECT_EQ(parts.PausePanel->GetColor(), look.PanelBackgroundColor);
        EXPECT_EQ(audio.Music->CurrentTrack(), (*audio.Music).*c.music) << "the story music, or the one playing";
    }
}

TEST_F(SinglePlayerContextTest, APowerUpWithNoWordLeftLogsAndDisablesOnlyItsButton) {
    std::vector<std::string> errorLines;
    // The sink is shared by the whole program and writes into a local vector, so it is taken out
    // again at the end of the test.
    Generic::Logger::Console::SetSink([&](bool isError, const std::string& line) {
        if (isError) errorLines.push_back(line);
    });
    PowerUpStock stock(screen.Game.PowerUpsView, PowerUpStock::Each(2));
    // Every word of this board can be traced, so that none is left to suggest or grant.
    servedBoard = Game::Domain::Testing::MakeBoard("c,a,t,s,o,r,e,d,d,o,g,x,n,e,w,z", "CAT,CATS,CORE,DOG,RAT,NEW,ODE");
    // The board is replaced before this call, which passes it to Begin(). The default goal of
    // 100000 keeps the game going while every word is traced.
    StartPlaying();
    for (const auto& [word, points] : TraceableWords()) Trace(word);
    Tap(screen.Game.PowerUpsView->SuggestWord);
    EXPECT_EQ(errorLines, std::vector<std::string>{"PowerUpError: No Words To Suggest"});
    EXPECT_FALSE(screen.Game.PowerUpsView->SuggestWord->Interactable());
    // One empty search must not disable the other power-ups: GrantWords stays live until its own
    // tap fails, and TimeFreeze, which needs no word, stays live to the end.
    EXPECT_TRUE(screen.Game.PowerUpsView->GrantWords->Interactable());
    Tap(screen.Game.PowerUpsView->GrantWords);
    EXPECT_EQ(errorLines.back(), "PowerUpError: No Words To Grant");
    EXPECT_FALSE(screen.Game.PowerUpsView->GrantWords->Interactable());
    EXPECT_TRUE(screen.Game.PowerUpsView->TimeFreeze->Interactable());
    Generic::Logger::Console::SetSink(nullptr);
}

}  // namespace
}  // namespace Korvane::Tallorin::SinglePlayerGame
