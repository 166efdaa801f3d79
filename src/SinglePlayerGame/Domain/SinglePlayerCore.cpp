/*
 * Applies a quest's two rules to the round's timer: the goal score stops it and a granted continue
 * extends it. SinglePlayerCore feeds both through its own subjects.
 */
#include "SinglePlayerGame/Domain/SinglePlayerCore.h"

namespace Korvane::Tallorin::SinglePlayerGame::Domain {

CompleteByScore::CompleteByScore(std::shared_ptr<Game::Domain::Actions::Timer> timer, Rx::Observable<int> score,
                                 int targetScore)
    : onScoreReached_(score.Where([targetScore, reached = std::make_shared<bool>(false)](int total) {
                               // The flag is shared by all subscriptions, so the goal passes once:
                               // with a target of 50, the totals 40, 55 and 60 let only 55
                               // through.
                               if (*reached || total < targetScore) return false;
                               return *reached = true;
                           })
                          .Do([timer = std::move(timer)](int) { timer->Stop(); })
                          .AsUnit()
                          .Share()) {}

ExtendTime::ExtendTime(Rx::Observable<Rx::Unit> extraTime, std::shared_ptr<Game::Domain::Actions::Timer> timer,
                       int extraSeconds)
    : subscription_(extraTime.Subscribe(
          [timer = std::move(timer), extraSeconds] { timer->ExtendTime(static_cast<float>(extraSeconds)); })) {}

ExtendTime::~ExtendTime() {
    subscription_.Dispose();
}

// The subjects are declared before the two rules, so they already exist when their streams are
// handed over here.
SinglePlayerCore::SinglePlayerCore(std::shared_ptr<Game::Domain::Actions::Timer> timer, int goal, int extraTime)
    : timer_(timer),
      completeByScore_(timer, updateScore_.AsObservable(), goal),
      extendTime_(extraTime_.AsObservable(), timer, extraTime) {}

}  // namespace Korvane::Tallorin::SinglePlayerGame::Domain
