/*
 * Tests the judging of a submitted word: the traced word arrives on one subject, the submit with
 * the words found so far on another, and the action gives a verdict, clears the tiles and, for a
 * valid word, extends the accepted list and the shared score. The traced word has to be sent
 * before its submit, which is the order the fixture's Send keeps.
 */
#include "Game/Domain/Actions/Submit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Korvane::Testing::Recorder;
using Guesses = std::vector<GuessSummary>;

struct Submitting {
    explicit Submitting(Guesses initial = {})
        : action(submits.AsObservable(), words.AsObservable(), initial, board.WordDictionary(), score) {}

    // Traces the word on the tiles (nothing for none), then submits it.
    void Send(const std::vector<Dtos::Tile>& tiles, const Guesses& found) {
        // With no tiles no word is sent at all, so a first submit meets an action without a traced
        // word.
        if (!tiles.empty()) {
            std::vector<Letter> letters;
            for (const auto& tile : tiles) letters.push_back(board.BoardLetters().At(tile));
            words.OnNext(Word(letters));
        }
        submits.OnNext(found);
    }
    void Send(const std::string& word, const Guesses& found) { Send(TilesOf(word), found); }

    // Declared before the action, whose initialiser takes the dictionary from it.
    Dtos::Board board = RoundBoard();
    Rx::Subject<Guesses> submits;
    Rx::Subject<Word> words;
    std::shared_ptr<Score> score = std::make_shared<Score>();
    Submit action;
    Recorder<std::vector<Dtos::Tile>> resets{action.OnTilesReset()};
    Recorder<WordSubmitted> verdicts{action.OnGuessResult()};
    Recorder<Guesses> accepted{action.OnGuessSummaryUpdated()};
    Recorder<Word> guessed{action.OnWordGuessed()};
    Recorder<int> totals{action.OnScoreUpdated()};
};

struct VerdictCase {
    std::string name;
    std::vector<Dtos::Tile> traced;
    Guesses found;
    WordSubmitted verdict;
};

TEST(SubmitTest, JudgesTheTracedWordAgainstTheListAndTheWordsFound) {
    // A repeat is judged from the list sent with the submit: the action here starts with no
    // initial words, so it can know of an earlier CATS from that list alone.
    const VerdictCase cases[] = {
        {"in the list", TilesOf("CATS"), {}, WordSubmitted::Valid},
        {"in the list, others found", TilesOf("CATS"), {GuessSummary("CORE", 8)}, WordSubmitted::Valid},
        {"found already", TilesOf("CATS"), {GuessSummary("CATS", 8)}, WordSubmitted::Repeated},
        {"not in the list",
         {Dtos::Tile::Create(0, 2), Dtos::Tile::Create(0, 1), Dtos::Tile::Create(0, 0)},
         {},
         WordSubmitted::Invalid},
        {"nothing traced", {}, {}, WordSubmitted::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Submitting s;
        s.Send(c.traced, c.found);
        EXPECT_EQ(s.verdicts.Values(), std::vector<WordSubmitted>{c.verdict});
        // One reset to no tiles follows, whatever the verdict.
        EXPECT_EQ(s.resets.Values(), std::vector<std::vector<Dtos::Tile>>{{}});
        if (c.verdict == WordSubmitted::Valid) {
            Guesses expected = c.found;
            expected.push_back(GuessSummary("CATS", TilesOf("CATS"), 8));
            // The empty list is the starting one, heard on subscribing; the accepted word goes to
            // the end of the list sent with the submit.
            EXPECT_EQ(s.accepted.Values(), (std::vector<Guesses>{{}, expected}));
            EXPECT_EQ(s.totals.Values(), std::vector<int>{8});
        } else {
            EXPECT_EQ(s.accepted.Values(), std::vector<Guesses>{{}});
            EXPECT_TRUE(s.guessed.Values().empty());
            EXPECT_TRUE(s.totals.Values().empty());
            // A rejected word must leave the shared score alone as well as the stream of totals.
            EXPECT_EQ(s.score->Total(), 0);
        }
    }
}

TEST(SubmitTest, TheTotalGrowsWithEveryAcceptedWordAndDoublesWhileDoubleScoreRuns) {
    Submitting s;
    s.Send("CATS", {});
    s.score->ActivateDoubleScore();
    s.Send("CORE", s.accepted.Values().back());
    s.score->DeactivateDoubleScore();
    s.Send("DOG", s.accepted.Values().back());
    // 8, then 8 doubled to 16 makes 24, then 5 for DOG makes 29.
    EXPECT_EQ(s.totals.Values(), (std::vector<int>{8, 24, 29}));
    // The summaries keep every word's own score.
    const Guesses& last = s.accepted.Values().back();
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[1].Word(), "CORE");
    EXPECT_EQ(last[1].Score(), 8);
}

TEST(SubmitTest, OneValidationAndOneAdditionPerSubmitWhateverListens) {
    Submitting s;
    Recorder<int> moreTotals(s.action.OnScoreUpdated());
    Recorder<WordSubmitted> moreVerdicts(s.action.OnGuessResult());
    s.Send("CATS", {});
    // Two recorders listen to the totals; scoring once per listener would give 16.
    EXPECT_EQ(s.score->Total(), 8);
    EXPECT_EQ(moreTotals.Values(), std::vector<int>{8});
    EXPECT_EQ(moreVerdicts.Values(), std::vector<WordSubmitted>{WordSubmitted::Valid});
}

TEST(SubmitTest, TheAcceptedWordsStartWithTheInitialWords) {
    const Guesses initial = {GuessSummary("CORE", 8)};
    Submitting s(initial);
    s.Send("CORE", initial);
    EXPECT_EQ(s.verdicts.Values(), std::vector<WordSubmitted>{WordSubmitted::Repeated});
    // The initial list is the one value: a repeated word sends no new list.
    EXPECT_EQ(s.accepted.Values(), std::vector<Guesses>{initial});
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
