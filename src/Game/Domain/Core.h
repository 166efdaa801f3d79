#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/Actions/DoubleScore.h"
#include "Game/Domain/Actions/FreeContinue.h"
#include "Game/Domain/Actions/GrantWord.h"
#include "Game/Domain/Actions/MarkWord.h"
#include "Game/Domain/Actions/SelectTile.h"
#include "Game/Domain/Actions/Submit.h"
#include "Game/Domain/Actions/SuggestWord.h"
#include "Game/Domain/Actions/TimeFreeze.h"
#include "Game/Domain/Actions/Timer.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Dtos/Tile.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/GrantedWordWithState.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"
#include "Game/Domain/Move.h"
#include "Game/Domain/PowerUpsError.h"
#include "Game/Domain/Score.h"
#include "Game/Domain/Services/AdsDisabler.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Game/Domain/Services/Picker.h"
#include "Game/Domain/WordSubmitted.h"
#include "Game/Domain/WordUpdated.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain {

// One round: the commands the game screen pushes in and the events it shows. It holds no rules of its own; the
// actions do, over the round's one score and clock. Built once per round. The order in which the screen attaches
// its observers is the order in which they hear each event.
class Core {
public:
    using Guesses = std::vector<GuessSummary>;

    Core(Dtos::Board board, std::vector<Dtos::Tile> initiallySelectedTiles, Guesses initiallyGuessedWords,
         std::shared_ptr<Services::Picker> picker, std::shared_ptr<Services::AdsDisabler> adsDisabler,
         std::shared_ptr<Services::FreeContinueService> freeContinueService, std::shared_ptr<Actions::Timer> timer,
         const GameConfiguration& gameConfiguration);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // ---- commands -------------------------------------------------------------------------------------------

    // Ends the round's clock now.
    Rx::Observer<Rx::Unit> Quit() const { return quit_.AsObserver(); }
    // A touched tile with the current selection.
    Rx::Observer<Move> SelectTile() const { return selectTile_.AsObserver(); }
    // Submits the traced word; the value is the latest list of OnGuessSummary.
    Rx::Observer<Guesses> Submit() const { return submit_.AsObserver(); }
    Rx::Observer<Rx::Unit> MarkWord() const { return markWord_.AsObserver(); }
    Rx::Observer<Rx::Unit> SuggestWord() const { return suggestWord_.AsObserver(); }
    Rx::Observer<Rx::Unit> DoubleScore() const { return doubleScore_.AsObserver(); }
    // Uses grant words with the words found so far.
    Rx::Observer<Guesses> GrantWords() const { return grantWords_.AsObserver(); }
    // The player took a granted word.
    Rx::Observer<GrantedWordWithState> FindGrantedWord() const { return findGrantedWord_.AsObserver(); }
    // True holds game time, false releases it.
    Rx::Observer<bool> Pauses() const { return pauses_.AsObserver(); }
    Rx::Observer<Rx::Unit> FreezeTime() const { return freezeTime_.AsObserver(); }
    // A continue was granted: the limit grows by the round's extra time.
    Rx::Observer<Rx::Unit> ExtraTime() const { return extraTime_.AsObserver(); }

    // ---- events ---------------------------------------------------------------------------------------------

