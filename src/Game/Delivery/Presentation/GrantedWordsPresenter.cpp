/*
 * Runs the grant-words power-up between the button bar, the board and the round's core. A press
 * sends the core the words found so far; each word it grants lights one tile, and the first
 * selection that ends on that tile shows the word and reports it back through FindGrantedWord. The
 * list in guessedSummary_ links these paths: the core's guess summary fills it, and both the press
 * and the take read it.
 */
#include "Game/Delivery/Presentation/GrantedWordsPresenter.h"

#include "Foundation/Utilities/RandomEnumerable.h"
#include "Game/Delivery/Presentation/PowerUpButton.h"
#include "Game/Domain/GrantedWordWithState.h"
#include "Game/Domain/Word.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

using Domain::Letter;
using Domain::Dtos::Tile;
using Letters = std::vector<Letter>;

GrantedWordsPresenter::GrantedWordsPresenter(std::shared_ptr<BoardView> boardView,
                                             std::shared_ptr<Engine::Word> wordView,
                                             std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                                             std::shared_ptr<Engine::SoundEffects> soundEffects,
                                             float grantWordsTimeLimit)
    : boardView_(std::move(boardView)),
      wordView_(std::move(wordView)),
      powerUpsView_(std::move(powerUpsView)),
      soundEffects_(std::move(soundEffects)),
      grantWordsTimeLimit_(grantWordsTimeLimit) {}

Tile GrantedWordsPresenter::KeyTile(const Letters& letters) {
    return Generic::RandomEnumerable::PickOne(letters).Tile;
}

std::vector<Rx::Disposable> GrantedWordsPresenter::DoSubscriptions(const Domain::Core& core) {
    // The lambdas below capture these local copies and not this, so the wiring does not reach back
    // into the presenter.
    auto board = boardView_;
    auto word = wordView_;
    auto powerUps = powerUpsView_;
    auto sounds = soundEffects_;
    auto guessed = guessedSummary_;
    const auto tilesSelected = core.OnTilesSelected();
    const auto finishes = core.OnGrantedWordsFinishes();
    const auto findGrantedWord = core.FindGrantedWord();

    // Lights the key tile, then takes the word once, when a selection first ends on it; the watch ends with that,
    // when grant words ends or when the next word is granted. Once the last word on offer is taken, none is.
    const auto watch = [board, powerUps, sounds, tilesSelected, finishes](const Letters& letters) {
        // Picked once per granted word: the same key is lit here, compared with the selection
        // below and unlit when the word is taken.
        const Tile key = KeyTile(letters);
        powerUps->DeactivateGrantWordsInput();
        board->GrantTile(key);
        if (sounds) sounds->PlayGrantWordsTile();
        // With key C, the selection A, B does nothing and A, B, C takes the word. The empty check
        // must come first, as back() needs an element. Take(1) keeps a second selection ending on
        // C from taking the word again.
        return tilesSelected
            .Where([key](const std::vector<Tile>& tiles) { return !tiles.empty() && tiles.back() == key; })
            .Select([key, letters](const std::vector<Tile>&) { return std::make_pair(key, letters); })
            .Take(1)
            .TakeUntil(finishes);
    };
    // StartWith empties the stored list as soon as the wiring starts, so a press before the first
    // guess sends an empty list.
    return {
        core.OnGrantWordsCooldown().Subscribe([powerUps, limit = grantWordsTimeLimit_](float elapsed) {
            // With a limit of 20, an elapsed time of 5 gives a fill of 0.75.
            powerUps->UpdateGrantWordsCooldown(PowerUpButton::Fill(elapsed, limit));
        }),
        core.OnGuessSummary().StartWith(Guesses{}).Subscribe(
            [guessed](const Guesses& found) { guessed.OnNext(found); }),
        core.OnGrantedWordsFinishes().Subscribe([board, powerUps] {
            board->ResetGrantTiles();
            powerUps->ActivateGrantWordsInput();
        }),
        core.OnTimeIsUp().Subscribe([powerUps] { powerUps->ActivateGrantWordsInput(); }),
        PowerUpButton::Presses(*powerUps, PowerUpButton::PowerUp::GrantWords)
            .Subscribe([word, sounds, guessed, grant = core.GrantWords()] {
                if (sounds) sounds->PlayGrantWords();
                // The word shown by an earlier take goes away before the next grant is asked for.
                word->HideGrantedWord();
                grant.OnNext(guessed.Value());
            }),
        core.OnWordGranted().Select(watch).Switch().Subscribe(
            [board, word, sounds, guessed, findGrantedWord](const std::pair<Tile, Letters>& granted) {
                const auto& [key, letters] = granted;
                const Domain::Word taken(letters);
                board->ResetGrantTile(key);
                word->UpdateGrantedWord(taken.Read(), taken.Score());
                word->ShowGrantedWord();
                if (sounds) sounds->PlayGrantWordTileSelected();
                // Reported last, so anything the core does in answer finds the board and the word
                // view already updated. The list is read at this moment and not at the press, so
                // words found in between count.
                findGrantedWord.OnNext(Domain::GrantedWordWithState::Create(letters, guessed.Value()));
            }),
    };
}

void GrantedWordsPresenter::DisableInput() {
    powerUpsView_->DisableGrantWordButton();
}

// Touches only the button: lit tiles, the stored list and the subscriptions stay as they are.
void GrantedWordsPresenter::Reset() {
    powerUpsView_->ActivateGrantWordsInput();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
