#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Delivery/Presentation/Board.h"
#include "Game/Delivery/Presentation/FeedbackScore.h"
#include "Game/Delivery/Presentation/WordPresenter.h"
#include "Game/Domain/Core.h"
#include "Game/Domain/Move.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// Passes values on and nothing else: a source that ends never ends the input it feeds.
template <class T>
auto Into(Rx::Observer<T> input) {
    return [input = std::move(input)](const T& value) { input.OnNext(value); };
}

// What every round wires the same way, in a match or a quest: the board's touches into the round core, and the
// core's answers back to the board, the word and the score feedback.
struct RoundViews {
    std::shared_ptr<Board> board;
    std::shared_ptr<WordPresenter> word;
    std::shared_ptr<FeedbackScore> feedback;
    // The mark-words presenter's view of the selection.
    Rx::Observer<Domain::Move> markedSelection;
};

// Tiles and submits to the core; the marked word's path on the board. The subscriptions, already made.
std::vector<Rx::Disposable> WireTouches(const Domain::Core& core, const RoundViews& views);
// The selection, the traced word and the scores from the core onto the screen. The subscriptions, already made.
std::vector<Rx::Disposable> WireAnswers(const Domain::Core& core, const RoundViews& views);

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
