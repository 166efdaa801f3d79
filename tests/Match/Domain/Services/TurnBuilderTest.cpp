/*
 * Checks both directions of a turn: reading the backend's board text into letters with bonuses and
 * scores, and writing the found words back as tile codes with their points. It also pins down
 * which error type a board raises when it cannot be read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Game/Domain/BoardFormatError.h"
#include "Game/Domain/UnknownLanguageError.h"
#include "Match/Domain/Services/Dtos/TurnBuilder.h"

namespace Korvane::Tallorin::Match::Domain::Services::Dtos {
namespace {

using Game::Domain::Bonus;
using Game::Domain::GuessSummary;

// Builds the board record with an empty bonus member; cells holds the cell texts joined by commas,
// each a letter with an optional bonus after a colon.
std::string RoundBoard(const std::string& cells, const std::string& words = "CAT") {
    return nlohmann::json{{"board", cells}, {"board_words", words}, {"bonus", ""}}.dump();
}

TEST(TurnBuilder, CellTextsGiveLettersBonusesAndScores) {
    // Cells fill a grid of four by four, so the cell at index i has x = i / 4 and y = i % 4: the o
    // has index 15 and lands on 3, 3. Letters become upper case, the unknown bonus XX counts as
    // none, and the language code is accepted in upper case.
    const auto board =
        TurnBuilder::ParseRoundBoard(RoundBoard("a:TW,qu,b:XX,c:DL,d:TL,e:DW,f,g,h,i,j,k,l,m,n,o,p,q"), "EN");
    const auto& letters = board->BoardLetters();
    struct Case {
        int x, y;
        const char* character;
        Bonus bonus;
    };
    const Case cases[] = {
        {0, 0, "A", Bonus::TripleWord}, {0, 1, "QU", Bonus::None},    {0, 2, "B", Bonus::None},
        {0, 3, "C", Bonus::DoubleLetter}, {1, 0, "D", Bonus::TripleLetter}, {1, 1, "E", Bonus::DoubleWord},
        {3, 3, "O", Bonus::None},  // the seventeenth cell and after are left out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        const auto& letter = letters.At(c.x, c.y);
        EXPECT_EQ(letter.Character, c.character);
        EXPECT_EQ(letter.Bonus, c.bonus);
        EXPECT_GT(letter.BaseScoreValue, 0);
    }
    EXPECT_EQ(board->WordDictionary(), (std::vector<std::string>{"CAT"}));
}

TEST(TurnBuilder, ABoardItCannotReadIsATypedError) {
    const std::string sixteen = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p";
    struct Case {
        const char* name;
        std::string json;
        std::string language;
        bool unknownLanguage;
    };
    // Broken JSON and JSON of the wrong shape raise the same board error as a bad cell; a language
    // without a letter table has a type of its own.
    const Case cases[] = {
        {"fewer than 16 cells", RoundBoard("a,b,c"), "en", false},
        {"an empty board", RoundBoard(""), "en", false},
        {"a letter outside the table", RoundBoard("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,%"), "en", false},
        {"no board record", "[1,2]", "en", false},
        {"no JSON", "board", "en", false},
        {"a language without a table", RoundBoard(sixteen), "xx", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unknownLanguage) {
            EXPECT_THROW(TurnBuilder::ParseRoundBoard(c.json, c.language), Game::Domain::UnknownLanguageError);
        } else {
            EXPECT_THROW(TurnBuilder::ParseRoundBoard(c.json, c.language), Game::Domain::BoardFormatError);
        }
    }
    // The same sixteen cells parse in a known language, which shows that the xx row fails because
    // of its language alone.
    EXPECT_NO_THROW(TurnBuilder::ParseRoundBoard(RoundBoard(sixteen), "EN"));
}

TEST(TurnBuilder, WordsAreTheirTileCodesAndScoresJoinedByCommas) {
    EXPECT_EQ(TurnBuilder::SerializeWords({}), "");
    // A tile is written as one character with the code x * 4 + y + 1: 3, 3 gives 16, which is
    // \x10, and 3, 2 gives 15, which is \x0f. The letters of the word itself are not written, just
    // the codes, a colon and the points.
    const GuessSummary corner("PO", {{3, 3}, {3, 2}}, 2);
    EXPECT_EQ(TurnBuilder::SerializeWord(corner), std::string("\x10\x0f:2"));
    // By the same rule 0, 0 gives 1, 0, 1 gives 2 and 1, 1 gives 6; the words keep the order in
    // which they were passed.
    const GuessSummary first("ABF", {{0, 0}, {0, 1}, {1, 1}}, 7);
    EXPECT_EQ(TurnBuilder::SerializeWords({first, corner}), std::string("\x01\x02\x06:7,\x10\x0f:2"));
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Domain::Services::Dtos
