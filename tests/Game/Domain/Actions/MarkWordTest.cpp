/*
 * Checks the marking of a hidden word on the board: a use shows the path of the longest traceable
 * word not yet found, and the running list of found words decides when that mark counts as guessed
 * and when no word is left. The fixture feeds uses and finds through subjects and records the
 * three resulting streams.
 */
#include "Game/Domain/Actions/MarkWord.h"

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
using Paths = std::vector<std::vector<Dtos::Tile>>;

struct Marking {
    // The initial words go to the action alone; Find starts from its own empty list, so a test
    // mixing the two must send the initial words again.
    explicit Marking(const std::string& words = "cat,cats,core,dog,rat,new,ode", Guesses initial = {})
        : board(RoundBoard(words)),
          action(uses.AsObservable(), found.AsObservable(), initial, board,
                 std::make_shared<const BoardPathFinder>(board)) {}

    void Use() { uses.OnNext(Rx::unit); }
    void Find(const std::string& word) {
        // The subject carries the whole list, so words pile up here before it is sent.
        accepted.push_back(GuessSummary(word, 1));
        found.OnNext(accepted);
    }

    Dtos::Board board;
    Rx::Subject<Rx::Unit> uses;
    Rx::Subject<Guesses> found;
    Guesses accepted;
    MarkWord action;
    Recorder<std::vector<Dtos::Tile>> marked{action.OnMarkedTiles()};
    Recorder<Rx::Unit> guessed{action.OnMarkWordGuessed()};
    Recorder<Rx::Unit> noWordLeft{action.OnNoWordLeft()};
};

TEST(MarkWordTest, MarksTheLongestUnfoundWordAgainUntilItIsFound) {
    Marking m;
    m.Use();
    m.Use();
    EXPECT_EQ(m.marked.Values(), (Paths{TilesOf("CATS"), TilesOf("CATS")}));
    m.Find("DOG");
    EXPECT_TRUE(m.guessed.Values().empty());
    m.Find("CATS");
    EXPECT_EQ(m.guessed.Values().size(), 1u);
    // CATS used up the mark, so a further word leaves the count at 1.
    m.Find("RAT");
    EXPECT_EQ(m.guessed.Values().size(), 1u);
    // Of equal lengths, the one listed first.
    m.Use();
    EXPECT_EQ(m.marked.Values().back(), TilesOf("CORE"));
}

TEST(MarkWordTest, FindingAWordBeforeAnyMarkSignalsNothing) {
    Marking m;
    m.Find("CATS");
    EXPECT_TRUE(m.guessed.Values().empty());
}

TEST(MarkWordTest, SkipsTheInitialWords) {
    // CATS is out from the start; CORE with 4 letters beats CAT with 3.
    Marking m("cat,cats,core", {GuessSummary("CATS", 8)});
    m.Use();
    EXPECT_EQ(m.marked.Values(), Paths{TilesOf("CORE")});
}

// DOGS and TAXI are listed but cannot be traced on the board.
TEST(MarkWordTest, PassesOverWordsThatCannotBeTraced) {
    // Both untraceable words tie with CATS at 4 letters and stand before it, so length and order
    // alone would choose TAXI.
    Marking m("taxi,dogs,cat,cats");
    m.Use();
    EXPECT_EQ(m.marked.Values(), Paths{TilesOf("CATS")});
}

TEST(MarkWordTest, WithEveryWordFoundMarksNothingAndTheRoundGoesOn) {
    struct Case {
        const char* name;
        std::string words;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"every word found", "cat,dog", {"CAT", "DOG"}},
        {"only untraceable words left", "cat,dogs", {"CAT"}},
        {"no words at all", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marking m(c.words);
        for (const auto& word : c.found) m.Find(word);
        m.Use();
        EXPECT_TRUE(m.marked.Values().empty());
        // Completing the streams here would cut off their listeners for the rest of the round.
        EXPECT_FALSE(m.marked.Ended());
        EXPECT_FALSE(m.guessed.Ended());
    }
}

TEST(MarkWordTest, SaysOnceThatNoWordIsLeftAsSoonAsTheLastOneIsFound) {
    Marking m("cat,dog,dogs");  // DOGS cannot be traced
    m.Find("CAT");
    EXPECT_TRUE(m.noWordLeft.Values().empty());
    m.Find("DOG");
    EXPECT_EQ(m.noWordLeft.Values().size(), 1u);
    EXPECT_TRUE(m.noWordLeft.Completed());

    // Nothing is sent after construction, so a recorder that subscribes later must still get the
    // signal.
    Marking foundBefore("cat", {GuessSummary("CAT", 5)});
    EXPECT_EQ(foundBefore.noWordLeft.Values().size(), 1u) << "the initial words leave none";
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
