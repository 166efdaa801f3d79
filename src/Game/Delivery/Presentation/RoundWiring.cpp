/*
 * Joins the board, the word and the score feedback to the round core in both directions. Touches
 * are paired with the core's latest state and sent in as moves or submits; the core's streams come
 * back as calls on the views. Both functions subscribe at once and keep nothing, so the wiring
 * lasts as the caller decides through the returned handles.
 */
#include "Game/Delivery/Presentation/RoundWiring.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

using Domain::Dtos::Tile;
using Guesses = std::vector<Domain::GuessSummary>;

}  // namespace

std::vector<Rx::Disposable> WireTouches(const Domain::Core& core, const RoundViews& views) {
    const auto& board = views.board;
    std::vector<Rx::Disposable> wired;
    // WithLatestFrom pairs each tile with the selection as it stood at the touch, and drops tiles
    // that come before the core's first selection. Do runs ahead of Subscribe, so the marked-word
    // side sees the move before the core can change the selection.
    wired.push_back(board->OnTile()
                        .WithLatestFrom(core.OnTilesSelected(), &Domain::Move::Create)
                        .Do([marks = views.markedSelection](const Domain::Move& move) { marks.OnNext(move); })
                        .Subscribe(Into(core.SelectTile())));
    // The board is reset before the core receives the guesses, so an answer the core gives during
    // the submit meets a board that is already reset.
    wired.push_back(board->OnSubmit()
                        .WithLatestFrom(core.OnGuessSummary(), [](Rx::Unit, const Guesses& found) { return found; })
                        .Do([board](const Guesses&) { board->ResetTiles(); })
                        .Subscribe(Into(core.Submit())));
    wired.push_back(
        core.OnWordMarked().Subscribe([board](const std::vector<Tile>& tiles) { board->ConnectMarkTiles(tiles); }));
    wired.push_back(core.OnMarkedWordGuessed().Subscribe([board] { board->ResetMarkedTiles(); }));
    return wired;
}

std::vector<Rx::Disposable> WireAnswers(const Domain::Core& core, const RoundViews& views) {
    const auto& board = views.board;
    const auto& word = views.word;
    const auto& feedback = views.feedback;
    std::vector<Rx::Disposable> wired;
    // Into forwards values only, so the end of a round's core stream does not complete the board's
    // input.
    wired.push_back(core.OnTilesSelected().Subscribe(Into(board->UpdateSelectedTiles())));
    wired.push_back(core.OnTileInvalidated().Subscribe(Into(board->InvalidateTile())));
    wired.push_back(
        core.OnWordUpdated().Subscribe([word](const Domain::WordUpdated& traced) { word->UpdateWord(traced); }));
    wired.push_back(core.OnTileValidated().Subscribe([board](const Tile& tile) { board->SelectTile(tile); }));
    wired.push_back(
        core.OnWordScoreSubmitted().Subscribe([feedback](int total) { feedback->SubmitScoreFeedback(total); }));
    wired.push_back(core.OnGrantWordScoreSubmitted().Subscribe(
        [feedback](int points) { feedback->SubmitGrantWordScoreFeedback(points); }));
    wired.push_back(
        core.OnSubmittedWord().Subscribe([word](Domain::WordSubmitted verdict) { word->SubmitFeedback(verdict); }));
    return wired;
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