    // Shared: the verdict of every submission, and Valid for every granted word taken.
    const Rx::Observable<WordSubmitted>& OnSubmittedWord() const { return onSubmittedWord_; }
    // Shared: the total after every accepted or taken word, preceded by 0 for the observer that starts it.
    const Rx::Observable<int>& OnScoreUpdated() const { return onScoreUpdated_; }
    const Rx::Observable<Rx::Unit>& OnTimeIsUp() const { return timer_->OnTimeIsUp(); }
    // The warning shortly before the limit, where the continue offer starts.
    const Rx::Observable<Rx::Unit>& OnBeforeTimeIsUp() const { return timer_->OnBeforeTimeIsUp(); }
    // Shared: the traced word after every change, its score doubled while double score runs.
    const Rx::Observable<WordUpdated>& OnWordUpdated() const { return onWordUpdated_; }
    const Rx::Observable<Rx::Unit>& OnTileInvalidated() const { return selectTileAction_->OnTileInvalidated(); }
    const Rx::Observable<Dtos::Tile>& OnTileValidated() const { return selectTileAction_->OnTileValidated(); }
    // The initial tiles for every new observer, then every selection and the empty one after every submission.
    const Rx::Observable<std::vector<Dtos::Tile>>& OnTilesSelected() const { return onTilesSelected_; }
    // The elapsed round time.
    const Rx::Observable<float>& OnTimeUpdated() const { return timer_->OnTimerUpdated(); }
    // The total after every accepted traced word (not the word's own score); taken granted words are not here.
    const Rx::Observable<int>& OnWordScoreSubmitted() const { return submitAction_->OnScoreUpdated(); }
    const Rx::Observable<std::vector<Dtos::Tile>>& OnWordMarked() const { return markWordAction_->OnMarkedTiles(); }
    const Rx::Observable<Rx::Unit>& OnMarkedWordGuessed() const { return markWordAction_->OnMarkWordGuessed(); }
    // Once, when every word that can be marked has been found.
    const Rx::Observable<Rx::Unit>& OnNoWordToMark() const { return markWordAction_->OnNoWordLeft(); }
    const Rx::Observable<Rx::Unit>& OnDoubleScoreFinished() const { return doubleScoreAction_->OnDeactivated(); }
    const Rx::Observable<Rx::Unit>& OnDoubleScore() const { return doubleScoreAction_->OnActivated(); }
    const Rx::Observable<float>& OnDoubleScoreCooldown() const { return doubleScoreAction_->OnCooldown(); }
    const Rx::Observable<float>& OnSuggestWordCooldown() const { return suggestWordAction_->OnCooldown(); }
    const Rx::Observable<float>& OnTimeFreezeCooldown() const { return timeFreezeAction_->OnCooldown(); }
    const Rx::Observable<std::string>& OnSuggestedWord() const { return suggestWordAction_->OnWordSuggested(); }
    const Rx::Observable<Rx::Unit>& OnSuggestWordsFinished() const { return suggestWordAction_->OnFinished(); }
    // Every push into FreezeTime, as it is pushed.
    const Rx::Observable<Rx::Unit>& OnTimeFrozen() const { return onTimeFrozen_; }
    const Rx::Observable<Rx::Unit>& OnTimeFreezeFinished() const { return timeFreezeAction_->OnFinish(); }
    const Rx::Observable<std::vector<Letter>>& OnWordGranted() const { return grantWordAction_->OnWordGranted(); }
    const Rx::Observable<Rx::Unit>& OnGrantedWordsFinishes() const { return grantWordAction_->OnFinish(); }
    const Rx::Observable<float>& OnGrantWordsCooldown() const { return grantWordAction_->OnCoolDown(); }
    // The own score of every granted word taken.
    const Rx::Observable<int>& OnGrantWordScoreSubmitted() const { return grantWordAction_->OnLastWordScore(); }
    const Rx::Observable<PowerUpsError>& OnPowerUpsError() const { return onPowerUpsError_; }
    // Shared: the words found so far after every accepted submission and every granted word taken, preceded by
    // the initial words for the observer that starts it.
    const Rx::Observable<Guesses>& OnGuessSummary() const { return onGuessSummary_; }
    const Rx::Observable<Rx::Unit>& OnFreeContinue() const { return freeContinueAction_->OnFreeContinue(); }
    const Rx::Observable<Rx::Unit>& OnVideoReward() const { return freeContinueAction_->OnVideoReward(); }

private:
    Rx::Subject<Guesses> submit_;
    Rx::Subject<Move> selectTile_;
    Rx::Subject<bool> pauses_;
    Rx::Subject<Rx::Unit> quit_;
    Rx::Subject<Rx::Unit> markWord_;
    Rx::Subject<Rx::Unit> doubleScore_;
    Rx::Subject<Rx::Unit> suggestWord_;
    Rx::Subject<Rx::Unit> freezeTime_;
    Rx::Subject<Guesses> grantWords_;
    Rx::Subject<GrantedWordWithState> findGrantedWord_;
    Rx::Subject<PowerUpsError> powerUpsError_;
    Rx::Subject<Rx::Unit> extraTime_;
    // What one submit does, in a fixed order: first it is judged, then the traced word restarts.
    Rx::Subject<Guesses> judge_;
    Rx::Subject<Rx::Unit> restartWord_;

    std::shared_ptr<Domain::Score> score_;
    std::shared_ptr<const BoardPathFinder> pathFinder_;
    std::shared_ptr<Actions::Timer> timer_;

    std::unique_ptr<Actions::SelectTile> selectTileAction_;
    std::unique_ptr<Actions::Submit> submitAction_;
    std::unique_ptr<Actions::DoubleScore> doubleScoreAction_;
    std::unique_ptr<Actions::GrantWord> grantWordAction_;
    std::unique_ptr<Actions::MarkWord> markWordAction_;
    std::unique_ptr<Actions::TimeFreeze> timeFreezeAction_;
    std::unique_ptr<Actions::SuggestWord> suggestWordAction_;
    std::unique_ptr<Actions::FreeContinue> freeContinueAction_;

    Rx::Observable<WordSubmitted> onSubmittedWord_;
    Rx::Observable<int> onScoreUpdated_;
    Rx::Observable<WordUpdated> onWordUpdated_;
    Rx::Observable<std::vector<Dtos::Tile>> onTilesSelected_;
    Rx::Observable<Rx::Unit> onTimeFrozen_;
    Rx::Observable<PowerUpsError> onPowerUpsError_;
    Rx::Observable<Guesses> onGuessSummary_;

    Rx::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Tallorin::Game::Domain
