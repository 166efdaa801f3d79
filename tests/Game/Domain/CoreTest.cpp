/*
 * Plays scripted rounds against a Core and compares what it publishes, line by line, with what is
 * expected. The Round fixture builds a core on a hand-driven clock and fake services, pushes
 * touches, submits and power-ups into its inputs, and turns its output streams into lines of one
 * log. It also keeps the traced tiles and the found words the core last published and hands them
 * back with the next touch or submit. Tests that depend on who subscribes first build a Core by
 * hand and attach Recorders in the order under test. The last test drives a MultiplayerCore in the
 * same push-and-record way.
 */
#include "Game/Domain/Core.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/GrantedWordWithState.h"
#include "Game/Domain/MultiplayerCore.h"
#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using namespace Domain::Testing;
using Dtos::Tile;
using Korvane::Testing::Recorder;
using Lines = std::vector<std::string>;
using Guesses = std::vector<GuessSummary>;

// Tiles follow one another without a separator, as in (0,0)(1,1). An empty path gives an empty
// text, so a cleared selection is logged as "selection " with its trailing space.
std::string Describe(const std::vector<Tile>& tiles) {
    std::string text;
    for (const auto& tile : tiles) text += fmt::format("({0},{1})", tile.X, tile.Y);
    return text;
}

// A comma goes in front of a word once something has been written, so none leads or trails, as in
// CATS,CORE.
std::string Describe(const Guesses& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : ",") + word.Word();
    return text;
}

// Verdict names as the log lines spell them; a value without a case of its own reads None.
const char* Describe(WordSubmitted verdict) {
    switch (verdict) {
        case WordSubmitted::Valid:
            return "Valid";
        case WordSubmitted::Invalid:
            return "Invalid";
        case WordSubmitted::Repeated:
            return "Repeated";
        default:
            return "None";
    }
}

// One round's core alone, over a hand-driven timeline. The test plays on the core's inputs and reads what the core
// publishes, written as one line each to observers attached in a fixed order; how the game screen wires the core,
// and how the round ends, are the game context's and are tested through it.
struct Round {
    // The body subscribes after the initialisers have run. A subscription can deliver a value at
    // once, as the traced tiles do, and the callbacks write into members declared after the core,
    // which exist only by then.
    explicit Round(RoundSettings settings = {}, const std::string& words = "cat,cats,core,dog,rat,new,ode")
        : clock(settings.timeLimit),
          board(RoundBoard(words)),
          core(board, {}, {}, picker, ads, continues, clock.timer, settings.Make()) {
        Listen();
    }
    // The callbacks capture this and write into log, selection and the other members declared
    // last, which are destroyed first. Disposing here cuts the callbacks off while those members
    // still exist. For the same reason a Round must not be copied or moved.
    ~Round() { subscriptions.Dispose(); }

    // Sends the tile with the path the core last published. The core's answer updates selection
    // before the next touch, so tracing CAT sends an empty path, then one tile, then two.
    void Touch(const Tile& tile) { core.SelectTile().OnNext(Move::Create(tile, selection)); }
    void Trace(const std::vector<Tile>& tiles) {
        for (const auto& tile : tiles) Touch(tile);
    }
    // Passes the words found so far, which the listener replaces whenever the core publishes a new
    // summary.
    void Submit() { core.Submit().OnNext(found); }
    void TraceAndSubmit(const std::vector<Tile>& tiles) {
        Trace(tiles);
        Submit();
    }
    void GrantWords() { core.GrantWords().OnNext(found); }
    // Takes whatever granted holds at the call, so a test can put an earlier offer back and take
    // it a second time.
    void TakeGrantedWord() { core.FindGrantedWord().OnNext(GrantedWordWithState::Create(granted, found)); }
    void Frames(int count, float delta = 1) { clock.Frames(count, delta); }

