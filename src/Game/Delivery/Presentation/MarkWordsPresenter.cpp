/*
 * Marks a word's path on the board and points out the next tile as the player's selection follows
 * it. A press goes to the core, which answers with the path; until the marked word is guessed,
 * each move pushed into SelectedTiles is compared with the latest path. The flag in state_ opens
 * and closes that comparison.
 */
#include "Game/Delivery/Presentation/MarkWordsPresenter.h"

#include <algorithm>

#include "Game/Delivery/Presentation/PowerUpButton.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

MarkWordsPresenter::MarkWordsPresenter(std::shared_ptr<Engine::Board> boardView,
                                       std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                                       std::shared_ptr<Engine::SoundEffects> soundEffects)
    : boardView_(std::move(boardView)),
      powerUpsView_(std::move(powerUpsView)),
      soundEffects_(std::move(soundEffects)) {}

std::vector<Rx::Disposable> MarkWordsPresenter::DoSubscriptions(const Domain::Core& core) {
    auto state = state_;
    auto board = boardView_;
    auto powerUps = powerUpsView_;
    auto sounds = soundEffects_;
    return {
        PowerUpButton::Presses(*powerUps, PowerUpButton::PowerUp::MarkWord).Subscribe(core.MarkWord()),
        core.OnWordMarked().Subscribe([state, board, powerUps, sounds](const Tiles& path) {
            // The flag, the button and the sound loop change together here and change back
            // together once the word is guessed.
            state->isActive = true;
            board->MarkWord(path);
            powerUps->DeactivateMarkWordInput();
            if (sounds) {
                sounds->PlayMarkWords();
                sounds->SetMarkWordLoop(true);
            }
        }),
        core.OnMarkedWordGuessed().Subscribe([state, powerUps, sounds] {
            state->isActive = false;
            powerUps->ActivateMarkWordInput();
            if (sounds) sounds->SetMarkWordLoop(false);
        }),
        selectedTiles_.AsObservable()
            .Where([state](const Domain::Move&) { return state->isActive; })
            .WithLatestFrom(core.OnWordMarked(),
                            [](const Domain::Move& move, const Tiles& path) {
                                // WithLatestFrom emits only on a move, never on a new path alone,
                                // and drops moves made before the first path.
                                return std::make_pair(MoveToSelectedTiles(move), path);
                            })
            .Where([](const std::pair<Tiles, Tiles>& guide) { return CanMarkNextTile(guide.first, guide.second); })
            .Subscribe([board](const std::pair<Tiles, Tiles>& guide) {
                const auto& [candidate, path] = guide;
                // The index is in range because the filter above let through only candidates
                // shorter than the path. For the path A, B, C, D, the candidate A, B marks
                // path[2], which is C; the candidate A, C marks nothing.
                if (TilesAreTheSame(candidate, path)) board->MarkWordNextTile(path[candidate.size()]);
            }),
    };
}

void MarkWordsPresenter::DisableInput() {
    powerUpsView_->DisableMarkWordButton();
}

// Strictly shorter: a candidate as long as the path has no next tile to show.
bool MarkWordsPresenter::CanMarkNextTile(const Tiles& candidate, const Tiles& path) {
    return candidate.size() < path.size();
}

MarkWordsPresenter::Tiles MarkWordsPresenter::MoveToSelectedTiles(const Domain::Move& move) {
    Tiles candidate = move.SelectedTiles;
    candidate.push_back(move.Tile);
    return candidate;
}

bool MarkWordsPresenter::TilesAreTheSame(const Tiles& candidate, const Tiles& path) {
    // The size check runs first because std::equal reads as many path elements as the candidate
    // has.
    return candidate.size() <= path.size() && std::equal(candidate.begin(), candidate.end(), path.begin());
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
