/*
 * Drives a round's core from tests through player actions and keeps what it reports back. An
 * action pushes into a private subject, whose subscription forwards it to the core or, for a
 * declined continue, ends the round for the collector. The core's outputs then update the fields
 * behind the getters and, if a log is given, add lines to it. Touches and submits are combined
 * with state heard earlier, namely the latest selection and the latest found words. All wiring
 * happens in the constructor and its callbacks keep references to the core, so the core must
 * outlive the screen.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "Game/Domain/Core.h"
#include "Game/Domain/Guess.h"
#include "Game/Domain/MultiplayerCore.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Testing {

// Two tiles give "(0,0)(0,1)". No tiles give an empty string, so a cleared selection is logged as
// "selection " with nothing after it.
inline std::string Describe(const std::vector<Dtos::Tile>& tiles) {
    std::string text;
    for (const auto& tile : tiles) text += fmt::format("({0},{1})", tile.X, tile.Y);
    return text;
}

// The comma is added only once the text has content, so CAT and DOG give "CAT,DOG" with no leading
// comma.
inline std::string Describe(const std::vector<GuessSummary>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : ",") + word.Word();
    return text;
}

inline const char* Describe(WordSubmitted verdict) {
    switch (verdict) {
        case WordSubmitted::Valid:
            return "Valid";
        case WordSubmitted::Invalid:
            return "Invalid";
        case WordSubmitted::Repeated:
            return "Repeated";
        default:
            return "None";
    }
}

// A round's core and collector with observers attached the way the game screen attaches them: first the screen's
// own subscriptions in its order, then the five power-up presenters'. Every event the screen shows is written to
// the log (when one is given) as one line, so that tests can read the order in which the screen hears them. The
// granted word's key tile is its first tile, where the screen picks one at random.
class RoundScreen {
public:
    // The log is borrowed and may be null. The order of the subscriptions below decides the order
    // of the log lines, so moving one can break tests that compare whole logs.
    RoundScreen(Core& core, MultiplayerCore& collector, std::vector<std::string>* log = nullptr)
        : core_(core), log_(log) {
        auto& d = subscriptions_;
        // The touched tile goes in with the latest selection; a submit with the latest accepted words.
        d += core.OnTilesSelected().Subscribe([this](const std::vector<Dtos::Tile>& tiles) { selection_ = tiles; });
        // The move is built from the selection as it stood before this touch. selection_ changes
        // only when the core reports a new selection, so a refused tile leaves it as it was.
        d += touches_.Subscribe([&core, this](const Dtos::Tile& tile) {
            const Move move = Move::Create(tile, selection_);
            // Listeners to the moves hear this one before the core does, and so before any new
            // selection it leads to.
            selectedMoves_.OnNext(move);
            core.SelectTile().OnNext(move);
        });
        d += core.OnGuessSummary().Subscribe([this](const std::vector<GuessSummary>& words) {
            found_ = words;
            Note([&] { return "found " + Describe(words); });
        });
        // found_ is read at the moment of the gesture. Until the first summary arrives, the core
        // is given an empty list.
        d += submits_.Subscribe([&core, this] { core.Submit().OnNext(found_); });
        d += core.OnWordMarked().Subscribe(
            [this](const std::vector<Dtos::Tile>& tiles) { Note([&] { return "marked " + Describe(tiles); }); });
        d += core.OnMarkedWordGuessed().Subscribe([this] { Note([] { return "marked word found"; }); });
        d += pauseMenu_.Subscribe(core.Pauses());
        d += quitFinished_.Subscribe(core.Quit());
        d += core.OnScoreUpdated().Subscribe(
            [this](int total) { Note([&] { return fmt::format("score {0}", total); }); });
        d += core.OnTilesSelected().Subscribe(
            [this](const std::vector<Dtos::Tile>& tiles) { Note([&] { return "selection " + Describe(tiles); }); });
        d += core.OnTileInvalidated().Subscribe([this] { Note([] { return "tile refused"; }); });
        // TakeUntil ends this subscription at the first time-up signal, so Elapsed() keeps its
        // last value from then on, even if the round goes on with extra time.
        d += core.OnTimeUpdated().TakeUntil(core.OnTimeIsUp()).Subscribe([this](float elapsed) { elapsed_ = elapsed; });
        d += core.OnWordUpdated().Subscribe([this](const WordUpdated& word) {
            Note([&] { return fmt::format("word '{0}' {1}", word.Read(), word.ScoreValue()); });
        });
        d += core.OnTileValidated().Subscribe(
            [this](const Dtos::Tile& tile) { Note([&] { return fmt::format("tile ({0},{1})", tile.X, tile.Y); }); });
        d += core.OnWordScoreSubmitted().Subscribe(
            [this](int total) { Note([&] { return fmt::format("word score {0}", total); }); });
        d += core.OnGrantWordScoreSubmitted().Subscribe(
            [this](int points) { Note([&] { return fmt::format("granted word score {0}", points); }); });
        d += core.OnSubmittedWord().Subscribe(
            [this](WordSubmitted verdict) { Note([&] { return std::string("verdict ") + Describe(verdict); }); });
        // Time running out and a declined continue of either kind all end the round. Each call
        // builds a new merged stream, so the log and the collector subscribe separately. The log
        // comes first, which puts "round over" ahead of a summary caused by the same signal.
        auto roundEnd = [&core, this] {
            return core.OnTimeIsUp().Merge(declineVideo_.AsObservable(), declineFree_.AsObservable());
        };
        d += roundEnd().Subscribe([this] { Note([] { return "round over"; }); });
        d += roundEnd().Subscribe(collector.Quit());
        // Finishing from the pause menu does not pass through roundEnd. The core was subscribed to
        // this subject earlier, so it hears the quit before the collector does.
        d += quitFinished_.Subscribe(collector.Quit());
        d += core.OnScoreUpdated().Subscribe(collector.UpdateScore());
        d += core.OnGuessSummary().Subscribe(collector.UpdateGuesses());
        d += collector.OnRoundFinished().Subscribe([this](const RoundSummary& summary) {
            summaries_.push_back(summary);
            Note([&] { return fmt::format("summary {0}: {1}", summary.Score, Describe(summary.Words)); });
        });
        d += core.OnPowerUpsError().Subscribe([this](PowerUpsError error) {
            Note([&] { return error == PowerUpsError::GrantWords ? "no word to grant" : "no word to suggest"; });
        });
        // An offer leaves the round paused, so accepting lifts the pause first and then asks for
        // the extra time.
        d += acceptContinue_.Subscribe([&core] {
            core.Pauses().OnNext(false);
            core.ExtraTime().OnNext(Rx::unit);
        });
        // Free and video offers share one counter, so one of each makes ContinueOffers() return 2.
        // The pause is sent before the line is logged, so anything the pause causes to be logged
        // at once appears above the offer. Declining sends no unpause.
        d += core.OnFreeContinue().Subscribe([&core, this] {
            ++continueOffers_;
            core.Pauses().OnNext(true);
            Note([] { return "free continue offered"; });
        });
        d += core.OnVideoReward().Subscribe([&core, this] {
            ++continueOffers_;
            core.Pauses().OnNext(true);
            Note([] { return "video continue offered"; });
        });
        WireMarkWord();
        WireDoubleScore();
        WireSuggestWords();
        WireTimeFreeze();
        WireGrantWords();
    }
    // Members are destroyed in reverse order of declaration, so the subjects and recorded values
    // would be gone before subscriptions_. Disposing here detaches the callbacks while everything
    // they write to still exists.
    ~RoundScreen() { subscriptions_.Dispose(); }
    // The callbacks capture this, so those of a copied screen would go on writing into the
    // original.
    RoundScreen(const RoundScreen&) = delete;
    RoundScreen& operator=(const RoundScreen&) = delete;

    // ---- what the player does ---------------------------------------------------------------------------------

    void Touch(const Dtos::Tile& tile) { touches_.OnNext(tile); }
    // Touches go in one at a time, so each move is built on whatever selection the core has
    // reported by then. A refused tile does not stop the rest of the path.
    void Trace(const std::vector<Dtos::Tile>& tiles) {
        for (const auto& tile : tiles) Touch(tile);
    }
    void SubmitGesture() { submits_.OnNext(Rx::unit); }
    void TraceAndSubmit(const std::vector<Dtos::Tile>& tiles) {
        Trace(tiles);
        SubmitGesture();
    }
    void OpenPauseMenu() { pauseMenu_.OnNext(true); }
    void ClosePauseMenu() { pauseMenu_.OnNext(false); }
    void FinishTurnFromPauseMenu() { quitFinished_.OnNext(Rx::unit); }
    void AcceptContinue() { acceptContinue_.OnNext(Rx::unit); }
    void DeclineVideoContinue() { declineVideo_.OnNext(Rx::unit); }
    void DeclineFreeContinue() { declineFree_.OnNext(Rx::unit); }
    void PressMarkWord() { markButton_.OnNext(Rx::unit); }
    void PressDoubleScore() { doubleButton_.OnNext(Rx::unit); }
    void PressSuggestWords() { suggestButton_.OnNext(Rx::unit); }
    void PressTimeFreeze() { freezeButton_.OnNext(Rx::unit); }
    void PressGrantWords() { grantButton_.OnNext(Rx::unit); }

    // ---- what the screen shows --------------------------------------------------------------------------------

    const std::vector<Dtos::Tile>& Selection() const { return selection_; }
    const std::vector<GuessSummary>& Found() const { return found_; }
    float Elapsed() const { return elapsed_; }
    int ContinueOffers() const { return continueOffers_; }
    const std::vector<RoundSummary>& Summaries() const { return summaries_; }
    const std::vector<Dtos::Tile>& MarkedPath() const { return markedPath_; }
    const std::vector<Letter>& GrantedWord() const { return granted_; }
    const std::string& Suggestion() const { return suggestion_; }
    const std::vector<float>& DoubleScoreCooldown() const { return doubleCooldown_; }
    const std::vector<float>& SuggestCooldown() const { return suggestCooldown_; }
    const std::vector<float>& FreezeCooldown() const { return freezeCooldown_; }
    const std::vector<float>& GrantCooldown() const { return grantCooldown_; }

private:
    // Takes a callable instead of a finished string, so no text is formatted when there is no log.
    template <class F>
    void Note(const F& describe) {
        if (log_) log_->push_back(describe());
    }

    void WireMarkWord() {
        auto& d = subscriptions_;
        d += markButton_.Subscribe(core_.MarkWord());
        // The path stays until the marked word is guessed or another word is marked; submitting
        // some other word does not clear it here.
        d += core_.OnWordMarked().Subscribe([this](const std::vector<Dtos::Tile>& path) { markedPath_ = path; });
        d += core_.OnMarkedWordGuessed().Subscribe([this] { markedPath_.clear(); });
        // The guide that shows the next tile of the marked path listens to the moves with the latest path.
        d += selectedMoves_.AsObservable()
                 .WithLatestFrom(core_.OnWordMarked(), [](const Move&, const auto& path) { return path; })
                 .Subscribe();
    }

    void WireDoubleScore() {
        auto& d = subscriptions_;
        d += doubleButton_.Subscribe(core_.DoubleScore());
        d += core_.OnDoubleScore().Subscribe([this] { Note([] { return "double score on"; }); });
        d += core_.OnDoubleScoreFinished().Subscribe([this] { Note([] { return "double score off"; }); });
        d += core_.OnDoubleScoreCooldown().Subscribe([this](float t) { doubleCooldown_.push_back(t); });
    }

    void WireSuggestWords() {
        auto& d = subscriptions_;
        d += suggestButton_.Subscribe(core_.SuggestWord());
        // A subscription without a handler still counts as a listener, which keeps the number and
        // order of the core's observers the same as on the real screen. The same holds for the
        // other empty ones below.
        d += core_.OnWordUpdated().Subscribe();
        d += core_.OnSuggestWordCooldown().Subscribe([this](float t) { suggestCooldown_.push_back(t); });
        d += core_.OnSuggestedWord().Subscribe([this](const std::string& word) {
            suggestion_ = word;
            Note([&] { return "suggested " + word; });
        });
        d += core_.OnSubmittedWord().Subscribe();
        d += core_.OnSuggestWordsFinished().Subscribe([this] {
            // Cleared before the line is logged, so Suggestion() is empty once the suggestions are
            // over. "No suggestion" and "suggestions over" therefore look the same through the
            // getter.
            suggestion_.clear();
            Note([] { return "suggestions over"; });
        });
    }

    void WireTimeFreeze() {
        auto& d = subscriptions_;
        d += freezeButton_.Subscribe(core_.FreezeTime());
        d += core_.OnTimeFrozen().Subscribe([this] { Note([] { return "time frozen"; }); });
        d += core_.OnTimeFreezeCooldown().Subscribe([this](float t) { freezeCooldown_.push_back(t); });
        d += core_.OnTimeIsUp().Subscribe();
        d += core_.OnTimeFreezeFinished().Subscribe([this] { Note([] { return "freeze over"; }); });
    }

    void WireGrantWords() {
        auto& d = subscriptions_;
        d += core_.OnGrantWordsCooldown().Subscribe([this](float t) { grantCooldown_.push_back(t); });
        // Keeps the latest found words at hand for the grant button. The list starts empty, so a
        // press before any word is found still sends a list.
        d += core_.OnGuessSummary().StartWith(std::vector<GuessSummary>{}).Subscribe(guessedSummary_.AsObserver());
        d += core_.OnGrantedWordsFinishes().Subscribe([this] {
            granted_.clear();
            Note([] { return "grant over"; });
        });
        d += core_.OnTimeIsUp().Subscribe();
        // Value() is read at the press, so the core gets the words found up to then and not those
        // known when the button was wired.
        d += grantButton_.Subscribe([this] { core_.GrantWords().OnNext(guessedSummary_.Value()); });
        // Each granted word is watched until its key tile joins the selection, then taken.
        auto& core = core_;
        // The lambda below holds this copy, and the code counts on it sharing its state with the
        // member: Value() has to return words found long after the wiring.
        auto guessed = guessedSummary_;
        // Each granted word starts its own watch on the selection. Switch drops the previous watch
        // when a new word is granted, and TakeUntil ends the current one with the grant, so
        // touching an old key tile takes nothing.
        d += core_.OnWordGranted()
                 .Do([this](const std::vector<Letter>& letters) {
                     granted_ = letters;
                     Note([&] { return "granted " + Word(letters).Read(); });
                 })
                 .Select([&core](const std::vector<Letter>& letters) {
                     // front() needs at least one letter, so the core must not grant an empty
                     // word.
                     const Dtos::Tile key = letters.front().Tile;
                     return core.OnTilesSelected()
                         .Where([key](const std::vector<Dtos::Tile>& tiles) {
                             // Only the newest tile is compared, so the word is taken whatever was
                             // selected before its key tile. The emptiness check must come first,
                             // as back() on an empty vector is undefined.
                             return !tiles.empty() && tiles.back() == key;
                         })
                         .Select([letters](const std::vector<Dtos::Tile>&) { return letters; })
                         .TakeUntil(core.OnGrantedWordsFinishes());
                 })
                 .Switch()
                 .Subscribe([&core, guessed](const std::vector<Letter>& letters) {
                     // The found words are read when the key tile is reached, so words found since
                     // the grant are included.
                     core.FindGrantedWord().OnNext(GrantedWordWithState::Create(letters, guessed.Value()));
                 });
    }

    Core& core_;
    // Not owned; null turns logging off.
    std::vector<std::string>* log_;
    Rx::CompositeDisposable subscriptions_;

    Rx::Subject<Dtos::Tile> touches_;
    Rx::Subject<Rx::Unit> submits_;
    Rx::Subject<bool> pauseMenu_;
    Rx::Subject<Rx::Unit> quitFinished_;
    Rx::Subject<Rx::Unit> acceptContinue_;
    Rx::Subject<Rx::Unit> declineVideo_;
    Rx::Subject<Rx::Unit> declineFree_;
    Rx::Subject<Rx::Unit> markButton_;
    Rx::Subject<Rx::Unit> doubleButton_;
    Rx::Subject<Rx::Unit> suggestButton_;
    Rx::Subject<Rx::Unit> freezeButton_;
    Rx::Subject<Rx::Unit> grantButton_;
    // Carries each move to the marked path's guide, apart from the core's own input.
    Rx::Subject<Move> selectedMoves_;
    Rx::BehaviorSubject<std::vector<GuessSummary>> guessedSummary_{{}};

    // Mirrors the selection last reported by the core; Touch never edits it directly.
    std::vector<Dtos::Tile> selection_;
    std::vector<GuessSummary> found_;
    float elapsed_ = 0;
    int continueOffers_ = 0;
    // Appended to and never overwritten, so a test can see whether a round was summed up more than
    // once.
    std::vector<RoundSummary> summaries_;
    std::vector<Dtos::Tile> markedPath_;
    std::vector<Letter> granted_;
    std::string suggestion_;
    // The cooldown lists keep each value in order of arrival and are not cleared when a power-up
    // ends, so a second use adds to the first.
    std::vector<float> doubleCooldown_;
    std::vector<float> suggestCooldown_;
    std::vector<float> freezeCooldown_;
    std::vector<float> grantCooldown_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Testing
