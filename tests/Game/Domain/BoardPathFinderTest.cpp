/*
 * Searches boards for a word and compares the tiles found with an expected path. A path steps
 * between neighbouring tiles, diagonals included, uses a tile at most once and consumes a tile's
 * whole character, which may be a group such as QU. Among several possible paths the one whose
 * tiles come earliest in board order wins, decided tile by tile from the first. A word that cannot
 * be traced gives an empty result rather than an error.
 */
#include "Game/Domain/BoardPathFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Domain/Boards.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Dtos::Tile;
using Testing::MakeBoard;
using Testing::MakeFreeBoard;

struct PathCase {
    std::string name;
    std::string language;  // empty: letters of no particular language
    // Four rows of four cells each.
    std::vector<std::string> rows;
    // Written in upper case, as the board holds its characters, while the cells in the rows are in
    // the lower case of the score tables.
    std::string word;
    std::vector<Tile> path;  // empty: not found
};

// Shortens the table below; x is the row and y the column, so T(1, 0) is the first cell of the
// second row.
Tile T(int x, int y) {
    return Tile::Create(x, y);
}

TEST(BoardPathFinderTest, FindsTheFirstTraceInBoardOrder) {
    // The dead-end case shows the search at work: from A at (0, 0) it tries B at (0, 1), finds no
    // C beside it, gives that tile back and goes on with B at (1, 0) to C at (2, 0). The QU cases
    // do the same one level higher: if separate Q and U meet no E, the QU tile further down is
    // still tried.
    const PathCase cases[] = {
        {"one tile text", "en", {"b,a,c,d", "e,f,g,h", "i,a,k,l", "m,n,o,p"}, "A", {T(0, 1)}},
        {"QU tile", "es", {"qu,b,c,d", "f,e,g,h", "i,j,k,l", "m,n,o,p"}, "QUE", {T(0, 0), T(1, 1)}},
        {"separate Q and U", "ga", {"q,u,e,a", "b,c,d,f", "g,h,i,l", "m,n,o,p"}, "QUE", {T(0, 0), T(0, 1), T(0, 2)}},
        {"separate N and Y", "en", {"a,n,b,c", "d,e,y,f", "g,h,i,j", "k,l,m,o"}, "ANY", {T(0, 0), T(0, 1), T(1, 2)}},
        {"P O N Y", "en", {"p,o,b,c", "d,e,n,f", "g,h,y,j", "k,l,m,a"}, "PONY", {T(0, 0), T(0, 1), T(1, 2), T(2, 2)}},
        {"NY tile", "ca", {"a,ny,b,c", "d,e,f,g", "h,i,j,l", "m,n,o,p"}, "ANY", {T(0, 0), T(0, 1)}},
        {"l\u00B7l tile",
         "ca",
         {"c,o,b,d", "e,f,l\u00B7l,g", "h,i,a,j", "m,n,p,r"},
         "COL\u00B7LA",
         {T(0, 0), T(0, 1), T(1, 2), T(2, 2)}},
        {"Basque groups", "eu", {"e,tx,e,a", "b,d,f,g", "rr,h,i,j", "k,l,m,n"}, "ETXE", {T(0, 0), T(0, 1), T(0, 2)}},
        {"rr tile", "eu", {"a,rr,a,b", "d,e,f,g", "h,i,j,k", "l,m,n,o"}, "ARRA", {T(0, 0), T(0, 1), T(0, 2)}},
        {"earliest first tile wins", "en", {"a,b,c,d", "e,f,g,h", "i,j,k,l", "m,n,b,a"}, "AB", {T(0, 0), T(0, 1)}},
        {"shared first tile, earliest second wins",
         "en",
         {"b,e,c,d", "a,f,g,h", "b,j,k,l", "m,n,o,p"},
         "AB",
         {T(1, 0), T(0, 0)}},
        {"a later first tile when the first leads nowhere",
         "en",
         {"a,c,d,e", "f,g,h,i", "j,k,a,l", "m,n,b,o"},
         "AB",
         {T(2, 2), T(3, 2)}},
        {"backtracks out of a dead end",
         "en",
         {"a,b,d,e", "b,f,g,h", "c,i,j,k", "l,m,n,o"},
         "ABC",
         {T(0, 0), T(1, 0), T(2, 0)}},
        {"QU tile after separate Q and U lead nowhere",
         "",
         {"q,u,a,b", "c,d,f,g", "h,i,j,k", "l,m,e,qu"},
         "QUE",
         {T(3, 3), T(3, 2)}},
        {"separate Q and U before a later QU tile",
         "",
         {"q,u,e,b", "c,d,f,g", "h,i,j,k", "l,m,e,qu"},
         "QUE",
         {T(0, 0), T(0, 1), T(0, 2)}},
        {"NY tile does not start NO", "ca", {"ny,o,b,c", "n,d,e,f", "g,h,i,j", "l,m,p,r"}, "NO", {T(1, 0), T(0, 1)}},
        {"a tile is not used twice", "en", {"a,b,c,d", "e,f,g,h", "i,j,k,l", "m,n,o,p"}, "ABA", {}},
        {"no second A", "en", {"a,b,c,d", "e,f,g,h", "i,j,k,l", "m,n,o,p"}, "AA", {}},
        {"letters far apart", "en", {"a,b,c,d", "e,f,g,h", "i,j,k,l", "m,n,o,p"}, "AP", {}},
        {"a letter missing", "en", {"a,b,c,d", "e,f,g,h", "i,j,k,l", "m,n,o,p"}, "AZ", {}},
        {"part of a group is no tile", "es", {"qu,e,b,c", "d,f,g,h", "i,j,k,l", "m,n,o,p"}, "UE", {}},
        {"the empty word", "en", {"a,b,c,d", "e,f,g,h", "i,j,k,l", "m,n,o,p"}, "", {}},
        {"sixteen tiles",
         "en",
         {"a,b,c,d", "h,g,f,e", "i,j,k,l", "p,o,n,m"},
         "ABCDEFGHIJKLMNOP",
         {T(0, 0), T(0, 1), T(0, 2), T(0, 3), T(1, 3), T(1, 2), T(1, 1), T(1, 0), T(2, 0), T(2, 1), T(2, 2), T(2, 3),
          T(3, 3), T(3, 2), T(3, 1), T(3, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Joining the rows with commas gives the sixteen cells in board order, which is the order
        // that decides between paths.
        const std::string cells = c.rows[0] + "," + c.rows[1] + "," + c.rows[2] + "," + c.rows[3];
        // The free board is for rows that hold Q, U and QU side by side; the rest are built with
        // the letters of their language.
        const BoardPathFinder finder(c.language.empty() ? MakeFreeBoard(cells) : MakeBoard(cells, "", c.language));
        const std::vector<Letter> letters = finder.FindWordLetters(c.word);
        std::vector<Tile> path;
        std::string read;
        for (const auto& letter : letters) {
            path.push_back(letter.Tile);
            read += letter.Character;
        }
        EXPECT_EQ(path, c.path);
        // For a word that is not found nothing is read, which would differ from the word, so the
        // spelling is compared only where a path is expected. There it proves that group tiles add
        // their whole text.
        if (!c.path.empty()) {
            EXPECT_EQ(read, c.word);
        }
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