    // The lines the core published while `action` ran.
    Lines During(const std::function<void()>& action) {
        // A position rather than an iterator, since the action appends to log and a growing vector
        // may move its elements.
        const std::size_t from = log.size();
        action();
        return Lines(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
    }

    // Members are initialised in the order declared here, whatever the constructor's list says.
    // The clock, the three fakes and the board stand before the core because its constructor takes
    // them; one moved below the core would be used before it is built.
    FrameClock clock;
    std::shared_ptr<ScriptedPicker> picker = std::make_shared<ScriptedPicker>();
    std::shared_ptr<FakeAdsDisabler> ads = std::make_shared<FakeAdsDisabler>();
    std::shared_ptr<FakeFreeContinueService> continues = std::make_shared<FakeFreeContinueService>();
    Dtos::Board board;
    Core core;
    Rx::CompositeDisposable subscriptions;
    Lines log;
    std::vector<Tile> selection;
    Guesses found;
    std::vector<Letter> granted;
    std::vector<Tile> markedPath;
    std::string suggestion;
    float elapsed = 0;
    int score = 0;
    // Collects each reported value, oldest first, where elapsed and score are overwritten by the
    // latest.
    std::vector<float> freezeCooldown;

private:
    // Logs one line per value, worded by the callable. The constraint keeps this template out when
    // a plain text is passed: a string literal would match F exactly and win over the overload
    // below, which needs a conversion to std::string.
    template <class T, class F>
    requires std::invocable<F&, const T&>
    void Note(const Rx::Observable<T>& stream, F line) {
        subscriptions.Add(stream.Subscribe([this, line](const T& value) { log.push_back(line(value)); }));
    }
    void Note(const Rx::Observable<Rx::Unit>& stream, const std::string& line) {
        subscriptions.Add(stream.Subscribe([this, line] { log.push_back(line); }));
    }
    // Subscribes without logging, either to remember a value or just to give the stream a
    // listener.
    template <class T, class F>
    void Keep(const Rx::Observable<T>& stream, F keep) {
        subscriptions.Add(stream.Subscribe(keep));
    }

    // Where a stream is both kept and logged, the keeping callback is attached first. Take care
    // when changing the order: tests compare whole lists of lines, and the starting total reaches
    // just the first observer, so here it goes into score and not into the log.
    void Listen() {
        Keep(core.OnTilesSelected(), [this](const std::vector<Tile>& tiles) { selection = tiles; });
        Keep(core.OnGuessSummary(), [this](const Guesses& words) { found = words; });
        Note(core.OnGuessSummary(), [](const Guesses& words) { return "found " + Describe(words); });
        Keep(core.OnWordMarked(), [this](const std::vector<Tile>& path) { markedPath = path; });
        Note(core.OnWordMarked(), [](const std::vector<Tile>& path) { return "marked " + Describe(path); });
        Keep(core.OnMarkedWordGuessed(), [this](Rx::Unit) { markedPath.clear(); });
        Note(core.OnMarkedWordGuessed(), "marked word found");
        Keep(core.OnScoreUpdated(), [this](int total) { score = total; });
        Note(core.OnScoreUpdated(), [](int total) { return fmt::format("score {0}", total); });
        Note(core.OnTilesSelected(), [](const std::vector<Tile>& tiles) { return "selection " + Describe(tiles); });
        Note(core.OnTileInvalidated(), "tile refused");
        Keep(core.OnTimeUpdated(), [this](float t) { elapsed = t; });
        Note(core.OnWordUpdated(),
             [](const WordUpdated& word) { return fmt::format("word '{0}' {1}", word.Read(), word.ScoreValue()); });
        Note(core.OnTileValidated(), [](const Tile& tile) { return fmt::format("tile ({0},{1})", tile.X, tile.Y); });
        Note(core.OnWordScoreSubmitted(), [](int total) { return fmt::format("word score {0}", total); });
        Note(core.OnGrantWordScoreSubmitted(),
             [](int points) { return fmt::format("granted word score {0}", points); });
        Note(core.OnSubmittedWord(), [](WordSubmitted verdict) { return std::string("verdict ") + Describe(verdict); });
        Note(core.OnPowerUpsError(), [](PowerUpsError error) {
            return error == PowerUpsError::GrantWords ? "no word to grant" : "no word to suggest";
        });
        Note(core.OnFreeContinue(), "free continue offered");
        Note(core.OnVideoReward(), "video continue offered");
        Note(core.OnTimeIsUp(), "time up");
        // Every end signal of a power-up has its listener before the first use, as the game context sees to.
        Note(core.OnDoubleScore(), "double score on");
        Note(core.OnDoubleScoreFinished(), "double score off");
        Keep(core.OnDoubleScoreCooldown(), [](float) {});
        Keep(core.OnSuggestWordCooldown(), [](float) {});
        Keep(core.OnSuggestedWord(), [this](const std::string& word) { suggestion = word; });
        Note(core.OnSuggestedWord(), [](const std::string& word) { return "suggested " + word; });
        Keep(core.OnSuggestWordsFinished(), [this](Rx::Unit) { suggestion.clear(); });
        Note(core.OnSuggestWordsFinished(), "suggestions over");
        Note(core.OnTimeFrozen(), "time frozen");
        Keep(core.OnTimeFreezeCooldown(), [this](float t) { freezeCooldown.push_back(t); });
        Note(core.OnTimeFreezeFinished(), "freeze over");
        Keep(core.OnGrantWordsCooldown(), [](float) {});
        Keep(core.OnGrantedWordsFinishes(), [this](Rx::Unit) { granted.clear(); });
        Note(core.OnGrantedWordsFinishes(), "grant over");
        Keep(core.OnWordGranted(), [this](const std::vector<Letter>& letters) { granted = letters; });
        Note(core.OnWordGranted(),
             [](const std::vector<Letter>& letters) { return "granted " + Word(letters).Read(); });
    }
};

// Looks for one exact line anywhere in the list, for checks that care whether something was said
// but not when. Given r.log, it searches the round from its start.
bool Heard(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The list is compared whole, so a swapped or extra line fails. The selection is cleared first,
// the words come before the total, and the empty word comes after the verdict.
TEST(CoreTest, OneValidSubmissionIsHeardInTheOrderTheScreenNeeds) {
    Round r;
    r.Trace(TilesOf("CATS"));
    EXPECT_EQ(r.During([&] { r.Submit(); }),
              (Lines{"selection ", "found CATS", "score 8", "word score 8", "verdict Valid", "word '' 0"}));
}

// Each case gets a fresh round with CATS already counted for 8. A refusal still clears the
// selection and the traced word, but it publishes no found, score or word score line.
TEST(CoreTest, RefusedSubmissionsChangeNeitherTheWordsNorTheTotal) {
    struct Case {
        std::string name;
        std::vector<Tile> traced;
        std::string verdict;
    };
    // The second case walks the top row backwards from its third tile and so spells TAC.
    const Case cases[] = {
        {"repeated", TilesOf("CATS"), "verdict Repeated"},
        {"not a word of the board", {Tile::Create(0, 2), Tile::Create(0, 1), Tile::Create(0, 0)}, "verdict Invalid"},
        {"nothing traced", {}, "verdict Invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Round r;
        r.TraceAndSubmit(TilesOf("CATS"));
        r.Trace(c.traced);
        EXPECT_EQ(r.During([&] { r.Submit(); }), (Lines{"selection ", c.verdict, "word '' 0"}));
        EXPECT_EQ(Describe(r.found), "CATS");
        EXPECT_EQ(r.score, 8);
    }
}

// Whoever listens first, a submit is judged with the word traced before it.
TEST(CoreTest, ASubmitIsJudgedWithTheWordTracedBeforeIt) {
    using Attach = std::function<Rx::Disposable(const Core&)>;
    // Each entry puts one observer ahead of the recorders, so every run gives the core a different
    // subscription order and must still reach the same verdict.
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
        // No Round feeds the selection back here, so the loop keeps it by hand. The tile is added
        // after its move is sent, because a move carries the path as it was before the tile.
        for (const auto& tile : TilesOf("CAT")) {
            core.SelectTile().OnNext(Move::Create(tile, selected));
            selected.push_back(tile);
        }
        core.Submit().OnNext({});
        EXPECT_EQ(verdicts.Values(), std::vector<WordSubmitted>{WordSubmitted::Valid});
        EXPECT_EQ(Describe(found.Values().back()), "CAT");
        // The submit itself publishes an empty word worth 0, so that is the last value and not
        // CAT.
        EXPECT_EQ(words.Values().back(), WordUpdated("", 0));
        first.Dispose();
    }
}

TEST(CoreTest, DoubleScoreDoublesTheTotalAndTheTracedWordButNotTheWordsOwnScore) {
    Round r;
    r.core.DoubleScore().OnNext(Rx::unit);
    EXPECT_TRUE(Heard(r.During([&] { r.Trace(TilesOf("CATS")); }), "word 'CATS' 16"));
    EXPECT_EQ(r.During([&] { r.Submit(); }),
              (Lines{"selection ", "found CATS", "score 16", "word score 16", "verdict Valid", "word '' 0"}));
    // The summary keeps the plain 8 although the total grew by 16.
    EXPECT_EQ(r.found.back().Score(), 8);
    // Ten frames of one second use up the double score, so CORE adds its plain 8 to the 16 and the
    // total becomes 24.
    r.Frames(10);
    EXPECT_EQ(r.log.back(), "double score off");
    r.TraceAndSubmit(TilesOf("CORE"));
    EXPECT_EQ(Describe(r.found), "CATS,CORE");
    EXPECT_EQ(r.score, 24);
}

// From (0,0), the tile (0,2) is two steps away and (0,0) is already on the path, so both are
// refused. The diagonal step to (1,1) is accepted, and the selection then shows that neither
// refused tile got in. C is worth 3 and R 1, hence the 4.
TEST(CoreTest, RefusedTouchesLeaveTheSelectionAndTheWord) {
    Round r;
    r.Touch(Tile::Create(0, 0));
    EXPECT_EQ(r.During([&] { r.Touch(Tile::Create(0, 2)); }), Lines{"tile refused"});
    EXPECT_EQ(r.During([&] { r.Touch(Tile::Create(0, 0)); }), Lines{"tile refused"});
    EXPECT_EQ(r.During([&] { r.Touch(Tile::Create(1, 1)); }),
              (Lines{"selection (0,0)(1,1)", "word 'CR' 4", "tile (1,1)"}));
}

// Two recorders per stream, attached one after the other, tell a replayed value from one handed
// out once. The tiles are replayed, while the words given at the start reach just the first
// observer. The total starts at 0 even though the core is given DOG worth 5.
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

// Taking the word on offer counts it, then the next one is offered; what the player was tracing stays.
TEST(CoreTest, ATakenGrantedWordIsCountedBeforeTheNextIsOfferedAndLeavesTheTrace) {
    Round r;
    r.GrantWords();
    ASSERT_EQ(r.log.back(), "granted CAT");
    // A trace is under way when the word is taken. The list below holds no selection or word line,
    // so the take must not touch it.
    r.Trace({Tile::Create(3, 0), Tile::Create(3, 1)});
    EXPECT_EQ(r.During([&] { r.TakeGrantedWord(); }),
              (Lines{"found CAT", "score 5", "granted word score 5", "verdict Valid", "granted CATS"}));
    EXPECT_EQ(Describe(r.selection), "(3,0)(3,1)");
}

// Of the three words CAT is the one the core grants, so once it is taken neither AT nor COATS is
// offered and the grant reports an error.
TEST(CoreTest, AGrantedWordIsCountedOnceEvenWhenItIsTakenAgain) {
    Round r(RoundSettings(), "cat,at,coats");
    r.GrantWords();
    // Copied before the take, because the listeners replace or clear granted as the core
    // publishes.
    const auto offered = r.granted;
    EXPECT_TRUE(Heard(r.During([&] { r.TakeGrantedWord(); }), "no word to grant"));
    r.granted = offered;
    r.TakeGrantedWord();
    EXPECT_EQ(Describe(r.found), "CAT");
    EXPECT_EQ(r.score, 5);
}

TEST(CoreTest, AGrantedWordThatWasMarkedEndsTheMark) {
    Round r(RoundSettings(), "cats,cat");
    r.core.MarkWord().OnNext(Rx::unit);
    // Steers the grant to the word already marked, so that taking it has to end the mark as well.
    r.picker->preferred = {"CATS"};
    r.GrantWords();
    ASSERT_EQ(r.markedPath, TilesOf("CATS"));
    EXPECT_EQ(r.During([&] { r.TakeGrantedWord(); }).at(1), "marked word found");
    EXPECT_TRUE(r.markedPath.empty());
}

// DOGS is on the list but has no path, so CAT is the last word that can be marked. After it the
// core signals once that none is left, MarkWord publishes nothing, and the round keeps judging
// words and running to its limit.
TEST(CoreTest, MarkWordWithEveryWordFoundMarksNothingAndTheRoundGoesOn) {
    Round r(RoundSettings(), "cat,dogs");
    Recorder<Rx::Unit> noWordToMark(r.core.OnNoWordToMark());
    r.TraceAndSubmit(TilesOf("CAT"));
    EXPECT_EQ(noWordToMark.Values().size(), 1u) << "DOGS cannot be traced";
    EXPECT_TRUE(r.During([&] { r.core.MarkWord().OnNext(Rx::unit); }).empty());
    // DOG can be traced on the board but is not on this round's list, so it is judged Invalid and
    // the score stays 5.
    r.Trace(TilesOf("DOG"));
    EXPECT_EQ(r.During([&] { r.Submit(); }), (Lines{"selection ", "verdict Invalid", "word '' 0"}));
    EXPECT_EQ(r.During([&] { r.Frames(90); }), (Lines{"video continue offered", "time up"}));
    EXPECT_EQ(r.score, 5);
}

// No frame runs between the three requests, so the second and third arrive during the first freeze
// and are still announced.
TEST(CoreTest, EveryFreezeIsRepeatedWhateverTheFreezeDoes) {
    Round r;
    Recorder<Rx::Unit> frozen(r.core.OnTimeFrozen());
    r.core.FreezeTime().OnNext(Rx::unit);
    r.core.FreezeTime().OnNext(Rx::unit);
    r.core.FreezeTime().OnNext(Rx::unit);
    EXPECT_EQ(frozen.Values().size(), 3u);
}

// One release undoes two pauses; if pauses were counted, the clock would still be held. Of the
// seven one-second frames, just the last two reach the elapsed time.
TEST(CoreTest, PausesAreFlags) {
    Round r;
    r.core.Pauses().OnNext(true);
    r.core.Pauses().OnNext(true);
    r.Frames(5);
    r.core.Pauses().OnNext(false);
    r.Frames(2);
    EXPECT_EQ(r.elapsed, 2);
}

// The core offers its one continue a tenth of a second before the limit, by the player's ads-free state and free
// continues; holding game time over the offer and ending the round are the game context's.
TEST(CoreTest, TheWarningATenthBeforeTheLimitOffersOneContinue) {
    struct Case {
        std::string name;
        bool adsFree;
        int amount;
        std::string offer;
    };
    const Case cases[] = {
        {"ads-free with free continues", true, 2, "free continue offered"},
        {"ads-free without free continues", true, 0, "video continue offered"},
        {"with ads", false, 5, "video continue offered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundSettings settings;
        settings.timeLimit = 60;
        Round r(settings);
        // Set after the core is built, so the offer has to follow the services' state at a later
        // moment; values copied at construction would give the three cases the same offer.
        r.ads->adsFree = c.adsFree;
        r.continues->amount = c.amount;
        Lines heard;
        // One frame at a time, so that elapsed is read at the very frame that brought the first
        // line. The bound of 4000 frames is about 66.7 s, past the limit of 60, and makes a core
        // that stays silent fail instead of looping forever.
        for (int frames = 0; heard.empty() && frames < 4000; ++frames) {
            heard = r.During([&] { r.Frames(1, 1.0f / 60.0f); });
        }
        EXPECT_EQ(heard, Lines{c.offer});
        EXPECT_GE(r.elapsed, 59.9f);
        EXPECT_LT(r.elapsed, 60.0f);
        // Six frames of a sixtieth make up the remaining tenth of a second.
        EXPECT_EQ(r.During([&] { r.Frames(6, 1.0f / 60.0f); }), Lines{"time up"});
        // Making the offer does not use up a free continue.
        EXPECT_EQ(r.continues->consumed, 0);
    }
}

TEST(CoreTest, ExtraTimeMovesTheLimitAndTheRoundEndsThere) {
    RoundSettings settings;
    settings.timeLimit = 10;
    Round r(settings);
    // Ten frames of 0.995 s bring the clock to 9.95, inside the last tenth, so the offer is out
    // but the round has not ended.
    r.Frames(10, 0.995f);
    ASSERT_EQ(r.log.back(), "video continue offered");
    r.core.ExtraTime().OnNext(Rx::unit);
    // The clock runs from 9.95 to 23.95 in silence and then to 25.95, so the moved limit lies
    // between those two. No second offer comes before it.
    EXPECT_TRUE(r.During([&] { r.Frames(14); }).empty());
    EXPECT_EQ(r.During([&] { r.Frames(2); }), Lines{"time up"});
    EXPECT_TRUE(r.During([&] { r.Frames(30); }).empty()) << "one continue a round";
}

TEST(CoreTest, QuittingStopsTheClockAndNoTimeUpFollows) {
    RoundSettings settings;
    settings.timeLimit = 10;
    Round r(settings);
    r.TraceAndSubmit(TilesOf("DOG"));
    r.Frames(3);
    r.core.Quit().OnNext(Rx::unit);
    // Twenty more seconds would take the clock well past the limit of 10 if it were still running.
    EXPECT_TRUE(r.During([&] { r.Frames(20); }).empty());
    EXPECT_EQ(r.elapsed, 3);
}

// A round's rules on a hand-driven timeline of 60 frames a second, as a player plays it.
TEST(CoreTest, AScriptedRoundOfEveryRule) {
    Round r;
    // Turns seconds into whole frames. The added half rounds to the nearest frame, since a product
    // just under a whole number would lose one to truncation; 0.6 s gives 36 frames.
    auto play = [&r](float seconds) { r.Frames(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60.0f); };
    // Elapsed time is a sum of many inexact sixtieths, so it is compared within 0.05 s, which is
    // three frames.
    auto near = [](float a, float b) { return std::abs(a - b) < 0.05f; };

    // The round starts held until the countdown ends.
    r.core.Pauses().OnNext(true);
    play(3);
    EXPECT_EQ(r.elapsed, 0);
    r.core.Pauses().OnNext(false);
    play(2);

    // A slip off the path is refused and the word goes on.
    r.Touch(Tile::Create(0, 0));
    EXPECT_TRUE(Heard(r.During([&] { r.Touch(Tile::Create(2, 2)); }), "tile refused"));
    for (const auto& tile : {Tile::Create(0, 1), Tile::Create(0, 2), Tile::Create(0, 3)}) r.Touch(tile);
    EXPECT_TRUE(Heard(r.During([&] { r.Submit(); }), "verdict Valid"));
    EXPECT_TRUE(Heard(r.During([&] { r.TraceAndSubmit(TilesOf("CATS")); }), "verdict Repeated"));
    EXPECT_TRUE(Heard(r.During([&] {
        r.TraceAndSubmit({Tile::Create(3, 3), Tile::Create(2, 3)});
    }),
                      "verdict Invalid"));

    // Mark word shows the longest word left until it is found.
    r.core.MarkWord().OnNext(Rx::unit);
    EXPECT_EQ(r.markedPath, TilesOf("CORE"));
    EXPECT_TRUE(Heard(r.During([&] { r.TraceAndSubmit(TilesOf("CORE")); }), "marked word found"));

    // Double score for 10 s of game time.
    r.core.DoubleScore().OnNext(Rx::unit);
    // CATS and CORE made 16 and the doubled DOG adds 10, twice its 5.
    EXPECT_TRUE(Heard(r.During([&] { r.TraceAndSubmit(TilesOf("DOG")); }), "score 26"));
    play(9.5f);
    EXPECT_FALSE(Heard(r.log, "double score off"));
    play(0.6f);
    EXPECT_TRUE(Heard(r.log, "double score off"));
    const float beforePause = r.elapsed;
    // The 2 s before the first word plus 9.5 and 0.6; the 3 s countdown was held and does not
    // count.
    EXPECT_TRUE(near(beforePause, 12.1f));

    // A pause holds everything.
    r.core.Pauses().OnNext(true);
    play(30);
    r.core.Pauses().OnNext(false);
    EXPECT_EQ(r.elapsed, beforePause);

    // The freeze holds only the clock, for 5 s of game time.
    r.core.FreezeTime().OnNext(Rx::unit);
    play(5.5f);
    // Of the 5.5 s played the clock was held for 5, so it moved by half a second.
    EXPECT_TRUE(near(r.elapsed, beforePause + 0.5f));
    EXPECT_EQ(r.freezeCooldown.back(), 5);

    // Suggestions follow the player's finds.
    r.core.SuggestWord().OnNext(Rx::unit);
    EXPECT_EQ(r.suggestion, "CAT");
    r.TraceAndSubmit(TilesOf("CAT"));
    // CAT was the suggestion, and finding it brings the next one without another request.
    EXPECT_EQ(r.suggestion, "RAT");
    play(8.1f);
    EXPECT_TRUE(r.suggestion.empty());

    // A granted word is counted once taken; the grant ends after its time.
    r.GrantWords();
    ASSERT_EQ(Word(r.granted).Read(), "RAT");
    r.TakeGrantedWord();
    EXPECT_EQ(Describe(r.found), "CATS,CORE,DOG,CAT,RAT");
    play(12.1f);
    EXPECT_TRUE(Heard(r.log, "grant over"));
    // After the 26 come CAT for 5 and RAT for 3, both at their plain score since the double score
    // is over.
    EXPECT_EQ(r.score, 34);
    // DOG was found while the score was doubled, yet its summary holds the plain 5.
    EXPECT_TRUE(r.found[2] == GuessSummary("DOG", TilesOf("DOG"), 5));
}

// Quitting does not close the collector. The first quit comes before any update and gives a total
// of 0 with no words; the second gives the values pushed in between.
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
