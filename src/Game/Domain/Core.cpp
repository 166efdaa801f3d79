/*
 * Builds one round by connecting the command subjects to the actions and merging the actions'
 * outputs into event streams. A submit passes through two inner subjects, first to be judged and
 * then to restart the word. Accepted and granted words merge into one guess summary, which feeds
 * word marking and suggestions. Construction order matters, because later actions take streams
 * that earlier ones expose.
 */
#include "Game/Domain/Core.h"

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"
#include "Game/Domain/Actions/ClockCommands.h"

namespace Korvane::Tallorin::Game::Domain {

namespace Extensions = Generic::PlindraxLanguage::ObservableExtensions;

Core::Core(Dtos::Board board, std::vector<Dtos::Tile> initiallySelectedTiles, Guesses initiallyGuessedWords,
           std::shared_ptr<Services::Picker> picker, std::shared_ptr<Services::AdsDisabler> adsDisabler,
           std::shared_ptr<Services::FreeContinueService> freeContinueService, std::shared_ptr<Actions::Timer> timer,
           const GameConfiguration& gameConfiguration)
    : score_(std::make_shared<Domain::Score>()),
      pathFinder_(std::make_shared<const BoardPathFinder>(board)),
      timer_(std::move(timer)) {
    // The timer parameter has been moved from by now, so the body must use timer_.
    auto [holds, releases] = Extensions::Split(pauses_.AsObservable(), [](bool pause) { return pause; });
    subscriptions_.Add(Actions::Pause::SubscribePauseAction(holds.AsUnit(), timer_));
    subscriptions_.Add(Actions::Unpause::SubscribeUnpauseAction(releases.AsUnit(), timer_));
    subscriptions_.Add(Actions::Quit::SubscribeQuit(quit_.AsObservable(), timer_));
    subscriptions_.Add(Actions::ExtendTime::SubscribeExtendTime(
        extraTime_.AsObservable(), timer_, static_cast<float>(gameConfiguration.VideoRewardExtraTime())));

    // A submit is judged with the word traced before it, and only then restarts the word, whoever listens to
    // which stream first.
    subscriptions_.Add(submit_.Subscribe([judge = judge_, restart = restartWord_](const Guesses& found) {
        judge.OnNext(found);
        restart.OnNext(Rx::unit);
    }));
    selectTileAction_ =
        std::make_unique<Actions::SelectTile>(selectTile_.AsObservable(), restartWord_.AsObservable(), board);
    // Needs the select action to exist already, because it reads the traced word from that
    // action's stream.
    submitAction_ = std::make_unique<Actions::Submit>(judge_.AsObservable(), selectTileAction_->OnWordUpdated(),
                                                      initiallyGuessedWords, board.WordDictionary(), score_);
    const auto& gameTimeline = timer_->GameTimeline();
    doubleScoreAction_ = std::make_unique<Actions::DoubleScore>(doubleScore_.AsObservable(), gameTimeline, score_,
                                                                gameConfiguration.DoubleScoreTimeLimit());
    // The picker is copied here because the suggest action below still needs it.
    grantWordAction_ = std::make_unique<Actions::GrantWord>(
        grantWords_.AsObservable(), findGrantedWord_.AsObservable(), gameTimeline, powerUpsError_.AsObserver(),
        board.WordDictionary(), picker, pathFinder_, gameConfiguration.GrantWordTimeLimit(), score_,
        gameConfiguration.GrantWordMinimumLength(), gameConfiguration.GrantWordMaximumLength());

    // A granted word does not pass through the submit action, so its verdict is fixed as Valid.
    // Its guess list is dropped here and reaches observers through onGuessSummary_.
    onSubmittedWord_ = Extensions::MergeEvents(
        submitAction_->OnGuessResult(),
        grantWordAction_->OnSubmittedGrantedWord().Select([](const Guesses&) { return WordSubmitted::Valid; }));
    onScoreUpdated_ = submitAction_->OnScoreUpdated().Merge(grantWordAction_->OnScoreUpdated()).StartWith(0).Share();
    // Assigned before the mark and suggest actions are built, as both take this stream as an
    // argument.
    onGuessSummary_ =
        Extensions::MergeEvents(submitAction_->OnGuessSummaryUpdated(), grantWordAction_->OnSubmittedGrantedWord());
    // No Share follows StartWith here, unlike in the score stream above, so each new observer
    // first gets the initial tiles.
    onTilesSelected_ = Extensions::MergeEvents(selectTileAction_->OnTilesSelected(), submitAction_->OnTilesReset())
                           .StartWith(std::move(initiallySelectedTiles));

    markWordAction_ = std::make_unique<Actions::MarkWord>(markWord_.AsObservable(), onGuessSummary_,
                                                          initiallyGuessedWords, board, pathFinder_);
    timeFreezeAction_ = std::make_unique<Actions::TimeFreeze>(freezeTime_.AsObservable(), gameTimeline,
                                                              gameConfiguration.FreezeTimeLimit(), timer_);
    onTimeFrozen_ = freezeTime_.AsObservable();
    onWordUpdated_ = selectTileAction_->OnWordUpdated()
                         .Select([score = score_](const Word& word) {
                             // The multiplier is read when a word update arrives, so a change of
                             // multiplier alone emits nothing and shows at the next update. A word
                             // worth 7 with a multiplier of 2 is shown as 14.
                             return WordUpdated(word.Read(), word.Score() * score->ScoreMultiplier());
                         })
                         .Share();
    // The last user of the initial guesses and the picker, so both are moved; moving them earlier
    // would leave this action without them.
    suggestWordAction_ = std::make_unique<Actions::SuggestWord>(
        suggestWord_.AsObservable(), onGuessSummary_, gameTimeline, powerUpsError_.AsObserver(),
        std::move(initiallyGuessedWords), board.WordDictionary(), std::move(picker),
        gameConfiguration.SuggestWordTimeLimit(), gameConfiguration.SuggestWordMinimumLength(),
        gameConfiguration.SuggestWordMaximumLength());
    // Driven by the warning and not by time-up: the clock has not ended at the warning, so extra
    // time can still move the limit.
    freeContinueAction_ = std::make_unique<Actions::FreeContinue>(timer_->OnBeforeTimeIsUp(), std::move(adsDisabler),
                                                                  std::move(freeContinueService));
    onPowerUpsError_ = powerUpsError_.AsObservable();
}

Core::~Core() {
    // Ends the pause, unpause, quit, extra-time and submit subscriptions before the members are
    // destroyed.
    subscriptions_.Dispose();
}

}  // namespace Korvane::Tallorin::Game::Domain
