/*
 * Pins how traced letters become a word, how the word scores, and how a submission is judged.
 * Letters with their points and bonuses give a word its text and score. An attempt joins that word
 * to the words found before, the validator turns it into a verdict and a guess, and the last test
 * sees the word of each guess passed on. The running total is tested separately, with double score
 * switched on and off between words.
 */
#include "Game/Domain/Word.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Domain/Attempt.h"
#include "Game/Domain/AttemptValidator.h"
#include "Game/Domain/Guess.h"
#include "Game/Domain/GuessValidator.h"
#include "Game/Domain/Score.h"
#include "Platform/Rx/Rx.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Dtos::Tile;

// Letters on consecutive tiles in board order, from cells such as "c:DL" scored with the Spanish table.
Word Traced(const std::vector<std::pair<std::string, int>>& cells) {
    std::vector<Letter> letters;
    int k = 0;
    for (const auto& [cell, points] : cells) {
        // The part before the colon is the letter text and the part after it the bonus code.
        // Without a colon, find returns npos and the substr on the next line must be skipped, as
        // npos + 1 wraps to 0 and would yield the whole cell as a code.
        const auto colon = cell.find(':');
        const std::string code = colon == std::string::npos ? "" : cell.substr(colon + 1);
        const Bonus bonus = code == "DL"   ? Bonus::DoubleLetter
                            : code == "TL" ? Bonus::TripleLetter
                            : code == "DW" ? Bonus::DoubleWord
                            : code == "TW" ? Bonus::TripleWord
                                           : Bonus::None;
        // Fills rows of four: the fifth letter has k = 4 and lands on (1,0).
        letters.emplace_back(Tile::Create(k / 4, k % 4), cell.substr(0, colon), points, bonus);
        ++k;
    }
    return Word(letters);
}

struct ScoreCase {
    std::string name;
    std::vector<std::pair<std::string, int>> cells;
    std::string read;
    int score;
};

