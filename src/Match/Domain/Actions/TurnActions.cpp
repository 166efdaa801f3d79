/*
 * Carries a round from its start through posting, and looks up single rounds of the selected
 * match. Both start actions end in the same board fetch, which pairs the board with the match it
 * was requested for. Finishing joins the played result with the last started turn, posts it, then
 * reads the match back to learn whether it has ended. The flows are shared, so simultaneous
 * subscribers do not repeat the backend calls.
 */
#include "Match/Domain/Actions/TurnActions.h"

#include <utility>

#include "Foundation/Utilities/ErrorReporter.h"
#include "Match/Domain/Actions/TurnNotPlayableError.h"
#include "Match/Domain/Actions/TurnToFinish.h"

namespace Korvane::Tallorin::Match::Domain::Actions {
namespace {

using Generic::ErrorReporter::ReportError;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Dtos::MatchInfo;
using Tallorin::Services::Dtos::RoundFetched;

// The board of the match's current round, in the language the match reports, as a turn.
Rx::Observable<Dtos::Turn> TurnOf(const MatchFetched& match, Services::TurnService& turns, const ErrorBus& errorBus) {
    // The id, round and language come from the same match record that goes into the turn, so the
    // board and the match in a Turn belong together.
    return ReportError(turns.FetchBoard(match.Id(), match.Turn(), match.Language()), errorBus)
        .Select([match](const Dtos::BoardFetchedPtr& board) {
            return Dtos::Turn{match, board};
        });
}

}  // namespace

FirstTurnAction::FirstTurnAction(const Rx::Observable<MatchInfo>& startFirstTurn, ErrorBus errorBus,
                                 std::shared_ptr<Tallorin::Services::MatchService> matchService,
                                 std::shared_ptr<Services::TurnService> turnService) {
    firstTurnStarted_ =
        startFirstTurn
            .SelectMany([errorBus, matchService, turnService](const MatchInfo& info) {
                const auto& opponent = info.Opponent;
                // Id 0 is tested as well as the flag: it names no player, so it must not reach
                // CreateMatchWithOpponent.
                auto created = opponent.Id == 0 || opponent.IsRandom
                                   ? matchService->CreateMatchWithRandomOpponent(info.Language)
                                   : matchService->CreateMatchWithOpponent(info.Language, opponent.Id);
                return ReportError(created, errorBus).SelectMany([errorBus, turnService](const MatchFetched& match) {
                    return TurnOf(match, *turnService, errorBus);
                });
            })
            .Share();
    // Derived from the turn stream, so a match is announced after its board has arrived, and a
    // failed board fetch announces nothing even though the match was created. Because the turn
    // stream is shared, listening to both streams at once creates one match, not two.
    matchStarted_ = firstTurnStarted_.Select([](const Dtos::Turn& turn) { return turn.Match; }).Share();
}

StartTurnAction::StartTurnAction(const Rx::Observable<MatchFetched>& startTurn, ErrorBus errorBus,
                                 std::shared_ptr<Tallorin::Services::MatchService> matchService,
                                 std::shared_ptr<Services::TurnService> turnService) {
    regularTurnStarted_ = startTurn
                              .SelectMany([errorBus, matchService, turnService](const MatchFetched& pushed) {
                                  // Just the id of the pushed record is used. Playability, round
                                  // and language are all taken from the fetched match.
                                  return ReportError(matchService->FetchFullMatch(pushed.Id()), errorBus)
                                      .SelectMany([errorBus, turnService](const MatchFetched& current) {
                                          if (!current.IsPlayable()) {
                                              // Reported by hand, since no call has failed here
                                              // and ReportError would have nothing to pass on.
                                              // Returning an empty stream instead of an error
                                              // keeps the outer flow alive for the next start.
                                              errorBus.OnNext(std::make_exception_ptr(
                                                  TurnNotPlayableError(current.Id(), current.Turn())));
                                              return Rx::Observable<Dtos::Turn>::Empty();
                                          }
                                          return TurnOf(current, *turnService, errorBus);
                                      });
                              })
                              .Share();
}

FinishTurnAction::FinishTurnAction(const Rx::Observable<Dtos::TurnFinished>& finishTurn,
                                   const Rx::Observable<Dtos::Turn>& lastStartedTurn, ErrorBus errorBus,
                                   std::shared_ptr<Tallorin::Services::MatchService> matchService,
                                   std::shared_ptr<Services::TurnService> turnService) {
    // Each finished round is paired with the latest started turn, which supplies the match it
    // belongs to. A finish that arrives before any turn has started has no partner and is dropped.
    const auto fetched = finishTurn.WithLatestFrom(lastStartedTurn, &TurnToFinish::Create)
                             .SelectMany([errorBus, matchService, turnService](const TurnToFinish& turn) {
                                 const auto posted = ReportError(
                                     turnService->Play(turn.words, turn.matchId, turn.score, turn.id), errorBus);
                                 // The fetch waits for the post to deliver its event, so the match
                                 // read back comes after the posted round. If the post fails, no
                                 // event arrives and the match is not fetched.
                                 return posted.SelectMany([errorBus, matchService, matchId = turn.matchId](Rx::Unit) {
                                     return ReportError(matchService->FetchFullMatch(matchId), errorBus);
                                 });
                             })
                             .Share();
    // The two subscriptions split the matches by GameEnded, so each match reaches onTurnFinished_
    // once. They rely on the Share above: without it, each would run the flow for itself and post
    // the round twice. Handling an ended match in a single subscriber also fixes the order, turn
    // finished first and match finished second.
    subscriptions_.Add(fetched.Where([](const MatchFetched& match) { return match.GameEnded(); })
                           .Subscribe([finished = onTurnFinished_, ended = onMatchFinished_](const MatchFetched& m) {
                               finished.OnNext(m);
                               ended.OnNext(m);
                           }));
    subscriptions_.Add(fetched.Where([](const MatchFetched& match) { return !match.GameEnded(); })
                           .Subscribe([finished = onTurnFinished_](const MatchFetched& m) { finished.OnNext(m); }));
}

// Ends the subscriptions made in the constructor, which would otherwise go on forwarding results
// after the action is gone.
FinishTurnAction::~FinishTurnAction() {
    subscriptions_.Dispose();
}

SelectRoundAction::SelectRoundAction(const Rx::Observable<std::int32_t>& selectRound,
                                     std::shared_ptr<Tallorin::Services::MatchService> matchService) {
    onRoundSelected_ = selectRound
                           .SelectMany([matchService](std::int32_t number) {
                               // Looked up anew for each number, so a change of selection takes
                               // effect without rebuilding the flow.
                               const auto selected = matchService->MatchSelected();
                               if (selected.IsAbsent()) return Rx::Observable<RoundFetched>::Empty();
                               const auto& rounds = selected.Value().Rounds();
                               // With three rounds, 1 to 3 map to indexes 0 to 2, while 0 and 4
                               // yield nothing. The lower bound is tested on the signed number
                               // first: 0 would pass the size test and then index at -1.
                               if (number < 1 || static_cast<std::size_t>(number) > rounds.size()) {
                                   return Rx::Observable<RoundFetched>::Empty();
                               }
                               return Rx::Observable<RoundFetched>::Return(rounds[number - 1]);
                           })
                           .Share();
}

}  // namespace Korvane::Tallorin::Match::Domain::Actions
