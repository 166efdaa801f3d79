// A whole match round on the game screen at 60 frames a second: the game context with every presenter and view,
// driven through the touch router for 90 s of frames: the round tutorial, the countdown, a traced word every 20
// frames, every power-up once (mark word while a word is left to mark: with every word found it spends nothing),
// the continue paid by a rewarded video, time-up and the end animation.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"
#include "Game/Delivery/ScreenServices.h"
#include "Game/Domain/Boards.h"
#include "Game/GameScreenRound.h"
#include "Support/Recorder.h"

namespace {

using namespace Korvane;
using namespace Korvane::Tallorin::Game;
using Delivery::Testing::PowerUp;
using Delivery::Testing::PowerUpStock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 90 * 60;
// 0.5 s of tutorial, 3 s of countdown, 65 s of clock, 5 s of freeze and 15 s of continue: time-up at 88.5 s.
constexpr float kTimeLimit = 65.0f;
const char* const kWords[] = {"cat", "cats", "core", "dog", "rat", "new", "ode", "cat"};

struct BenchRound {
    BenchRound() : stock(game.screen.PowerUpsView, PowerUpStock::Each(1)) {
        game.context->TimeLimit = kTimeLimit;
        game.context->DoubleScoreTimeLimit = 10.0f;
        game.context->FreezeTimeLimit = 5.0f;
        game.context->GrantedWordTimeLimit = 10.0f;
        game.context->SuggestWordTimeLimit = 10;
        game.Initialize();
        summaries.Attach(game.context->OnRoundFinished());
        game.Begin(Domain::Testing::MakeBoard("c,a,t,s,o,r,e,d,d,o,g,x,n,e,w,z", "cat,cats,core,dog,rat,new,ode"));
    }

    // What the player does on a frame of the game.
    void Act(int frame) {
        const auto& powerUps = *game.screen.PowerUpsView;
        if (frame == 30) game.CloseTutorial();
        if (frame < 240) return;
        if (frame % 20 == 0) game.Trace(kWords[(frame / 20) % std::size(kWords)]);
        if (frame == 250) game.Tap(powerUps.MarkWord);
        if (frame == 1200) game.Tap(powerUps.DoubleScore);
        if (frame == 1800) game.Tap(powerUps.SuggestWord);
        if (frame == 2400) game.Tap(powerUps.TimeFreeze);
        if (frame == 3000) game.Tap(powerUps.GrantWords);
        if (game.screen.VideoContinueView->IsShown()) {
            game.Tap(game.screen.VideoContinueView->Continue);
            game.services.ads->CompleteVideo("rewarded_classic");
        }
    }

    Tallorin::Game::Testing::GameScreenRound game;
    PowerUpStock stock;
    Korvane::Testing::Recorder<Domain::RoundSummary> summaries;
};

void BM_GameRound(benchmark::State& state) {
    // The power-ups' "no word left" lines are not what is measured.
    Generic::Logger::Console::SetSink([](bool, const std::string&) {});
    std::unique_ptr<BenchRound> bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.reset();
        bench = std::make_unique<BenchRound>();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            bench->Act(frame);
            bench->game.Frame(kFrame);
        }
        if (bench->summaries.Values().size() != 1 || bench->stock.Spent().size() != 5 ||
            bench->game.services.adsMetrics->classicVideoRewards != 1) {
            const std::string ran = std::to_string(bench->summaries.Values().size()) + " summaries, " +
                                    std::to_string(bench->stock.Spent().size()) + " power-ups spent, " +
                                    std::to_string(bench->game.services.adsMetrics->classicVideoRewards) + " continues";
            state.SkipWithError(("the round did not run to one summary with every power-up and one continue: " + ran)
                                    .c_str());
            break;
        }
    }
    Generic::Logger::Console::SetSink({});
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameRound)->Unit(benchmark::kMillisecond);

}  // namespace