TEST(WordTest, ScoresLettersTimesTheWordFactorPlusTheLengthBonus) {
    // Letter bonuses apply first, then the word factor, then the length bonus. In the second case
    // 3*2 + 1 + 1 + 1 = 9, doubled is 18, and 2 for four tiles makes 20. Two double words still
    // only double, 7*2 = 14, and a triple beside a double gives 7*3 = 21. QUESO has five
    // characters but four tiles, so its bonus is 2: 8 + 2 = 10.
    const ScoreCase cases[] = {
        {"plain", {{"c", 3}, {"a", 1}, {"s", 1}, {"a", 1}}, "CASA", 8},
        {"double letter and double word", {{"c:DL", 3}, {"a:DW", 1}, {"s", 1}, {"a", 1}}, "CASA", 20},
        {"triple letter and triple word", {{"b:TL", 3}, {"a:TW", 1}, {"c", 3}}, "BAC", 39},
        {"double words do not stack", {{"b:DW", 3}, {"a:DW", 1}, {"c", 3}}, "BAC", 14},
        {"triple word beats double word", {{"b:DW", 3}, {"a:TW", 1}, {"c", 3}}, "BAC", 21},
        {"word factor leaves the length bonus", {{"c", 3}, {"a", 1}, {"s", 1}, {"a:TW", 1}}, "CASA", 20},
        {"a letter group is one tile", {{"qu", 5}, {"e", 1}}, "QUE", 6},
        {"group in a longer word", {{"qu", 5}, {"e", 1}, {"s", 1}, {"o", 1}}, "QUESO", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Word word = Traced(c.cells);
        EXPECT_EQ(word.Read(), c.read);
        EXPECT_EQ(word.Score(), c.score);
    }
}

TEST(WordTest, TheLengthBonusCountsTiles) {
    // Indexed by the number of tiles. With one point per letter, five tiles give 5 + 4 = 9 and
    // sixteen give 16 + 90 = 106.
    const int bonus[] = {0, 0, 0, 0, 2, 4, 8, 12, 18, 25, 30, 40, 50, 60, 70, 80, 90};
    for (int tiles = 0; tiles <= 16; ++tiles) {
        SCOPED_TRACE(tiles);
        std::vector<std::pair<std::string, int>> cells(static_cast<std::size_t>(tiles), {"a", 1});
        EXPECT_EQ(Traced(cells).Score(), tiles + bonus[tiles]);
    }
    // Score() is not called here, so the error has to come while the word is being built.
    EXPECT_THROW(Traced(std::vector<std::pair<std::string, int>>(17, {"a", 1})), std::length_error);
}

TEST(WordTest, TheEmptyWordReadsNothingAndScoresNothing) {
    EXPECT_EQ(Word::Empty().Read(), "");
    EXPECT_EQ(Word::Empty().Score(), 0);
    EXPECT_TRUE(Word::Empty().Letters().empty());
}

TEST(WordTest, ItsSummaryCarriesTheTilesAndTheUndoubledScore) {
    const Word word = Traced({{"c:DL", 3}, {"a:DW", 1}, {"s", 1}, {"a", 1}});
    const GuessSummary summary = word.ToGuessSummary();
    EXPECT_EQ(summary.Word(), "CASA");
    EXPECT_EQ(summary.Score(), 20);
    EXPECT_EQ(summary.Tiles().Value(),
              (std::vector<Tile>{Tile::Create(0, 0), Tile::Create(0, 1), Tile::Create(0, 2), Tile::Create(0, 3)}));
    // Double score applies to the finished score, length bonus included: 20 becomes 40. The
    // summary above keeps 20, so whoever needs the doubled value has to ask for it.
    EXPECT_EQ(Word::ScoreValue(word, true), 40);
    EXPECT_EQ(Word::ScoreValue(word, false), 20);
}

TEST(ScoreTest, AddsWordsAndDoublesThemOnlyWhileDoubleScoreIsActive) {
    // Worth 20 points undoubled. The totals run 20, then 20 + 40 = 60, then 60 + 20 = 80:
    // switching double score on or off never rescales words already added.
    const Word casa = Traced({{"c:DL", 3}, {"a:DW", 1}, {"s", 1}, {"a", 1}});
    Score score;
    EXPECT_EQ(score.ScoreMultiplier(), 1);
    EXPECT_EQ(score.Add(casa), 20);
    score.ActivateDoubleScore();
    EXPECT_TRUE(score.DoubleScoreIsActive());
    EXPECT_EQ(score.ScoreMultiplier(), 2);
    EXPECT_EQ(score.DoubleScoreMultiplier(), 2);
    EXPECT_EQ(score.Add(casa), 60);  // the new total, not the added amount
    score.DeactivateDoubleScore();
    EXPECT_EQ(score.Add(casa), 80);
    EXPECT_EQ(score.Total(), 80);
    EXPECT_EQ(score.DoubleScoreMultiplier(), 1);
}

struct VerdictCase {
    std::string name;
    std::vector<std::string> list;
    std::vector<GuessSummary> guessed;
    std::string word;
    WordSubmitted verdict;
};

TEST(AttemptValidatorTest, JudgesEverySubmission) {
    const std::vector<Tile> tiles = {Tile::Create(3, 3)};
    // The check for a repeat comes before the word list: CASA is missing from a list holding only
    // "sol", yet it is Repeated once found. The lists are in lower case and the submissions in
    // upper case, so matching must ignore case.
    const VerdictCase cases[] = {
        {"in the list", {"casa", "sol"}, {}, "CASA", WordSubmitted::Valid},
        {"outside the list", {"casa"}, {}, "CASO", WordSubmitted::Invalid},
        {"found already", {"casa"}, {GuessSummary("CASA", 8)}, "CASA", WordSubmitted::Repeated},
        {"granted already", {"casa"}, {GuessSummary("CASA", tiles, 8)}, "CASA", WordSubmitted::Repeated},
        {"another word found", {"casa", "sol"}, {GuessSummary("SOL", 3)}, "CASA", WordSubmitted::Valid},
        {"repeated outside the list", {"sol"}, {GuessSummary("CASA", 8)}, "CASA", WordSubmitted::Repeated},
        {"nothing traced", {"casa"}, {}, "", WordSubmitted::Invalid},
        {"empty list", {}, {}, "CASA", WordSubmitted::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> cells;
        // Splits by char, which suits these ASCII words. With one point per letter the traced CASA
        // scores 4 + 2 = 6 on tiles of the first row, while the earlier one has 8 points and, in
        // one case, the tile (3,3). It still counts as repeated, so the word alone decides.
        for (char letter : c.word) cells.emplace_back(std::string(1, letter), 1);
        const Attempt attempt = Attempt::Create(c.guessed, Traced(cells));
        const AttemptValidator validator(c.list);
        EXPECT_EQ(validator.GetResult(attempt), c.verdict);
        EXPECT_EQ(validator.WordIsAccepted(attempt), c.verdict == WordSubmitted::Valid);
        EXPECT_EQ(attempt.WordIsRepeated(), c.verdict == WordSubmitted::Repeated);

        const Guess guess = validator.ToGuess(attempt);
        EXPECT_EQ(Guess::Result(guess), c.verdict);
        EXPECT_EQ(Guess::IsValid(guess), c.verdict == WordSubmitted::Valid);
        // Whatever the verdict, the summaries are the guessed words followed by this word.
        ASSERT_EQ(guess.guessSummaries.size(), c.guessed.size() + 1);
        // Refused words are appended too, so the summaries alone do not tell whether the last word
        // was accepted; the verdict does.
        EXPECT_EQ(guess.guessSummaries.back().Word(), c.word);
        EXPECT_EQ(ToString(guess), c.word);
    }
}

TEST(AttemptValidatorTest, MatchesNonAsciiWordsOfTheListToTracedLetters) {
    // In UTF-8 this letter takes two bytes, so it is passed as one cell instead of being split by
    // char as in the test above.
    const Word traced = Traced({{"\u00F1", 8}, {"u", 1}});
    EXPECT_EQ(AttemptValidator({"\u00F1u"}).GetResult(Attempt::Create({}, traced)), WordSubmitted::Valid);
}

TEST(GuessValidatorTest, PassesOnTheWordOfEveryGuess) {
    Rx::Subject<Guess> guesses;
    // The recorder must be attached before the first push, since a plain subject does not replay
    // earlier values.
    Korvane::Testing::Recorder<Word> words(GuessValidator::ProcessGuess(guesses.AsObservable()));
    guesses.OnNext(Guess::Create({}, Traced({{"s", 1}, {"o", 1}, {"l", 1}}), WordSubmitted::Valid));
    // An invalid guess with an empty word still comes through, so nothing is filtered and the word
    // count equals the guess count.
    guesses.OnNext(Guess::Create({}, Word::Empty(), WordSubmitted::Invalid));
    ASSERT_EQ(words.Values().size(), 2u);
    EXPECT_EQ(words.Values()[0].Read(), "SOL");
    EXPECT_EQ(words.Values()[1].Read(), "");
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
