#include "Game/Domain/Core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/MultiplayerCore.h"
#include "Game/Domain/RoundFakes.h"
#include "Game/Domain/RoundScreen.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using namespace Domain::Testing;
using Dtos::Tile;
using Korvane::Testing::Recorder;
using Lines = std::vector<std::string>;
using Guesses = std::vector<GuessSummary>;

// A round as the match screen builds it: the clock over a hand-driven timeline, the core, the collector, and the
// screen's observers attached in the screen's order.
struct Round {
    explicit Round(RoundSettings settings = {}, const std::string& words = "cat,cats,core,dog,rat,new,ode",
                   std::vector<Tile> initialTiles = {})
        : clock(settings.timeLimit),
          board(RoundBoard(words)),
          core(board, std::move(initialTiles), {}, picker, ads, continues, clock.timer, settings.Make()),
          screen(core, collector, &log) {}

    // The lines the screen wrote while `action` ran.
    Lines During(const std::function<void()>& action) {
        const std::size_t from = log.size();
        action();
        return Lines(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
    }
    void Frames(int count, float delta = 1) { clock.Frames(count, delta); }

    FrameClock clock;
    std::shared_ptr<ScriptedPicker> picker = std::make_shared<ScriptedPicker>();
    std::shared_ptr<FakeAdsDisabler> ads = std::make_shared<FakeAdsDisabler>();
    std::shared_ptr<FakeFreeContinueService> continues = std::make_shared<FakeFreeContinueService>();
    Dtos::Board board;
    Core core;
    MultiplayerCore collector;
    Lines log;
    RoundScreen screen;
};

bool Heard(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(CoreTest, OneValidSubmissionIsHeardInTheOrderTheScreenNeeds) {
    Round r;
    r.screen.Trace(TilesOf("CATS"));
    EXPECT_EQ(r.During([&] { r.screen.SubmitGesture(); }),
              (Lines{"selection ", "found CATS", "score 8", "word score 8", "verdict Valid", "word '' 0"}));
}

TEST(CoreTest, RefusedSubmissionsChangeNeitherTheWordsNorTheTotal) {
    struct Case {
        std::string name;
        std::vector<Tile> traced;
        std::string verdict;
    };
    const Case cases[] = {
        {"repeated", TilesOf("CATS"), "verdict Repeated"},
        {"not a word of the board", {Tile::Create(0, 2), Tile::Create(0, 1), Tile::Create(0, 0)}, "verdict Invalid"},
        {"nothing traced", {}, "verdict Invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Round r;
        r.screen.TraceAndSubmit(TilesOf("CATS"));
        r.screen.Trace(c.traced);
        EXPECT_EQ(r.During([&] { r.screen.SubmitGesture(); }), (Lines{"selection ", c.verdict, "word '' 0"}));
        EXPECT_EQ(Describe(r.screen.Found()), "CATS");
    }
}

// Whoever listens first, a submit is judged with the word traced before it.
TEST(CoreTest, ASubmitIsJudgedWithTheWordTracedBeforeIt) {
    using Attach = std::function<Rx::Disposable(const Core&)>;
    const std::pair<std::string, Attach> firstObservers[] = {
        {"the traced word", [](const Core& core) { return core.OnWordUpdated().Subscribe(); }},
        {"the selection", [](const Core& core) { return core.OnTilesSelected().Subscribe(); }},
        {"the verdicts", [](const Core& core) { return core.OnSubmittedWord().Subscribe(); }},
    };
    for (const auto& [name, attach] : firstObservers) {
        SCOPED_TRACE(name);
        FrameClock clock;
        Core core(RoundBoard(), {}, {}, std::make_shared<ScriptedPicker>(), std::make_shared<FakeAdsDisabler>(),
                  std::make_shared<FakeFreeContinueService>(), clock.timer, RoundSettings().Make());
        Rx::Disposable first = attach(core);
        Recorder<WordUpdated> words(core.OnWordUpdated());
        Recorder<WordSubmitted> verdicts(core.OnSubmittedWord());
        Recorder<Guesses> found(core.OnGuessSummary());
        std::vector<Tile> selected;
        for (const auto& tile : TilesOf("CAT")) {
            core.SelectTile().OnNext(Move::Create(tile, selected));
            selected.push_back(tile);
        }
        core.Submit().OnNext({});
        EXPECT_EQ(verdicts.Values(), std::vector<WordSubmitted>{WordSubmitted::Valid});
        EXPECT_EQ(Describe(found.Values().back()), "CAT");
        EXPECT_EQ(words.Values().back(), WordUpdated("", 0));
        first.Dispose();
    }
}

TEST(CoreTest, DoubleScoreDoublesTheTotalAndTheTracedWordButNotTheWordsOwnScore) {
    Round r;
    r.screen.PressDoubleScore();
    EXPECT_TRUE(Heard(r.During([&] { r.screen.Trace(TilesOf("CATS")); }), "word 'CATS' 16"));
    EXPECT_EQ(r.During([&] { r.screen.SubmitGesture(); }),
              (Lines{"selection ", "found CATS", "score 16", "word score 16", "verdict Valid", "word '' 0"}));
    EXPECT_EQ(r.screen.Found().back().Score(), 8);
    r.Frames(10);
    EXPECT_EQ(r.log.back(), "double score off");
    r.screen.TraceAndSubmit(TilesOf("CORE"));
    EXPECT_EQ(r.screen.Found().size(), 2u);
    r.screen.FinishTurnFromPauseMenu();
    ASSERT_EQ(r.screen.Summaries().size(), 1u);
    EXPECT_EQ(r.screen.Summaries()[0].Score, 24);
    EXPECT_EQ(Describe(r.screen.Summaries()[0].Words), "CATS,CORE");
}

TEST(CoreTest, RefusedTouchesLeaveTheSelectionAndTheWord) {
    Round r;
    r.screen.Touch(Tile::Create(0, 0));
    EXPECT_EQ(r.During([&] { r.screen.Touch(Tile::Create(0, 2)); }), Lines{"tile refused"});
    EXPECT_EQ(r.During([&] { r.screen.Touch(Tile::Create(0, 0)); }), Lines{"tile refused"});
    EXPECT_EQ(r.During([&] { r.screen.Touch(Tile::Create(1, 1)); }),
              (Lines{"selection (0,0)(1,1)", "word 'CR' 4", "tile (1,1)"}));
}

TEST(CoreTest, EveryNewObserverGetsTheInitialTilesAndOnlyTheFirstTheZeroTotal) {
    const std::vector<Tile> initial = {Tile::Create(2, 2)};
    FrameClock clock;
    Core core(RoundBoard(), initial, {GuessSummary("DOG", 5)}, std::make_shared<ScriptedPicker>(),
              std::make_shared<FakeAdsDisabler>(), std::make_shared<FakeFreeContinueService>(), clock.timer,
              RoundSettings().Make());
    Recorder<std::vector<Tile>> firstTiles(core.OnTilesSelected());
    Recorder<std::vector<Tile>> laterTiles(core.OnTilesSelected());
    Recorder<int> firstTotals(core.OnScoreUpdated());
    Recorder<int> laterTotals(core.OnScoreUpdated());
    Recorder<Guesses> firstFound(core.OnGuessSummary());
    Recorder<Guesses> laterFound(core.OnGuessSummary());
    EXPECT_EQ(firstTiles.Values(), std::vector<std::vector<Tile>>{initial});
    EXPECT_EQ(laterTiles.Values(), std::vector<std::vector<Tile>>{initial});
    EXPECT_EQ(firstTotals.Values(), std::vector<int>{0});
    EXPECT_TRUE(laterTotals.Values().empty());
    EXPECT_EQ(firstFound.Values(), std::vector<Guesses>{{GuessSummary("DOG", 5)}});
    EXPECT_TRUE(laterFound.Values().empty());
}

TEST(CoreTest, ATakenGrantedWordIsHeardInTheOrderItsObserversCameAndLeavesTheTrace) {
    Round r;
    r.screen.PressGrantWords();
    ASSERT_EQ(r.log.back(), "granted CAT");
    r.screen.Trace({Tile::Create(3, 0), Tile::Create(3, 1)});
    // Reaching the granted word's key tile takes it; the next word is offered after it was counted.
    EXPECT_EQ(r.During([&] { r.screen.Touch(Tile::Create(2, 0)); }).size(), 3u);
    r.screen.SubmitGesture();
    EXPECT_EQ(r.During([&] { r.screen.Touch(TilesOf("CAT")[0]); }),
              (Lines{"selection (0,0)", "found CAT", "score 5", "granted word score 5", "verdict Valid", "granted CATS",
                     "word 'C' 3", "tile (0,0)"}));
}

TEST(CoreTest, AGrantedWordIsCountedOnceEvenWhenItsTileIsReachedAgain) {
    Round r(RoundSettings(), "cat,at,coats");
    r.screen.PressGrantWords();
    EXPECT_TRUE(Heard(r.During([&] { r.screen.Touch(TilesOf("CAT")[0]); }), "no word to grant"));
    r.screen.SubmitGesture();
    r.screen.Touch(TilesOf("CAT")[0]);
    r.screen.SubmitGesture();
    r.screen.Touch(TilesOf("CAT")[0]);
    EXPECT_EQ(Describe(r.screen.Found()), "CAT");
    r.screen.FinishTurnFromPauseMenu();
    EXPECT_EQ(r.screen.Summaries().back().Score, 5);
}

TEST(CoreTest, AGrantedWordThatWasMarkedEndsTheMark) {
    Round r(RoundSettings(), "cats,cat");
    r.screen.PressMarkWord();
    r.picker->preferred = {"CATS"};
    r.screen.PressGrantWords();
    ASSERT_EQ(r.screen.MarkedPath(), TilesOf("CATS"));
    EXPECT_EQ(r.During([&] { r.screen.Touch(TilesOf("CATS")[0]); }).at(2), "marked word found");
    EXPECT_TRUE(r.screen.MarkedPath().empty());
}

TEST(CoreTest, MarkWordWithEveryWordFoundMarksNothingAndTheRoundGoesOn) {
    Round r(RoundSettings(), "cat,dogs");
    r.screen.TraceAndSubmit(TilesOf("CAT"));
    EXPECT_TRUE(r.During([&] { r.screen.PressMarkWord(); }).empty());
    r.screen.Trace(TilesOf("DOG"));
    EXPECT_EQ(r.During([&] { r.screen.SubmitGesture(); }), (Lines{"selection ", "verdict Invalid", "word '' 0"}));
    r.Frames(90);
    EXPECT_EQ(r.screen.Summaries().back().Score, 5);
}

TEST(CoreTest, EveryFreezeIsRepeatedWhateverTheFreezeDoes) {
    Round r;
    Recorder<Rx::Unit> frozen(r.core.OnTimeFrozen());
    r.screen.PressTimeFreeze();
    r.screen.PressTimeFreeze();
    r.core.FreezeTime().OnNext(Rx::unit);
    EXPECT_EQ(frozen.Values().size(), 3u);
}

TEST(CoreTest, PausesAreFlags) {
    Round r;
    r.core.Pauses().OnNext(true);
    r.core.Pauses().OnNext(true);
    r.Frames(5);
    r.core.Pauses().OnNext(false);
    r.Frames(2);
    EXPECT_EQ(r.screen.Elapsed(), 2);
}

struct ContinueCase {
    std::string name;
    bool adsFree;
    int amount;
    std::string offer;
};

TEST(CoreTest, TheWarningATenthBeforeTheLimitOffersOneContinueAndHoldsGameTime) {
    const ContinueCase cases[] = {
        {"ads-free with free continues", true, 2, "free continue offered"},
        {"ads-free without free continues", true, 0, "video continue offered"},
        {"with ads", false, 5, "video continue offered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundSettings settings;
        settings.timeLimit = 60;
        Round r(settings);
        r.ads->adsFree = c.adsFree;
        r.continues->amount = c.amount;
        r.screen.TraceAndSubmit(TilesOf("CATS"));
        Lines heard;
        int frames = 0;
        while (heard.empty() && frames < 4000) {
            heard = r.During([&] { r.Frames(1, 1.0f / 60.0f); });
            ++frames;
        }
        EXPECT_EQ(heard, Lines{c.offer});
        EXPECT_GE(r.screen.Elapsed(), 59.9f);
        EXPECT_LT(r.screen.Elapsed(), 60.0f);
        // Held: the offer stands while the frames go on.
        const float offeredAt = r.screen.Elapsed();
        r.Frames(600, 1.0f / 60.0f);
        EXPECT_EQ(r.screen.Elapsed(), offeredAt);
        EXPECT_TRUE(r.screen.Summaries().empty());

        r.screen.AcceptContinue();
        r.Frames(14 * 60, 1.0f / 60.0f);
        EXPECT_TRUE(r.screen.Summaries().empty());
        const Lines end = r.During([&] { r.Frames(2 * 60, 1.0f / 60.0f); });
        EXPECT_EQ(end, (Lines{"round over", "summary 8: CATS"}));
        EXPECT_EQ(r.continues->consumed, 0);
    }
}

TEST(CoreTest, ADeclinedContinueEndsTheRoundWithTheScoreSoFar) {
    for (bool video : {true, false}) {
        SCOPED_TRACE(video ? "video" : "free");
        RoundSettings settings;
        settings.timeLimit = 10;
        Round r(settings);
        r.ads->adsFree = !video;
        r.continues->amount = 1;
        r.screen.TraceAndSubmit(TilesOf("CORE"));
        r.Frames(10, 0.995f);
        ASSERT_EQ(r.log.back(), video ? "video continue offered" : "free continue offered");
        EXPECT_EQ(r.During([&] {
            if (video) {
                r.screen.DeclineVideoContinue();
            } else {
                r.screen.DeclineFreeContinue();
            }
        }),
                  (Lines{"round over", "summary 8: CORE"}));
        r.Frames(100);
        EXPECT_EQ(r.screen.Summaries().size(), 1u);
    }
}

TEST(CoreTest, OneFrameAcrossTheWarningAndTheLimitEndsTheRoundWithoutAnOffer) {
    RoundSettings settings;
    settings.timeLimit = 10;
    Round r(settings);
    r.Frames(1, 9);
    EXPECT_EQ(r.During([&] { r.Frames(1, 5); }), (Lines{"round over", "summary 0: "}));
}

TEST(CoreTest, QuittingFromThePauseMenuGivesOneSummaryAndNoTimeUp) {
    RoundSettings settings;
    settings.timeLimit = 10;
    Round r(settings);
    r.screen.TraceAndSubmit(TilesOf("DOG"));
    r.screen.OpenPauseMenu();
    EXPECT_EQ(r.During([&] { r.screen.FinishTurnFromPauseMenu(); }), Lines{"summary 5: DOG"});
    r.screen.ClosePauseMenu();
    EXPECT_TRUE(r.During([&] { r.Frames(20); }).empty());
    EXPECT_EQ(r.screen.Summaries().size(), 1u);
}

// A whole round on a hand-driven timeline of 60 frames a second, as a player plays it.
TEST(CoreTest, AScriptedRoundFromTheCountdownToTheSummary) {
    Round r;
    auto play = [&r](float seconds) { r.Frames(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60.0f); };
    auto near = [](float a, float b) { return std::abs(a - b) < 0.05f; };

    // The round starts held until the countdown ends.
    r.core.Pauses().OnNext(true);
    play(3);
    EXPECT_EQ(r.screen.Elapsed(), 0);
    r.core.Pauses().OnNext(false);
    play(2);

    // A slip off the path is refused and the word goes on.
    r.screen.Touch(Tile::Create(0, 0));
    EXPECT_TRUE(Heard(r.During([&] { r.screen.Touch(Tile::Create(2, 2)); }), "tile refused"));
    for (const auto& tile : {Tile::Create(0, 1), Tile::Create(0, 2), Tile::Create(0, 3)}) r.screen.Touch(tile);
    EXPECT_TRUE(Heard(r.During([&] { r.screen.SubmitGesture(); }), "verdict Valid"));
    EXPECT_TRUE(Heard(r.During([&] { r.screen.TraceAndSubmit(TilesOf("CATS")); }), "verdict Repeated"));
    EXPECT_TRUE(Heard(r.During([&] {
        r.screen.TraceAndSubmit({Tile::Create(3, 3), Tile::Create(2, 3)});
    }),
                      "verdict Invalid"));

    // Mark word shows the longest word left until it is found.
    r.screen.PressMarkWord();
    EXPECT_EQ(r.screen.MarkedPath(), TilesOf("CORE"));
    EXPECT_TRUE(Heard(r.During([&] { r.screen.TraceAndSubmit(TilesOf("CORE")); }), "marked word found"));

    // Double score for 10 s of game time.
    r.screen.PressDoubleScore();
    EXPECT_TRUE(Heard(r.During([&] { r.screen.TraceAndSubmit(TilesOf("DOG")); }), "score 26"));
    play(9.5f);
    EXPECT_FALSE(Heard(r.log, "double score off"));
    play(0.6f);
    EXPECT_TRUE(Heard(r.log, "double score off"));
    const float beforePause = r.screen.Elapsed();
    EXPECT_TRUE(near(beforePause, 12.1f));

    // The pause menu holds everything.
    r.screen.OpenPauseMenu();
    play(30);
    r.screen.ClosePauseMenu();
    EXPECT_EQ(r.screen.Elapsed(), beforePause);

    // The freeze holds only the clock, for 5 s of game time.
    r.screen.PressTimeFreeze();
    play(5.5f);
    EXPECT_TRUE(near(r.screen.Elapsed(), beforePause + 0.5f));
    EXPECT_EQ(r.screen.FreezeCooldown().back(), 5);

    // Suggestions follow the player's finds.
    r.screen.PressSuggestWords();
    EXPECT_EQ(r.screen.Suggestion(), "CAT");
    r.screen.TraceAndSubmit(TilesOf("CAT"));
    EXPECT_EQ(r.screen.Suggestion(), "RAT");
    play(8.1f);
    EXPECT_TRUE(r.screen.Suggestion().empty());

    // A granted word is taken by reaching its key tile.
    r.screen.PressGrantWords();
    ASSERT_EQ(Word(r.screen.GrantedWord()).Read(), "RAT");
    r.screen.Touch(TilesOf("RAT")[0]);
    r.screen.SubmitGesture();
    EXPECT_EQ(Describe(r.screen.Found()), "CATS,CORE,DOG,CAT,RAT");
    play(12.1f);
    EXPECT_TRUE(Heard(r.log, "grant over"));
    EXPECT_TRUE(r.screen.Summaries().empty());

    // The continue offer at the warning, accepted: 15 s more, and the round ends at the raised limit.
    play(90 - r.screen.Elapsed() - 0.05f);
    EXPECT_EQ(r.log.back(), "video continue offered");
    r.screen.AcceptContinue();
    play(14.9f);
    EXPECT_TRUE(r.screen.Summaries().empty());
    play(0.5f);
    ASSERT_EQ(r.screen.Summaries().size(), 1u);
    EXPECT_EQ(r.screen.Summaries()[0].Score, 34);
    EXPECT_EQ(Describe(r.screen.Summaries()[0].Words), "CATS,CORE,DOG,CAT,RAT");
    EXPECT_TRUE(r.screen.Summaries()[0].Words[2] == GuessSummary("DOG", TilesOf("DOG"), 5));
    EXPECT_TRUE(near(r.screen.Elapsed(), 105));
}

TEST(MultiplayerCoreTest, EveryQuitGivesTheLatestTotalAndWords) {
    MultiplayerCore collector;
    Recorder<RoundSummary> summaries(collector.OnRoundFinished());
    collector.Quit().OnNext(Rx::unit);
    collector.UpdateScore().OnNext(16);
    collector.UpdateGuesses().OnNext({GuessSummary("CATS", 8)});
    collector.Quit().OnNext(Rx::unit);
    EXPECT_EQ(summaries.Values(), (std::vector<RoundSummary>{{0, {}}, {16, {GuessSummary("CATS", 8)}}}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
