// A whole quest round on the single-player screen at 60 frames a second: the single-player context with every
// presenter and view (the story skin, the end screen, the music), driven through the touch router: the quest
// tutorial, the countdown, 120 s of clock with a traced word every 20 frames and every power-up once, the video
// continue offered and declined, the time-up animation and the lose screen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Foundation/Logging/Console.h"
#include "Game/Delivery/ScreenServices.h"
#include "Game/Domain/Boards.h"
#include "SinglePlayerGame/QuestGame.h"
#include "Support/Recorder.h"

namespace {

using namespace Korvane;
using namespace Korvane::Tallorin;
using Game::Delivery::Testing::PowerUpStock;

constexpr float kFrame = 1.0f / 60.0f;
// 0.5 s of tutorial, 3 s of countdown, 120 s of clock, 5 s of freeze, the offer declined, 2 s of time-up.
constexpr int kFrames = 132 * 60;
const char* const kWords[] = {"cat", "cats", "core", "dog", "rat", "new", "ode", "cat"};

struct BenchQuest {
    BenchQuest() : stock(game.screen.Game.PowerUpsView, PowerUpStock::Each(1)) {
        game.services.tutorials->questSeen = false;
        timesUp.Attach(game.context->OnTimeIsUp());
        game.Begin(Game::Domain::Testing::MakeBoard("c,a,t,s,o,r,e,d,d,o,g,x,n,e,w,z", "CAT,CATS,CORE,DOG,RAT,NEW,ODE"),
                   Stories::Dtos::Quest{.Id = "m-1",
                                        .EventId = "quest_PirateHookBronze",
                                        .Tag = std::string("StoryPirateBronze"),
                                        .Goal = 100000,
                                        .Title = "kv3_pirate_quest_1"});
    }

    // What the player does on a frame of the game.
    void Act(int frame) {
        const auto& screen = game.screen.Game;
        const auto& powerUps = *screen.PowerUpsView;
        if (frame == 30) game.Tap(screen.TutorialView->CloseQuestTutorial);
        if (frame < 240) return;
        if (frame % 20 == 0) game.Trace(kWords[(frame / 20) % std::size(kWords)]);
        if (frame == 600) game.Tap(powerUps.MarkWord);
        if (frame == 1200) game.Tap(powerUps.DoubleScore);
        if (frame == 1800) game.Tap(powerUps.SuggestWord);
        if (frame == 2400) game.Tap(powerUps.TimeFreeze);
        if (frame == 3000) game.Tap(powerUps.GrantWords);
        if (screen.VideoContinueView->IsShown()) game.Tap(screen.VideoContinueView->Surrender);
    }

    Tallorin::SinglePlayerGame::Testing::QuestGame game;
    PowerUpStock stock;
    Korvane::Testing::Recorder<Rx::Unit> timesUp;
};

void BM_QuestRound(benchmark::State& state) {
    // The power-ups' "no word left" lines are not what is measured.
    Generic::Logger::Console::SetSink([](bool, const std::string&) {});
    std::unique_ptr<BenchQuest> bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.reset();
        bench = std::make_unique<BenchQuest>();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            bench->Act(frame);
            bench->game.Frame(kFrame);
        }
        if (bench->timesUp.Values().size() != 1 || bench->stock.Spent().size() != 5 ||
            !bench->game.stories.QuestEnd->LosePanel->ActiveSelf()) {
            state.SkipWithError("the quest did not run to one time-up and the lose screen with every power-up");
            break;
        }
    }
    Generic::Logger::Console::SetSink({});
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuestRound)->Unit(benchmark::kMillisecond);

}  // namespace
