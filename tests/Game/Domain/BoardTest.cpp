/*
 * Covers the values a round works with: letters, the grid and word list of a board, and a move.
 * Letters carry their tile, so searches and neighbour lists can be compared as tiles in board
 * order, row by row. The longest word is picked from the board's word list after the guessed words
 * are taken out, whether or not the letters could spell it. Queries without a possible answer,
 * such as a tile outside the grid or a longest word when none is left, throw instead of returning
 * a substitute.
 */
#include "Game/Domain/Dtos/Board.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Domain/Boards.h"
#include "Game/Domain/Move.h"
#include "Game/Domain/NoWordLeftError.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Dtos::Tile;
using Testing::MakeBoard;

// Keeps the order of the letters, because the callers check order as well as content.
std::vector<Tile> TilesUnder(const std::vector<Letter>& letters) {
    std::vector<Tile> tiles;
    for (const auto& letter : letters) tiles.push_back(letter.Tile);
    return tiles;
}

// Word bonuses leave the letter at 4, since they concern a whole word; only the letter bonuses
// multiply it, to 8 and 12.
TEST(LetterTest, ScoresItsOwnBonusOnly) {
    const std::pair<Bonus, int> cases[] = {
        {Bonus::None, 4},       {Bonus::DoubleLetter, 8}, {Bonus::TripleLetter, 12},
        {Bonus::DoubleWord, 4}, {Bonus::TripleWord, 4},
    };
    for (const auto& [bonus, score] : cases) {
        SCOPED_TRACE(static_cast<int>(bonus));
        const Letter letter(Tile::Create(0, 0), "h", 4, bonus);
        EXPECT_EQ(letter.ScoreValue(), score);
        EXPECT_EQ(Letter::CalculateScore(letter), score);
    }
}

// Base score and bonus take no part in equality, so a letter worth 1 equals one worth 3 on the
// same tile. The character is upper-cased when the letter is built, which is why "a" equals "A"
// here, but the text given to a match is compared as it is.
TEST(LetterTest, EqualsOnTileAndCharacterOnly) {
    const Letter plain(Tile::Create(1, 2), "a", 1);
    EXPECT_EQ(plain, Letter(Tile::Create(1, 2), "A", 3, Bonus::TripleWord));
    EXPECT_NE(plain, Letter(Tile::Create(2, 1), "a", 1));
    EXPECT_NE(plain, Letter(Tile::Create(1, 2), "b", 1));
    EXPECT_EQ(plain.Bonus, Bonus::None);
    EXPECT_TRUE(plain.MatchesWith("A"));
    EXPECT_FALSE(plain.MatchesWith("a"));
}

TEST(LetterTest, TextForms) {
    EXPECT_EQ(ToString(Letter(Tile::Create(1, 3), "qu", 10)), "Tile: (1, 3) Character: QU");
    EXPECT_EQ(Dtos::ToString(Tile::Create(-1, 12)), "Tile(-1, 12)");
}

// A group is found only by its full text: neither Q nor U finds the QU tile. The search text is
// not upper-cased, so "a" finds nothing.
TEST(BoardTest, FindsLettersByTheirWholeCharacterInBoardOrder) {
    const Dtos::Board board = MakeBoard("qu,a,b,c,d,e,a,f,g,h,i,j,k,l,m,a");
    EXPECT_EQ(TilesUnder(board.Find("QU")), std::vector<Tile>{Tile::Create(0, 0)});
    EXPECT_TRUE(board.Find("Q").empty());
    EXPECT_TRUE(board.Find("U").empty());
    EXPECT_TRUE(board.Find("a").empty());
    EXPECT_EQ(TilesUnder(board.Find("A")),
              (std::vector<Tile>{Tile::Create(0, 1), Tile::Create(1, 2), Tile::Create(3, 3)}));
}

