/*
 * Runs the match actions against the local backend and checks what they emit, which requests they
 * send and which errors they report. Actions are built on a subject; a test pushes into it, pumps
 * until a recorder has its values or an error arrives, and compares the result with the request
 * log and the backend's world. The turn actions form a chain: the first-turn and regular-turn
 * streams feed FinishTurnAction, which needs a started turn before it can post a result. Round
 * selection, resigning and rejecting instead act on the match last selected in the match service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Match/Domain/Actions/MatchActions.h"
#include "Match/Domain/Actions/TurnActions.h"
#include "Match/MatchServicesFixture.h"
#include "Services/ServiceErrors.h"
#include "Support/Recorder.h"
#include "backend/World/Social.h"

namespace Korvane::Tallorin::Match::Testing {
namespace {

using Backend::Reply;
using Domain::Actions::FetchProfileAction;
using Domain::Actions::FinishTurnAction;
using Domain::Actions::FirstTurnAction;
using Domain::Actions::RejectMatchAction;
using Domain::Actions::ResignMatchAction;
using Domain::Actions::SelectMatchAction;
using Domain::Actions::SelectRoundAction;
using Domain::Actions::StartTurnAction;
using Domain::Dtos::Turn;
using Domain::Dtos::TurnFinished;
using Korvane::Testing::Recorder;
using Services::Dtos::MatchInfo;
using Services::Dtos::Opponent;
using Services::Dtos::Profile;
using Services::Dtos::RoundFetched;

class MatchActionsTest : public MatchServicesTest {
protected:
    // An error ends the wait too, so a failed request shows up at the next assertion instead of
    // using up the waiting time. Callers therefore still have to check the count, and must clear
    // reported after an expected error, or the next wait returns at once.
    template <class T>
    void Until(const Recorder<T>& recorder, std::size_t values) {
        PumpUntil([&] { return recorder.Values().size() >= values || !reported.empty(); });
    }
    // Waits until no transfer is running. Used before asserting that a request was not sent, so
    // that one still under way is not missed.
    void Settle() {
        PumpUntil([&] { return facility.ActiveTransfers() == 0; });
    }

    // The inputs of the turn actions. As members of the fixture they outlive the actions, which
    // are locals of the tests.
    Rx::Subject<MatchInfo> startFirstTurn;
    Rx::Subject<MatchFetched> startTurn;
    Rx::Subject<TurnFinished> finishTurn;
};

// Either the random flag or an id of 0 leads to a search for an opponent; only a real id creates a
// match with that player. In all cases the turn is emitted with its board already fetched and with
// round 1 to play.
TEST_F(MatchActionsTest, ANewMatchIsCreatedAgainstARandomOrAChosenOpponentAndItsBoardFetched) {
    FirstTurnAction first(startFirstTurn, errorBus, matchService, turnService);
    Recorder<Turn> turns(first.FirstTurnStarted());
    Recorder<MatchFetched> started(first.MatchStarted());
    struct Case {
        const char* name;
        Opponent opponent;
        bool random;
    };
    const Case cases[] = {{"random flag", Opponent::CreateRandom(), true},
                          {"id 0 without the flag", Opponent{0, false}, true},
                          {"a chosen player", Opponent::Create(0), false}};
    // Counts over the whole test, because the recorders keep the values of earlier cases.
    std::size_t expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The chosen player's id comes from the fixture; the row only says that one is chosen.
        const auto opponent = c.random ? c.opponent : Opponent::Create(rivalId);
        startFirstTurn.OnNext(MatchInfo::Create("en", opponent));
        Until(turns, ++expected);
        ASSERT_EQ(turns.Values().size(), expected) << Korvane::ErrorMessage(reported.empty() ? nullptr : reported[0]);
        const auto& turn = turns.Values().back();
        ASSERT_TRUE(turn.BoardFetched);
        EXPECT_FALSE(turn.BoardFetched->WordDictionary().empty());
        EXPECT_EQ(turn.Match.Turn(), 1);
        EXPECT_EQ(started.Values().back().Id(), turn.Match.Id());
        const auto inWorld = InWorld(turn.Match.Id());
        ASSERT_TRUE(inWorld.IsPresent());
        // A chosen player has to accept the match first, a random opponent does not.
        EXPECT_EQ(inWorld->AwaitsApproval, !c.random);
        if (!c.random) {
            EXPECT_EQ(inWorld->Players[1], rivalId);
        }
        // The random cases come first, so the searches sent so far equal the turns expected: 1,
        // then 2. The third case sends the single request that names an opponent.
        EXPECT_EQ(RequestsTo(c.random ? "/find-match" : "/create-with-opponent").size(), c.random ? expected * 1 : 1u);
    }
    EXPECT_TRUE(reported.empty());
}

// The error of one attempt must not end the stream, or no further match could be started until the
// action was built again.
TEST_F(MatchActionsTest, AFailedCreationEndsOnlyThatAttempt) {
    FirstTurnAction first(startFirstTurn, errorBus, matchService, turnService);
    Recorder<Turn> turns(first.FirstTurnStarted());
    // Only creation with a chosen opponent is scripted to fail. The random attempt below uses
    // another path and reaches the backend as usual.
    backend.Answer("POST", "/ixtal/matches/create-with-opponent", Reply{500, R"({"message":"down"})"});
    startFirstTurn.OnNext(MatchInfo::Create("en", Opponent::Create(rivalId)));
    PumpUntil([&] { return !reported.empty(); });
    EXPECT_TRUE(turns.Values().empty());
    EXPECT_FALSE(turns.Ended());
    EXPECT_EQ(Reported<Services::MatchNotFoundError>(), 1) << ErrorTypeName(reported.at(0));
    // Without this, Until would return at once because of the error that was expected above.
    reported.clear();
    startFirstTurn.OnNext(MatchInfo::Create("en", Opponent::CreateRandom()));
    Until(turns, 1);
    EXPECT_EQ(turns.Values().size(), 1u);
}

// Plays three rounds through the whole chain: a started turn gives a board, its result is posted,
// the match is fetched again, and that record starts the next turn. The end of the match is
// emitted once, after the third round.
TEST_F(MatchActionsTest, APlayedTurnIsPostedAndTheMatchFetchedAgainUntilItEnds) {
    FirstTurnAction first(startFirstTurn, errorBus, matchService, turnService);
    StartTurnAction regular(startTurn, errorBus, matchService, turnService);
    // Merged because either action can start a turn, and shared so that the recorder and
    // FinishTurnAction see the same turns through one subscription upstream.
    const auto started = first.FirstTurnStarted().Merge(regular.RegularTurnStarted()).Share();
    Recorder<Turn> turns(started);
    FinishTurnAction finish(finishTurn, started, errorBus, matchService, turnService);
    Recorder<MatchFetched> finished(finish.OnTurnFinished());
    Recorder<MatchFetched> ended(finish.OnMatchFinished());
    // Two recorders cannot tell which of two streams emitted first, so both are merged into one
    // list of labels.
    std::vector<std::string> order;
    const auto journal =
        finish.OnTurnFinished()
            .Select([](const MatchFetched&) { return std::string("turn"); })
            .Merge(finish.OnMatchFinished().Select([](const MatchFetched&) { return std::string("match"); }))
            .Subscribe([&order](const std::string& what) { order.push_back(what); });

    finishTurn.OnNext(TurnFinished{10, {}});  // before any turn started: dropped
    startFirstTurn.OnNext(MatchInfo::Create("en", Opponent::CreateRandom()));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Until(turns, static_cast<std::size_t>(round));
        ASSERT_EQ(turns.Values().size(), static_cast<std::size_t>(round));
        const auto turn = turns.Values().back();
        EXPECT_EQ(turn.Match.Turn(), round);
        // The words are taken from the board of this very turn, so the result fits the round it is
        // posted for.
        finishTurn.OnNext(TwoWordsOf(*turn.BoardFetched));
        Until(finished, static_cast<std::size_t>(round));
        ASSERT_EQ(finished.Values().size(), static_cast<std::size_t>(round));
        const auto& match = finished.Values().back();
        EXPECT_EQ(match.Rounds().size(), static_cast<std::size_t>(round)) << "the bot played its turn at once";
        // Round 3 ends the match, so there is no fourth turn to start.
        if (round < 3) startTurn.OnNext(match);
    }
    // Two results were pushed before round 2, but only one was posted for round 1: the early one
    // left no request.
    EXPECT_EQ(RequestsTo("/play-turn/1").size(), 1u);
    ASSERT_EQ(ended.Values().size(), 1u);
    EXPECT_TRUE(ended.Values()[0].GameEnded());
    // For the last round the finished turn comes before the finished match, so a listener to both
    // sees the turn's result first.
    EXPECT_EQ(order, (std::vector<std::string>{"turn", "turn", "turn", "match"}));
    EXPECT_TRUE(reported.empty());
    journal.Dispose();
}

// The record pushed in serves only to name the match. The action asks for the current state and
// starts the round found there, or reports an error when there is nothing for the player to play.
TEST_F(MatchActionsTest, ATurnStartsFromTheMatchsCurrentStateNotFromTheRecordPushedIn) {
    FirstTurnAction first(startFirstTurn, errorBus, matchService, turnService);
    StartTurnAction regular(startTurn, errorBus, matchService, turnService);
    const auto started = first.FirstTurnStarted().Merge(regular.RegularTurnStarted()).Share();
    Recorder<Turn> turns(started);
    FinishTurnAction finish(finishTurn, started, errorBus, matchService, turnService);
    Recorder<MatchFetched> finished(finish.OnTurnFinished());

    startFirstTurn.OnNext(MatchInfo::Create("en", Opponent::CreateRandom()));
    Until(turns, 1);
    ASSERT_EQ(turns.Values().size(), 1u);
    // A copy from before round 1 is posted. It keeps saying turn 1 however far the match moves on,
    // which makes it the outdated record needed below.
    const auto older = turns.Values()[0].Match;
    const auto id = std::to_string(older.Id());
    finishTurn.OnNext(TwoWordsOf(*turns.Values()[0].BoardFetched));
    Until(finished, 1);
    ASSERT_EQ(finished.Values().size(), 1u);

    // The record of before round 1 was posted: round 2 is the one played.
    startTurn.OnNext(older);
    Until(turns, 2);
    ASSERT_EQ(turns.Values().size(), 2u);
    // Round 2 although the record pushed in says 1. Going by that record would fetch and post
    // round 1 a second time.
    EXPECT_EQ(turns.Values()[1].Match.Turn(), 2);
    EXPECT_EQ(RequestsTo("/games/" + id + "/rounds/2").size(), 1u);
    EXPECT_EQ(RequestsTo("/games/" + id + "/rounds/1").size(), 1u) << "round 1's board fetched once, for round 1";
    finishTurn.OnNext(TwoWordsOf(*turns.Values()[1].BoardFetched));
    Until(finished, 2);
    EXPECT_EQ(RequestsTo("/play-turn/1").size(), 1u);
    EXPECT_EQ(RequestsTo("/play-turn/2").size(), 1u);
    EXPECT_TRUE(reported.empty());

    // A match whose round the player has played, waiting for the opponent, and one that has ended start nothing.
    auto invited = Run(matchService->CreateMatchWithOpponent("en", rivalId));
    ASSERT_EQ(invited->Values().size(), 1u);
    const auto waiting = Fetched(invited->Values()[0].Id());
    // Plays round 1 of the invitation through the service and not through the actions, so the
    // turns recorder stays at two. The local record still shows the round as unplayed.
    auto played = Run(turnService->Play(
        TwoWordsOf(*Run(turnService->FetchBoard(waiting.Id(), 1, "en"))->Values().at(0)).Words, waiting.Id(), 0, 1));
    ASSERT_EQ(played->Values().size(), 1u) << played->ErrorMessage();
    // Ends the first match on the backend, while the older record still describes it as running.
    ASSERT_EQ(Run(matchService->Resign(older.Id(), 2))->Values().size(), 1u);
    for (const auto& record : {waiting, older}) {
        SCOPED_TRACE(record.Id());
        // Each record must bring an error of its own, so the one from the pass before is removed
        // first.
        reported.clear();
        // Boards of this match have been fetched before, by the turns or by the setup, so only a
        // change in the count matters.
        const auto boards = RequestsTo("/games/" + std::to_string(record.Id()) + "/rounds/").size();
        startTurn.OnNext(record);
        PumpUntil([&] { return !reported.empty(); });
        // The error may come while other transfers are still open; a board request among them
        // would otherwise be missed by the count below.
        Settle();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(Korvane::ErrorTypeName(reported[0]), "TurnNotPlayableError");
        EXPECT_EQ(turns.Values().size(), 2u);
        EXPECT_EQ(RequestsTo("/games/" + std::to_string(record.Id()) + "/rounds/").size(), boards)
            << "no board fetched";
    }
}

// A started turn is not used up by its first result: a second one goes to the same match and round
// and is followed by a fetch of its own. The fetch depends on the post, so a refused post must
// leave the fetch count as it is.
TEST_F(MatchActionsTest, TwoResultsOfOneStartedTurnArePostedEachWithItsOwnFetchAndAFailedPostFetchesNothing) {
    FirstTurnAction first(startFirstTurn, errorBus, matchService, turnService);
    FinishTurnAction finish(finishTurn, first.FirstTurnStarted(), errorBus, matchService, turnService);
    Recorder<Turn> turns(first.FirstTurnStarted());
    Recorder<MatchFetched> finished(finish.OnTurnFinished());
    startFirstTurn.OnNext(MatchInfo::Create("en", Opponent::Create(rivalId)));
    Until(turns, 1);
    ASSERT_EQ(turns.Values().size(), 1u);
    const auto id = std::to_string(turns.Values()[0].Match.Id());
    finishTurn.OnNext(TwoWordsOf(*turns.Values()[0].BoardFetched));
    Until(finished, 1);
    // No new turn was started in between, so this result can only belong to the turn already
    // recorded.
    finishTurn.OnNext(TurnFinished{0, {}});
    PumpUntil([&] { return finished.Values().size() == 2 || !reported.empty(); });
    EXPECT_EQ(RequestsTo("/play-turn/1").size(), 2u) << "both for round 1 of the same match";
    // The match id travels as a JSON string, hence the quotes around it in the search text.
    EXPECT_EQ(RequestsTo("/play-turn/1")[1].Body.find(R"("match_id":")" + id + "\"") != std::string::npos, true);

    backend.Answer("POST", "/ixtal/matches/match/play-turn/1", Reply{500, R"({"message":"no"})"});
    // Both results above were followed by fetches, so the count is taken before the failing post
    // and compared after it.
    const auto fetches = RequestsTo("/match/" + id).size();
    reported.clear();
    finishTurn.OnNext(TurnFinished{0, {}});
    PumpUntil([&] { return !reported.empty(); });
    // Gives a fetch wrongly started after the error time to reach the request log.
    Settle();
    EXPECT_EQ(RequestsTo("/match/" + id).size(), fetches) << "no fetch after a failed post";
    EXPECT_LE(finished.Values().size(), 2u);
}

// Round numbers start at 1, so with two rounds only 1 and 2 are valid; 0, 3, -1 and 99 emit
// nothing and leave the stream open. The rounds come from the selected record itself, and values
// are there as soon as OnNext returns, without pumping.
TEST_F(MatchActionsTest, RoundSelectionReadsTheSelectedMatchAndEmitsNothingOutsideItsRounds) {
    Rx::Subject<std::int32_t> rounds;
    SelectRoundAction action(rounds, matchService);
    Recorder<RoundFetched> selected(action.OnRoundSelected());
    rounds.OnNext(1);
    EXPECT_TRUE(selected.Values().empty()) << "no match selected";
    MatchFetched::Fields f;
    f.Rounds = {RoundFetched(1, {"SOL"}, {}, {}, 3, 0), RoundFetched(2, {"MAR"}, {}, {}, 4, 1)};
    matchService->SelectMatch(MatchFetched(f));
    for (std::int32_t n : {0, 3, -1, 99}) rounds.OnNext(n);
    EXPECT_TRUE(selected.Values().empty()) << "outside the rounds";
    rounds.OnNext(1);
    rounds.OnNext(2);
    ASSERT_EQ(selected.Values().size(), 2u);
    EXPECT_EQ(selected.Values()[0].RoundNumber, 1);
    EXPECT_EQ(selected.Values()[1].AllWords, std::vector<std::string>{"MAR"});
}

// What a resign does depends on the selected record: nothing without a selection, an immediate
// answer for an ended match, a resignation for a running one, and a deletion when no opponent is
// assigned. Each path that applies emits one value, so the counts passed to Until grow through the
// test.
TEST_F(MatchActionsTest, ResignAndRejectActOnTheSelectedMatchOrDeleteOneWithoutAnOpponent) {
    Rx::Subject<Rx::Unit> resign, reject;
    ResignMatchAction resigning(resign, errorBus, matchService);
    RejectMatchAction rejecting(reject, errorBus, matchService);
    Recorder<Rx::Unit> resigned(resigning.OnRoundResigned());
    Recorder<Rx::Unit> rejected(rejecting.OnMatchRejected());

    resign.OnNext(Rx::unit);
    reject.OnNext(Rx::unit);
    EXPECT_TRUE(resigned.Values().empty() && rejected.Values().empty()) << "no match selected";
    EXPECT_TRUE(backend.Requests().empty() || RequestsTo("/resign/1").empty());

    const auto invitation = Invitation();
    matchService->SelectMatch(invitation);
    reject.OnNext(Rx::unit);
    Until(rejected, 1);
    EXPECT_EQ(rejected.Values().size(), 1u);
    EXPECT_EQ(InWorld(invitation.Id())->EndedReason, "REJECTED");

    // Selected again from a new fetch, because the record selected before was taken while the
    // match was still running.
    matchService->SelectMatch(Fetched(invitation.Id()));  // ended now
    // The ended match must be settled without the backend, so the total number of requests is
    // compared and not just those to one path.
    const auto sent = backend.Requests().size();
    resign.OnNext(Rx::unit);
    EXPECT_EQ(resigned.Values().size(), 1u) << "at once";
    EXPECT_EQ(backend.Requests().size(), sent) << "nothing sent for an ended match";

    const auto running = Invitation();
    matchService->SelectMatch(running);
    resign.OnNext(Rx::unit);
    Until(resigned, 2);
    EXPECT_EQ(InWorld(running.Id())->EndedReason, "RESIGNED");

    // The local backend keeps running matches, so the deletion's answer is scripted.
    const auto waiting = Invitation();
    backend.Answer("DELETE", "/ixtal/matches/delete/" + std::to_string(waiting.Id()), Reply{200, "{}"});
    // The same match with only the flag changed. That flag alone sends the resign to the delete
    // path.
    matchService->SelectMatch(waiting.With({.HasOpponentAssigned = false}));
    resign.OnNext(Rx::unit);
    Until(resigned, 3);
    EXPECT_EQ(RequestsTo("/delete/" + std::to_string(waiting.Id())).size(), 1u)
        << Korvane::ErrorMessage(reported.empty() ? nullptr : reported[0]);
    EXPECT_EQ(RequestsTo("/resign/1").size(), 1u) << "only the running match was resigned";
    // The scripted answer deletes nothing in the backend's world, so a match that had been
    // resigned as well would show up here as ended.
    EXPECT_FALSE(InWorld(waiting.Id())->Ended);
    EXPECT_TRUE(reported.empty());
}

// The stream is not shared: one tap with two subscribers posts two resignations. Whoever wants one
// request for each tap must subscribe once or share the stream.
TEST_F(MatchActionsTest, EachSubscriberOfAResignRunsItsOwnRequest) {
    Rx::Subject<Rx::Unit> resign;
    ResignMatchAction resigning(resign, errorBus, matchService);
    Recorder<Rx::Unit> first(resigning.OnRoundResigned());
    Recorder<Rx::Unit> second(resigning.OnRoundResigned());
    const auto running = Invitation();
    matchService->SelectMatch(running);
    resign.OnNext(Rx::unit);
    // The two answers are counted together, so the wait does not depend on which subscriber is
    // served first.
    PumpUntil([&] { return first.Values().size() + second.Values().size() == 2 || !reported.empty(); });
    EXPECT_EQ(RequestsTo("/resign/1").size(), 2u);
    EXPECT_EQ(first.Values().size(), 1u) << "the second answered as already finished counts as done";
}

// Pictures are added only to the record that is emitted; the match service keeps the record as it
// was pushed in. Without Facebook ids the record passes straight through, and with them it is
// emitted once the requests for the pictures are done.
TEST_F(MatchActionsTest, ASelectedMatchCarriesBothPicturesAndResignUsesTheRecordAsSelected) {
    Rx::Subject<MatchFetched> select;
    SelectMatchAction selecting(select, ignorableErrorBus, matchService, socialService);
    Recorder<MatchFetched> selected(selecting.OnMatchSelected());
    std::vector<std::exception_ptr> ignored;
    const auto ignoredLog = ignorableErrorBus.Subscribe([&](const std::exception_ptr& e) { ignored.push_back(e); });

    // Makes the three ids known to the backend before the records below use them.
    for (const char* id : {"1001", "1002", "1003"}) {
        world.Get<Backend::Social>().AddFacebookIdentity({id, "token", "Name", "fb@example.com"});
    }
    const auto invitation = Invitation();
    select.OnNext(invitation);
    EXPECT_EQ(selected.Values().size(), 1u) << "no Facebook ids: no picture requested";
    EXPECT_TRUE(selected.Values()[0].Player().FacebookAvatar.empty());
    EXPECT_TRUE(RequestsTo("/fetch-avatar").empty());

    // Each With returns a changed copy, so the invitation itself stays without ids.
    auto withIds = invitation.With({.Player = invitation.Player().With({.FacebookId = std::string("1001")}),
                                    .Opponent = invitation.Opponent().With({.FacebookId = std::string("1002")})});
    select.OnNext(withIds);
    PumpUntil([&] { return selected.Values().size() == 2; });
    const auto& pictured = selected.Values()[1];
    // Each side is compared with the picture made for its own id, 1001 for the player and 1002 for
    // the opponent.
    EXPECT_EQ(pictured.Player().FacebookAvatar, Backend::Social::Avatar("1001", 250));
    EXPECT_EQ(pictured.Opponent().FacebookAvatar, Backend::Social::Avatar("1002", 250));
    ASSERT_TRUE(matchService->MatchSelected().IsPresent());
    EXPECT_TRUE(matchService->MatchSelected()->Player().FacebookAvatar.empty()) << "the record as selected";

    // Only the opponent's picture fails now. The match must still be selected, with the player's
    // picture in place and nothing on the ordinary error bus.
    backend.Answer("GET", "/ixtal/account-settings/fetch-avatar/1002", Reply{500, "{}"});
    select.OnNext(withIds.With({.Player = withIds.Player().With({.FacebookId = std::string("1003")})}));
    PumpUntil([&] { return selected.Values().size() == 3; });
    EXPECT_FALSE(selected.Values()[2].Player().FacebookAvatar.empty());
    EXPECT_TRUE(reported.empty());
    ignoredLog.Dispose();
}

// Badges are required and the landscape is optional: without a Facebook id the landscape stays
// empty and is not requested, but without badges no profile is emitted at all.
TEST_F(MatchActionsTest, AProfileComesWithItsBadgesAndALandscapeOnlyForAFacebookId) {
    Rx::Subject<std::int64_t> ids;
    FetchProfileAction fetching(ids, errorBus, ignorableErrorBus, socialService, badgeService);
    Recorder<Profile> profiles(fetching.OnProfileFetched());
    backend.Answer("GET", "/ixtal/api/resources/user/" + std::to_string(rivalId) + "/badges",
                   Reply{200, R"(["StoryKingBronze","StoryNinjaBronze"])"});
    ids.OnNext(rivalId);
    Until(profiles, 1);
    ASSERT_EQ(profiles.Values().size(), 1u);
    EXPECT_EQ(profiles.Values()[0].Id, rivalId);
    EXPECT_EQ(profiles.Values()[0].Badges, (std::vector<std::string>{"StoryKingBronze", "StoryNinjaBronze"}));
    EXPECT_TRUE(profiles.Values()[0].FacebookLandscape.empty());
    EXPECT_TRUE(RequestsTo("/fetch-avatar").empty()) << "no Facebook id, no landscape request";

    // The failure is scripted for the player's own badges only, so the rival's answer above still
    // serves the last request.
    backend.Answer("GET", "/ixtal/api/resources/user/" + std::to_string(playerId) + "/badges", Reply{500, "{}"});
    ids.OnNext(playerId);
    PumpUntil([&] { return !reported.empty(); });
    EXPECT_EQ(profiles.Values().size(), 1u) << "a failed badge fetch emits no profile";
    // The expected error is removed so that the wait for the second profile does not end on it.
    reported.clear();
    ids.OnNext(rivalId);
    Until(profiles, 2);
    EXPECT_EQ(profiles.Values().size(), 2u) << "the next request is served";
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Testing
