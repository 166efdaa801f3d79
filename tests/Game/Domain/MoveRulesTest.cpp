/*
 * Pins the rules for adding a tile to a selection, from plain tile adjacency up to whole moves. A
 * move pairs the touched tile with the tiles selected so far. It holds when the tile is not yet in
 * that selection and the selection is either empty or ends next to it.
 */
#include "Game/Domain/MoveRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Domain/TileValidations.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Dtos::Tile;

TEST(TileValidationsTest, AdjacentTilesAreTheEightAroundNeverTheTileItself) {
    const Tile centre = Tile::Create(1, 1);
    // Running from -1 to 4 takes in the ring two steps away from (1,1) and negative coordinates,
    // so a check that reaches too far fails as well: (0,1) must pass and (-1,1) must not.
    for (int x = -1; x <= 4; ++x) {
        for (int y = -1; y <= 4; ++y) {
            const Tile other = Tile::Create(x, y);
            SCOPED_TRACE(Dtos::ToString(other));
            const bool around = x >= 0 && x <= 2 && y >= 0 && y <= 2 && !(x == 1 && y == 1);
            EXPECT_EQ(TileValidations::IsAdjacent(centre, other), around);
            EXPECT_EQ(TileValidations::IsAdjacent(other, centre), around);
        }
    }
    EXPECT_FALSE(TileValidations::IsAdjacent(Tile::Create(1, 1), Tile::Create(3, 1)));
    EXPECT_TRUE(TileValidations::IsTheSameAs(centre, Tile::Create(1, 1)));
    EXPECT_TRUE(TileValidations::IsNotTheSameAs(centre, Tile::Create(1, 2)));
}

struct MoveCase {
    const char* name;
    Tile tile;
    std::vector<Tile> selected;
    bool valid;
};

TEST(MoveRulesTest, AcceptsAFreshTileNextToTheLastSelectedOne) {
    // Only the end of the selection counts for adjacency: (1,3) touches (0,2), but that tile was
    // selected first and the last one, (0,1), is two columns away, so the move is refused.
    const MoveCase cases[] = {
        {"first tile anywhere", Tile::Create(3, 3), {}, true},
        {"next to the last", Tile::Create(1, 2), {Tile::Create(0, 0), Tile::Create(0, 1)}, true},
        {"diagonal to the last", Tile::Create(1, 0), {Tile::Create(0, 0), Tile::Create(0, 1)}, true},
        {"next to an earlier tile only", Tile::Create(1, 3), {Tile::Create(0, 2), Tile::Create(0, 1)}, false},
        {"far from the last", Tile::Create(3, 3), {Tile::Create(0, 0)}, false},
        {"selected and adjacent", Tile::Create(0, 0), {Tile::Create(0, 0), Tile::Create(0, 1)}, false},
        {"the last tile again", Tile::Create(0, 1), {Tile::Create(0, 0), Tile::Create(0, 1)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Move move = Move::Create(c.tile, c.selected);
        EXPECT_EQ(MoveRules::IsInvalid(move), !c.valid);
        // The two halves are checked together because either can refuse alone: (0,0) after
        // (0,0),(0,1) is adjacent to the last tile and fails only as a repeat.
        EXPECT_EQ(MoveRules::TileIsNotRepeated(move) && MoveRules::IsFirstOrAdjacent(move), c.valid);
    }
}

TEST(MoveRulesTest, NothingSelectedIsTheFirstTileAndNextToNothing) {
    EXPECT_TRUE(MoveRules::IsFirstTile({}));
    EXPECT_FALSE(MoveRules::IsFirstTile({Tile::Create(0, 0)}));
    EXPECT_FALSE(MoveRules::IsAdjacent(Tile::Create(0, 0), {}));
    EXPECT_FALSE(MoveRules::TileIsRepeated(Tile::Create(0, 0), {}));
}

TEST(MoveRulesTest, CommitAppendsTheTileToTheSelection) {
    // The new tile must land at the end, since the next move is judged against the last element.
    EXPECT_EQ(MoveRules::Commit(Move::Create(Tile::Create(1, 1), {Tile::Create(0, 0)})),
              (std::vector<Tile>{Tile::Create(0, 0), Tile::Create(1, 1)}));
    EXPECT_EQ(MoveRules::Commit(Move::Create(Tile::Create(2, 3), {})), std::vector<Tile>{Tile::Create(2, 3)});
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