// An inner tile has eight neighbours, an edge tile five and a corner three. The tile itself is
// never among them, and there is no wrapping round to the opposite side.
TEST(BoardTest, AdjacentsAreTheSurroundingTilesInBoardOrder) {
    const Dtos::Board board = MakeBoard("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p");
    const std::pair<Tile, std::vector<Tile>> cases[] = {
        {Tile::Create(0, 0), {Tile::Create(0, 1), Tile::Create(1, 0), Tile::Create(1, 1)}},
        {Tile::Create(1, 1),
         {Tile::Create(0, 0), Tile::Create(0, 1), Tile::Create(0, 2), Tile::Create(1, 0), Tile::Create(1, 2),
          Tile::Create(2, 0), Tile::Create(2, 1), Tile::Create(2, 2)}},
        {Tile::Create(3, 3), {Tile::Create(2, 2), Tile::Create(2, 3), Tile::Create(3, 2)}},
        {Tile::Create(0, 2),
         {Tile::Create(0, 1), Tile::Create(0, 3), Tile::Create(1, 1), Tile::Create(1, 2), Tile::Create(1, 3)}},
    };
    for (const auto& [tile, adjacents] : cases) {
        SCOPED_TRACE(Dtos::ToString(tile));
        EXPECT_EQ(TilesUnder(board.Adjacents(board.BoardLetters().At(tile))), adjacents);
    }
}

struct LongestCase {
    std::string name;
    std::string words;
    std::vector<std::string> guessed;
    std::string expected;
};

// The longest remaining word wins, and among equal lengths the one listed first. With ABCD
// guessed, both of its entries drop out and XYZ is next.
TEST(BoardTest, FindsTheLongestWordNotYetGuessed) {
    const LongestCase cases[] = {
        {"equal lengths keep the list order", "abcd,xyz,abce", {"ABCD"}, "ABCE"},
        {"nothing guessed", "xyz,abcd,abce", {}, "ABCD"},
        {"longest first", "ab,abcde,abc", {}, "ABCDE"},
        {"duplicates collapse", "abcd,abcd,xyz", {"ABCD"}, "XYZ"},
        // Ñ is two bytes but one character: byte lengths would put it first.
        {"characters, not bytes", "\u00F1\u00F1\u00F1,abcd", {}, "ABCD"},
        {"guessed text is exact", "abcd,xyz", {"abcd"}, "ABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Words such as XYZ have no letters on this board, which shows that the choice looks at
        // the list alone.
        const Dtos::Board board = MakeBoard("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p", c.words, "es");
        std::vector<GuessSummary> guessed;
        for (const auto& word : c.guessed) guessed.emplace_back(word, 1);
        EXPECT_EQ(board.FindNotGuessedLongestWord(guessed), c.expected);
    }
}

TEST(BoardTest, HasNoLongestWordWhenEveryWordWasGuessed) {
    const Dtos::Board board = MakeBoard("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p", "ab,cd");
    EXPECT_THROW(board.FindNotGuessedLongestWord({GuessSummary("AB", 1), GuessSummary("CD", 1)}), NoWordLeftError);
    // A board without words has nothing left from the start and fails in the same way.
    EXPECT_THROW(Dtos::Board().FindNotGuessedLongestWord({}), NoWordLeftError);
}

// Both coordinates need their own check. A cell number alone would not do: row 0, column 4 gives 0
// * 4 + 4 = 4, which is a valid cell in the next row.
TEST(BoardTest, RefusesTilesOutsideTheGrid) {
    const Dtos::Board board = MakeBoard("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p");
    for (const Tile tile : {Tile::Create(4, 0), Tile::Create(0, 4), Tile::Create(-1, 0), Tile::Create(0, -1)}) {
        SCOPED_TRACE(Dtos::ToString(tile));
        EXPECT_FALSE(board.BoardLetters().Contains(tile));
        EXPECT_THROW(board.BoardLetters().At(tile), std::out_of_range);
    }
    // A grid of side 4 needs 16 letters, and a wrong count is refused on construction, before a
    // lookup could miss.
    EXPECT_THROW(LetterGrid(4, std::vector<Letter>(15)), std::invalid_argument);
}

// The last tile is the last entry of the selected list, not the tile given as first argument.
// Asking for it on an empty selection throws, so callers check that the selection is not empty
// first.
TEST(MoveTest, KnowsItsLastSelectedTile) {
    const Move move = Move::Create(Tile::Create(2, 2), {Tile::Create(0, 0), Tile::Create(1, 1)});
    EXPECT_TRUE(Move::SelectedTilesNotEmpty(move));
    EXPECT_EQ(Move::LastTileSelected(move), Tile::Create(1, 1));
    const Move first = Move::Create(Tile::Create(2, 2), {});
    EXPECT_FALSE(Move::SelectedTilesNotEmpty(first));
    EXPECT_THROW(Move::LastTileSelected(first), std::out_of_range);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
