/*
 * Drives the granting of words: a use leads to an offered word, a take of that word adds it to the
 * accepted list and the score, and the next offer follows until the time is up or no candidate is
 * left. Uses and takes both carry the words accepted so far, which the fixture reads back from its
 * own recorder, so a test's steps build on one another.
 */
#include "Game/Domain/Actions/GrantWord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/RoundFakes.h"
#include "Game/Domain/Word.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Korvane::Testing::Recorder;
using Guesses = std::vector<GuessSummary>;
using Words = std::vector<std::string>;

// Grants of 3 or 4 letters for 12 s, observed in the order in which the power-up's presenter and the screen
// listen: the accepted words first, then the scores, then the presenter's streams.
struct Granting : FrameClock {
    explicit Granting(const std::string& words = "cat,cats,core,dog,rat,new,ode")
        : board(RoundBoard(words)),
          action(uses.AsObservable(), takes.AsObservable(), timer->GameTimeline(), errors.AsObserver(),
                 board.WordDictionary(), picker, std::make_shared<const BoardPathFinder>(board), 12, score, 3, 4) {}

    void Use() { uses.OnNext(Latest()); }
    // Takes the word on offer with the words accepted so far, as the screen does.
    void TakeOffered() { Take(granted.Values().back()); }
    void Take(const std::vector<Letter>& letters) { takes.OnNext(GrantedWordWithState::Create(letters, Latest())); }
    // Before the first accepted word the recorder has no last element, so an empty list stands in.
    Guesses Latest() const { return accepted.Values().empty() ? Guesses{} : accepted.Values().back(); }
    Words Offered() const {
        Words words;
        for (const auto& letters : granted.Values()) words.push_back(Word(letters).Read());
        return words;
    }

    Dtos::Board board;
    Rx::Subject<Guesses> uses;
    Rx::Subject<GrantedWordWithState> takes;
    Rx::Subject<PowerUpsError> errors;
    std::shared_ptr<ScriptedPicker> picker = std::make_shared<ScriptedPicker>();
    std::shared_ptr<Score> score = std::make_shared<Score>();
    // Declared below the board, subjects, picker and score because its initialiser reads them, and
    // above the recorders because they subscribe to it.
    GrantWord action;
    Recorder<Guesses> accepted{action.OnSubmittedGrantedWord()};
    Recorder<int> totals{action.OnScoreUpdated()};
    Recorder<int> ownScores{action.OnLastWordScore()};
    Recorder<float> cooldown{action.OnCoolDown()};
    Recorder<Rx::Unit> finished{action.OnFinish()};
    Recorder<std::vector<Letter>> granted{action.OnWordGranted()};
    Recorder<PowerUpsError> failures{errors.AsObservable()};
};

TEST(GrantWordTest, OffersAWordOnItsPathAndTheNextOneOnceItIsTaken) {
    Granting g;
    g.Use();
    ASSERT_EQ(g.Offered(), Words{"CAT"});
    EXPECT_EQ(g.granted.Values()[0], LettersOf("CAT"));
    g.TakeOffered();
    ASSERT_EQ(g.accepted.Values().size(), 1u);
    EXPECT_EQ(g.accepted.Values()[0], (Guesses{GuessSummary("CAT", TilesOf("CAT"), 5)}));
    EXPECT_EQ(g.totals.Values(), std::vector<int>{5});
    EXPECT_EQ(g.ownScores.Values(), std::vector<int>{5});
    // The second offer needs no second use; the take alone brings it.
    EXPECT_EQ(g.Offered(), (Words{"CAT", "CATS"}));
}

// CAT is worth 5: the total gets 10, while the word's own score and its summary stay at 5.
TEST(GrantWordTest, ATakenWordCountsDoubleWhileDoubleScoreRunsButKeepsItsOwnScore) {
    Granting g;
    g.score->ActivateDoubleScore();
    g.Use();
    g.TakeOffered();
    EXPECT_EQ(g.totals.Values(), std::vector<int>{10});
    EXPECT_EQ(g.ownScores.Values(), std::vector<int>{5});
    EXPECT_EQ(g.accepted.Values()[0][0].Score(), 5);
}

