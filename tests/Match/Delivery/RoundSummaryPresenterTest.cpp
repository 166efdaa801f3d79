/*
 * Fills the match summary screen with hand-built match records and compares every round row,
 * flattened into a plain value, with the look expected for it. The table tests build a record with
 * Match, and Ended where the match is over; Check then sends it through Rows, which fills the
 * screen and reads each row view back with Read. The cases of a table run one after another on the
 * same fixture, so a case also meets whatever the case before it left on the rows. The other tests
 * read some views directly, for a text that lies under a status and for background colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Match/Delivery/MatchScreensFixture.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Delivery::Engine::RoundSummaryView;

// What one row shows, read back from its scene objects.
struct RowLook {
    std::string player, opponent;  // score texts; "" while the status replaces them
    // Both stay 0 while the status is shown, because Read skips them then. In the cases below,
    // scores as given use 90, while turn notes, surrender notes and untouched reset text use 55;
    // the covered-up scores of a rejected match are "---" at 90.
    int playerSize = 0, opponentSize = 0;
    std::string status;  // "" while hidden
    // Read in every state, since a star can be lit while the status covers the scores: a match
    // rejected after the player scored 20 shows the status and the player's star together.
    bool playerStar = false, opponentStar = false;
    char result = '-';  // 't' tick, 'x' cross, '-' none
    bool locked = false;
    // 320 for the row of the round given by Turn, 280 for the others; a match of turn 0 has no
    // such row and all three stay at 280.
    float height = 0.0f;
    char words = '-';  // 'e' enabled, 'w' waiting for the opponent, '-' hidden
    // The heights are compared exactly, which works because a float holds 280 and 320 without
    // rounding.
    friend bool operator==(const RowLook&, const RowLook&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowLook. Without it a failed comparison would print the rows as raw bytes.
void PrintTo(const RowLook& r, std::ostream* os) {
    *os << "{" << r.player << "/" << r.playerSize << " " << r.opponent << "/" << r.opponentSize << " status '"
        << r.status << "' stars " << r.playerStar << r.opponentStar << " result " << r.result << " locked " << r.locked
        << " height " << r.height << " words " << r.words << "}";
}

// Reduces a row view to plain values. Scores and font sizes are copied only while the status is
// inactive, so a table case with a status says nothing about the texts beneath it.
RowLook Read(const RoundSummaryView& row) {
    RowLook look;
    const bool status = row.Status->Object().ActiveSelf();
    if (status) {
        look.status = row.Status->GetText();
    } else {
        look.player = row.PlayerScore->GetText();
        look.opponent = row.OpponentScore->GetText();
        look.playerSize = row.PlayerScore->FontSize();
        look.opponentSize = row.OpponentScore->FontSize();
    }
    look.playerStar = row.PlayerStar->ActiveSelf();
    look.opponentStar = row.OpponentStar->ActiveSelf();
    // Tick and cross share one character, and the tick is looked at first.
    look.result = row.Tick->ActiveSelf() ? 't' : row.Cross->ActiveSelf() ? 'x' : '-';
    look.locked = row.Lock->ActiveSelf();
    look.height = row.Transform().Size().y;
    look.words = row.SummaryEnable->Object().ActiveSelf()               ? 'e'
                 : row.SummaryWaitingForOpponent->Object().ActiveSelf() ? 'w'
                                                                        : '-';
    return look;
}

class RoundRowsTest : public SummaryScreenTest {
protected:
    // Keeps the order of RoundSummaryViews, so index 0 is round 1. Every view is read, which makes
    // a missing or surplus row fail the comparison too.
    std::vector<RowLook> Rows(const MatchFetched::Fields& match) {
        Fill(match);
        std::vector<RowLook> rows;
        for (const auto& row : screens.Summary->RoundSummaryViews) rows.push_back(Read(*row));
        return rows;
    }
    // Starts from RunningMatch and replaces only the turn, whose turn it is and the scores. A "*"
    // stands where a list has no number for a round, and a list may be shorter than three entries.
    static MatchFetched::Fields Match(std::int32_t turn, bool playersTurn, std::vector<std::string> player,
                                      std::vector<std::string> opponent) {
        auto f = RunningMatch();
        f.Turn = turn;
        f.PlayersTurn = playersTurn;
        f.PlayerScores = std::move(player);
        f.OpponentScores = std::move(opponent);
        return f;
    }
    // Works on its own copy of the record and leaves Turn and the scores as they were, so the
    // round in which the match stopped is still the one given to Match.
    static MatchFetched::Fields Ended(MatchFetched::Fields f, std::string reason, std::string status, bool winner) {
        f.GameStatus = "ENDED";
        f.EndedReason = std::move(reason);
        f.EndedStatus = std::move(status);
        f.IsPlayerWinner = winner;
        return f;
    }
    // Expected texts are looked up by id, so the cases do not depend on the wording of a
    // translation.
    std::string T(const char* id) const { return Translated(id); }

    struct Case {
        const char* name;
        MatchFetched::Fields match;
        std::vector<RowLook> rows;
    };
    // A round not reached yet.
    const RowLook lockedRow{"---", "---", 55, 55, "", false, false, '-', true, 280.0f, '-'};
    // Takes the table as an array reference so that N is deduced. EXPECT_EQ lets the remaining
    // cases run after a mismatch, and the trace names the case that failed.
    template <std::size_t N>
    void Check(const Case (&cases)[N]) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Rows(c.match), c.rows);
        }
    }
};

// On the player's turn the current row shows the status alone, whether or not the opponent has
// played. On the opponent's turn it shows the player's score beside a note, with the words
// waiting. Once both have played, the numbers decide the result: 30 against 45 is a cross, and 40
// against 40 is a tick, so a tie counts as a tick. The round 3 case has both scores while Turn is
// still 3: the row is complete, with 9 against 8 ticked, yet keeps the height of the current
// round.
TEST_F(RoundRowsTest, AnOngoingMatchShowsTurnsHiddenScoresStarsResultsAndLocks) {
    const Case cases[] = {
        {"round 1, my turn, nobody played",
         Match(1, true, {"*", "*", "*"}, {"*", "*", "*"}),
         {{"", "", 0, 0, T("TID_kv3_turn_your"), false, false, '-', false, 320.0f, '-'}, lockedRow, lockedRow}},
        {"round 1, my turn, the opponent played",
         Match(1, true, {"*", "*", "*"}, {"40", "*", "*"}),
         {{"", "", 0, 0, T("TID_kv3_turn_your"), false, false, '-', false, 320.0f, '-'}, lockedRow, lockedRow}},
        {"round 1, their turn, I played",
         Match(1, false, {"40", "*", "*"}, {"*", "*", "*"}),
         {{"40", T("TID_kv3_turn_their"), 90, 55, "", true, false, '-', false, 320.0f, 'w'}, lockedRow, lockedRow}},
        {"round 2, my turn, the opponent played it",
         Match(2, true, {"40", "*", "*"}, {"40", "55", "*"}),
         {{"40", "40", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {"", "", 0, 0, T("TID_kv3_turn_your"), false, false, '-', false, 320.0f, '-'},
          lockedRow}},
        {"round 2, their turn, I played it",
         Match(2, false, {"30", "70", "*"}, {"45", "*", "*"}),
         {{"30", "45", 90, 90, "", true, true, 'x', false, 280.0f, 'e'},
          {"70", T("TID_kv3_turn_their"), 90, 55, "", true, false, '-', false, 320.0f, 'w'},
          lockedRow}},
        {"round 3 being played, both played round 3 (a turn not moved on yet)",
         Match(3, true, {"1", "2", "9"}, {"1", "3", "8"}),
         {{"1", "1", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {"2", "3", 90, 90, "", true, true, 'x', false, 280.0f, 'e'},
          {"9", "8", 90, 90, "", true, true, 't', false, 320.0f, 'e'}}},
        {"round 2, my turn, the opponent has it hidden",
         Match(2, true, {"10", "*", "*"}, {"12", "33", "*"}),
         {{"10", "12", 90, 90, "", true, true, 'x', false, 280.0f, 'e'},
          {"", "", 0, 0, T("TID_kv3_turn_your"), false, false, '-', false, 320.0f, '-'},
          lockedRow}},
        {"a short score list leaves the reset text",
         Match(1, false, {"5"}, {}),
         {{"5", T("TID_kv3_turn_their"), 90, 55, "", true, false, '-', false, 320.0f, 'w'}, lockedRow, lockedRow}},
    };
    Check(cases);
}

// Read leaves out texts under an active status, so this goes to the view itself. The opponent's 33
// must not be in the text even though the status hides it.
TEST_F(RoundRowsTest, TheOpponentsScoreInTheRoundBeingPlayedIsHiddenUntilThePlayerHasPlayed) {
    auto hidden = Match(2, true, {"10", "*", "*"}, {"12", "33", "*"});
    rounds.Populate(MatchFetched(hidden));
    // The status covers the row; under it the opponent's side reads "hidden".
    EXPECT_EQ(screens.Summary->RoundSummaryViews[1]->OpponentScore->GetText(), T("TID_kv3_hidden"));
}

// The first row that changes is the one of the round in which the match stopped; earlier rounds
// keep their stars and results. With RESIGNED the status field picks the side: LOST puts the note
// on the player's side, NO_RESULT on the opponent's. The note replaces a score already made, so
// the 70 of the second case is gone, while the words still wait for the opponent.
TEST_F(RoundRowsTest, EndedMatchesShowSurrenderRejectionOrTheScoresAsGiven) {
    const Case cases[] = {
        {"I resigned in round 2",
         Ended(Match(2, true, {"50", "*", "*"}, {"40", "60", "*"}), "RESIGNED", "LOST", false),
         {{"50", "40", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {T("TID_kv3_surrendered_you"), "60", 55, 90, "", false, false, '-', false, 320.0f, '-'},
          lockedRow}},
        {"I resigned in round 2 after playing it",
         Ended(Match(2, false, {"50", "70", "*"}, {"40", "*", "*"}), "RESIGNED", "LOST", false),
         {{"50", "40", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {T("TID_kv3_surrendered_you"), "---", 55, 55, "", false, false, '-', false, 320.0f, 'w'},
          lockedRow}},
        {"the opponent resigned in round 2",
         Ended(Match(2, true, {"50", "*", "*"}, {"40", "*", "*"}), "RESIGNED", "NO_RESULT", false),
         {{"50", "40", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {"---", T("TID_kv3_surrendered_they"), 55, 55, "", false, false, '-', false, 320.0f, '-'},
          lockedRow}},
        {"rejected on my turn of round 1",
         Ended(Match(1, true, {"*", "*", "*"}, {"35", "*", "*"}), "REJECTED", "", false),
         {{"", "", 0, 0, T("kv3_rejected"), false, false, '-', false, 320.0f, '-'}, lockedRow, lockedRow}},
        {"rejected on their turn, scores hidden",
         Ended(Match(2, false, {"35", "20", "*"}, {"30", "*", "*"}), "REJECTED", "", false),
         {{"---", "---", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {"", "", 0, 0, T("kv3_rejected"), true, false, '-', false, 320.0f, 'w'},
          lockedRow}},
        {"expired: the scores as given",
         Ended(Match(3, false, {"10", "20", "30"}, {"15", "20", "*"}), "EXPIRED", "", true),
         {{"10", "15", 90, 90, "", true, true, 'x', false, 280.0f, 'e'},
          {"20", "20", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {"30", "*", 90, 90, "", true, false, '-', false, 320.0f, 'w'}}},
        {"a finished match of turn 0 locks nothing",
         Ended(Match(0, false, {"10", "20", "30"}, {"5", "25", "30"}), "", "WON", true),
         {{"10", "5", 90, 90, "", true, true, 't', false, 280.0f, 'e'},
          {"20", "25", 90, 90, "", true, true, 'x', false, 280.0f, 'e'},
          {"30", "30", 90, 90, "", true, true, 't', false, 280.0f, 'e'}}},
        {"an ended match with short score lists",
         Ended(Match(1, false, {"10"}, {}), "EXPIRED", "", false),
         {{"10", "---", 90, 55, "", true, false, '-', false, 320.0f, 'w'}, lockedRow, lockedRow}},
    };
    Check(cases);
}

// The first match leaves a status, stars and a reached second round behind; the second match needs
// none of them. A status left active would show up here as empty score texts.
TEST_F(RoundRowsTest, RowsAreResetBetweenMatches) {
    Rows(Ended(Match(2, false, {"35", "20", "*"}, {"30", "*", "*"}), "REJECTED", "", false));
    const auto rows = Rows(Match(1, false, {"*", "*", "*"}, {"*", "*", "*"}));
    EXPECT_EQ(rows[0], (RowLook{"---", T("TID_kv3_turn_their"), 55, 55, "", false, false, '-', false, 320.0f, '-'}));
    // Round 2 was the current round of the first match and lies beyond turn 1 of the second, so
    // its background has to go to the disabled colour.
    EXPECT_EQ(screens.Summary->RoundSummaryViews[1]->Background->GetColor(),
              Delivery::Engine::MatchSummarySettings::Load(shipped).DisabledRoundColour);
    EXPECT_EQ(screens.Summary->RoundSummaryViews[0]->Background->GetColor(),
              Delivery::Engine::MatchSummarySettings::Load(shipped).RoundColour);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
