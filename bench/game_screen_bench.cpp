// The game screen's board under a player's finger: a round start (sixteen tiles made and wired), and one traced
// word (a drag over six tiles through the touch router, the release and its submit).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Game/Delivery/Presentation/Board.h"
#include "Game/Domain/LetterGrid.h"
#include "Game/Domain/Move.h"
#include "Game/Domain/MoveRules.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/EventSystem.h"

namespace {

using namespace Korvane;
using namespace Korvane::Tallorin::Game;
using Domain::Dtos::Tile;

// Cell k goes to row k / 4 and column k % 4, and the last argument cycles through 1 to 4: k = 6 is
// "E" at (1, 2) with 3.
Domain::LetterGrid Letters() {
    std::vector<Domain::Letter> cells;
    const char* texts[] = {"C", "A", "T", "S", "O", "N", "E", "R", "D", "I", "L", "P", "U", "G", "H", "M"};
    for (int k = 0; k < 16; ++k) cells.emplace_back(Tile::Create(k / 4, k % 4), texts[k], 1 + k % 4);
    return Domain::LetterGrid(4, std::move(cells));
}

// The screen with a round's presenter wired to a selection kept by the game's neighbour rule.
struct Screen {
    Engine::Host host;
    Ui::EventSystem events{host};
    Delivery::Engine::GameScreen screen;
    std::unique_ptr<Delivery::Presentation::Board> board;
    // Starts with an empty selection, so the first tile touched already has a latest value to be
    // paired with.
    Rx::BehaviorSubject<std::vector<Tile>> selection{std::vector<Tile>{}};
    Rx::CompositeDisposable wiring;
    int submits = 0;

    Screen() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        screen = Delivery::Engine::BuildGameScreen(
            host, nullptr,
            Delivery::Engine::GameScreenSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot())));
        StartRound();
    }
    // This body runs before the members are destroyed, so the handlers are gone while the board
    // and the selection they use still exist. The translator is process-wide and is unset for
    // whatever runs next.
    ~Screen() {
        wiring.Dispose();
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
    }

    // The handlers hold a raw pointer to the board, so they are dropped before it is destroyed.
    // Clear leaves the composite usable for the new subscriptions, where Dispose would end them as
    // they were added.
    void StartRound() {
        wiring.Clear();
        board.reset();
        board = std::make_unique<Delivery::Presentation::Board>(
            screen.BoardView, screen.TileConnectors, screen.MarkedTileConnectors, Letters(), screen.SoundEffects);
        auto* b = board.get();
        // Each tile event is joined with the current selection into a move. A refused move leaves
        // the selection as it was; an accepted one publishes the new selection first and then
        // selects the tile.
        wiring.Add(b->OnTile()
                       .WithLatestFrom(selection.AsObservable(), &Domain::Move::Create)
                       .Subscribe([this, b](const Domain::Move& move) {
                           if (Domain::MoveRules::IsInvalid(move)) {
                               b->InvalidateTile().OnNext(Rx::unit);
                               return;
                           }
                           selection.OnNext(Domain::MoveRules::Commit(move));
                           b->SelectTile(move.Tile);
                       }));
        // Emptying the selection lets the next word start afresh; otherwise its first tile would
        // be judged against the tiles of the word just submitted.
        wiring.Add(b->OnSubmit().Subscribe([this, b](Rx::Unit) {
            b->ResetTiles();
            ++submits;
            selection.OnNext({});
        }));
        // The subject replays its current value on subscription, so the new board gets the
        // selection at once.
        wiring.Add(selection.Subscribe(b->UpdateSelectedTiles()));
        host.RunFrame(1.0f / 60.0f);
    }

    // Reverses the layout of Letters, with x as the row: (2, 3) is index 11, the "P".
    Ui::Vector2 At(int x, int y) const {
        return Ui::EventSystem::ScreenCenter(
            *screen.BoardView->TileViews()[static_cast<std::size_t>(4 * x + y)]->Bounds);
    }
};

// The constructor has already started one round, so each timed start also includes taking down the
// previous board.
void BM_RoundStartOfTheBoard(benchmark::State& state) {
    Screen s;
    for (auto _ : state) s.StartRound();
    state.counters["tiles"] = 16;
}
BENCHMARK(BM_RoundStartOfTheBoard)->Unit(benchmark::kMicrosecond);

void BM_TracedWordThroughTheTouchRouter(benchmark::State& state) {
    Screen s;
    // Neighbouring steps differ by at most one row and one column and no tile repeats. The path
    // spells C, A, E, L, M, H, which need not be a word, as the wiring here looks nothing up.
    const std::pair<int, int> path[] = {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {3, 3}, {3, 2}};
    for (auto _ : state) {
        s.events.TouchDown(0, s.At(path[0].first, path[0].second));
        for (std::size_t i = 1; i < std::size(path); ++i) s.events.TouchMove(0, s.At(path[i].first, path[i].second));
        s.events.TouchUp(0);
    }
    // Compares the submits with the drags, so a run whose drags were lost or submitted twice
    // reports an error instead of a time.
    if (s.submits != static_cast<int>(state.iterations())) state.SkipWithError("a traced word was not submitted once");
    state.counters["tiles"] = static_cast<double>(std::size(path));
}
BENCHMARK(BM_TracedWordThroughTheTouchRouter)->Unit(benchmark::kMicrosecond);

}  // namespace