// AT and COATS fall outside 3 to 4 letters, so CAT is the one candidate. Taking it leaves none:
// the error goes out, no new offer appears and the stream of offers stays open.
TEST(GrantWordTest, TheLastCandidateIsGrantedAndThenThereIsNoneLeft) {
    Granting g("cat,at,coats");
    g.Use();
    EXPECT_EQ(g.Offered(), Words{"CAT"});
    g.TakeOffered();
    EXPECT_EQ(g.failures.Values(), std::vector<PowerUpsError>{PowerUpsError::GrantWords});
    EXPECT_EQ(g.Offered(), Words{"CAT"});
    EXPECT_FALSE(g.granted.Ended());
}

TEST(GrantWordTest, AWordAlreadyAcceptedIsNotTakenAgain) {
    Granting g("cat,at,coats");
    g.Use();
    g.TakeOffered();
    // The offered word stays shown once nothing is left, and the player may touch it again.
    g.TakeOffered();
    g.TakeOffered();
    EXPECT_EQ(g.accepted.Values().size(), 1u);
    EXPECT_EQ(g.totals.Values(), std::vector<int>{5});
    // The shared score is read too, since a repeated take could raise it without a new total being
    // sent.
    EXPECT_EQ(g.score->Total(), 5);
}

TEST(GrantWordTest, OnlyWordsThatCanBeTracedAreOffered) {
    Granting g("taxi,dogs,tax,cat");
    // The picker prefers two untraceable words, yet its first list holds just CAT: the path check
    // comes before the choice.
    g.picker->preferred = {"TAX", "DOGS"};
    g.Use();
    EXPECT_EQ(g.Offered(), Words{"CAT"});
    ASSERT_FALSE(g.picker->asked.empty());
    EXPECT_EQ(g.picker->asked[0], Words{"CAT"});
}

TEST(GrantWordTest, EndsAfterItsDurationAndTakesNothingAfterwards) {
    Granting g;
    g.Use();
    g.Frames(11);
    EXPECT_TRUE(g.finished.Values().empty());
    g.Frames(1);
    EXPECT_EQ(g.finished.Values().size(), 1u);
    // The countdown runs from 0 up to and including 12, thirteen values.
    EXPECT_EQ(g.cooldown.Values(), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    g.TakeOffered();
    EXPECT_TRUE(g.accepted.Values().empty());
    EXPECT_EQ(g.Offered(), Words{"CAT"});
    // The end does not repeat.
    g.Frames(30);
    EXPECT_EQ(g.finished.Values().size(), 1u);
}

TEST(GrantWordTest, HeldGameTimeHoldsItsDuration) {
    Granting g;
    g.Use();
    g.Frames(6);
    g.timer->PauseGameTime();
    g.Frames(60);
    g.timer->UnpauseGameTime();
    // 6 frames before the hold and 5 after make 11 of the 12 s; the 60 held ones do not count.
    g.Frames(5);
    EXPECT_TRUE(g.finished.Values().empty());
    g.Frames(1);
    EXPECT_EQ(g.finished.Values().size(), 1u);
}

// Two uses are running when CAT is taken, so either could accept it; one list and a total of 5
// show that it was not added twice.
TEST(GrantWordTest, AWordTakenWhileTwoUsesOverlapCountsOnce) {
    Granting g;
    g.Use();
    g.Frames(3);
    g.Use();
    g.TakeOffered();
    EXPECT_EQ(g.accepted.Values().size(), 1u);
    EXPECT_EQ(g.totals.Values(), std::vector<int>{5});
    // The first use's end ends the offer of both.
    g.Frames(9);
    const auto offers = g.Offered().size();
    g.TakeOffered();
    EXPECT_EQ(g.accepted.Values().size(), 1u);
    EXPECT_EQ(g.Offered().size(), offers);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
