/*
 * Tests how moves on the board become a word: a move carries a tile and the tiles selected before
 * it, and the action either accepts the tile, sending the new selection and word, or refuses it.
 * The action gets the selection from the move, so the tests build that list themselves, and a
 * submit sets the word back to empty.
 */
#include "Game/Domain/Actions/SelectTile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Dtos::Tile;
using Korvane::Testing::Recorder;
using Tiles = std::vector<Tile>;

struct Selecting {
    Rx::Subject<Move> moves;
    Rx::Subject<Rx::Unit> submits;
    SelectTile action{moves.AsObservable(), submits.AsObservable(), RoundBoard()};
    Recorder<Tile> validated{action.OnTileValidated()};
    Recorder<Rx::Unit> refused{action.OnTileInvalidated()};
    Recorder<Tiles> selections{action.OnTilesSelected()};
    // Gets the empty word on subscribing, before any move, so what it records begins with an empty
    // one.
    Recorder<Word> words{action.OnWordUpdated()};

    std::vector<std::string> Read() const {
        std::vector<std::string> read;
        for (const auto& word : words.Values()) read.push_back(word.Read());
        return read;
    }
};

struct MoveCase {
    std::string name;
    Tile tile;
    Tiles selected;
    bool accepted;
};

TEST(SelectTileTest, AcceptsTheFirstTileAnywhereAndThenOnlyNewNeighbours) {
    // Distance is measured from the last selected tile: (0, 1) touches (0, 0) and (1, 1), but it
    // is two away from (2, 2) and is refused.
    const MoveCase cases[] = {
        {"first tile in a corner", Tile::Create(3, 3), {}, true},
        {"first tile in the middle", Tile::Create(1, 2), {}, true},
        {"next along the row", Tile::Create(0, 1), {Tile::Create(0, 0)}, true},
        {"next along the column", Tile::Create(1, 0), {Tile::Create(0, 0)}, true},
        {"diagonal", Tile::Create(2, 2), {Tile::Create(0, 0), Tile::Create(1, 1)}, true},
        {"two tiles away", Tile::Create(0, 2), {Tile::Create(0, 0)}, false},
        {"next to an earlier tile only",
         Tile::Create(0, 1),
         {Tile::Create(0, 0), Tile::Create(1, 1), Tile::Create(2, 2)},
         false},
        {"already selected", Tile::Create(0, 0), {Tile::Create(0, 0), Tile::Create(0, 1)}, false},
        {"the last tile again", Tile::Create(0, 1), {Tile::Create(0, 0), Tile::Create(0, 1)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Selecting s;
        s.moves.OnNext(Move::Create(c.tile, c.selected));
        if (c.accepted) {
            // The new selection is the old one with the tile at its end.
            Tiles committed = c.selected;
            committed.push_back(c.tile);
            EXPECT_EQ(s.validated.Values(), Tiles{c.tile});
            EXPECT_EQ(s.selections.Values(), std::vector<Tiles>{committed});
            EXPECT_TRUE(s.refused.Values().empty());
            EXPECT_EQ(s.words.Values().size(), 2u);
        } else {
            EXPECT_EQ(s.refused.Values().size(), 1u);
            EXPECT_TRUE(s.validated.Values().empty());
            EXPECT_TRUE(s.selections.Values().empty());
            // A refusal leaves the starting empty word as the single one.
            EXPECT_EQ(s.Read(), std::vector<std::string>{""});
        }
    }
}

TEST(SelectTileTest, ReadsTheWordFromTheSelectedTilesInOrder) {
    Selecting s;
    const Tiles core = TilesOf("CORE");
    Tiles selected;
    for (const auto& tile : core) {
        // Sent before the tile joins the list: a move whose tile is already in its selection is
        // refused.
        s.moves.OnNext(Move::Create(tile, selected));
        selected.push_back(tile);
    }
    EXPECT_EQ(s.Read(), (std::vector<std::string>{"", "C", "CO", "COR", "CORE"}));
    EXPECT_EQ(s.words.Values().back().Score(), 8);
}

TEST(SelectTileTest, EverySubmitStartsTheNextWordWithTheEmptyWord) {
    Selecting s;
    s.moves.OnNext(Move::Create(Tile::Create(0, 0), {}));
    s.submits.OnNext(Rx::unit);
    // A submit with nothing traced still brings its own empty word.
    s.submits.OnNext(Rx::unit);
    // This move starts from an empty selection, so the word is N and not CN.
    s.moves.OnNext(Move::Create(Tile::Create(3, 0), {}));
    EXPECT_EQ(s.Read(), (std::vector<std::string>{"", "C", "", "", "N"}));
}

TEST(SelectTileTest, TheWordIsSharedAndStartsEmptyForTheFirstObserverOnly) {
    Selecting s;
    Recorder<Word> later(s.action.OnWordUpdated());
    s.moves.OnNext(Move::Create(Tile::Create(0, 0), {}));
    // The first observer has the empty word and C, the later one just C.
    EXPECT_EQ(s.words.Values().size(), 2u);
    ASSERT_EQ(later.Values().size(), 1u);
    EXPECT_EQ(later.Values().front().Read(), "C");
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
