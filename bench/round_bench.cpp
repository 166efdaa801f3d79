#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Domain/Core.h"
#include "Game/Domain/MultiplayerCore.h"
#include "Game/Domain/RoundFakes.h"
#include "Game/Domain/RoundScreen.h"
#include "Game/Domain/TileValidations.h"

using namespace Korvane;
using namespace Korvane::Tallorin::Game::Domain;
using namespace Korvane::Tallorin::Game::Domain::Testing;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The frame at which each power-up is used.
constexpr std::pair<int, void (RoundScreen::*)()> kPowerUps[] = {
    {600, &RoundScreen::PressMarkWord},      {1200, &RoundScreen::PressDoubleScore},
    {1800, &RoundScreen::PressSuggestWords}, {2400, &RoundScreen::PressTimeFreeze},
    {3000, &RoundScreen::PressGrantWords},
};

void Extend(const LetterGrid& grid, std::vector<Dtos::Tile>& path, std::string& read, std::set<std::string>& words,
            std::size_t count) {
    if (words.size() >= count) return;
    if (path.size() >= 3) words.insert(read);
    if (path.size() == 6) return;
    for (const auto& letter : grid) {
        const bool used = std::find(path.begin(), path.end(), letter.Tile) != path.end();
        if (used || !TileValidations::IsAdjacent(path.back(), letter.Tile)) continue;
        path.push_back(letter.Tile);
        read += letter.Character;
        Extend(grid, path, read, words, count);
        read.resize(read.size() - letter.Character.size());
        path.pop_back();
    }
}

// A word list as long as a real board's: traceable letter runs of 3 to 6 tiles, which the round takes as words.
std::string TraceableWords(std::size_t count) {
    const Dtos::Board letters = RoundBoard("");
    std::set<std::string> words;
    for (const auto& first : letters.BoardLetters()) {
        std::vector<Dtos::Tile> path = {first.Tile};
        std::string read = first.Character;
        Extend(letters.BoardLetters(), path, read, words, count);
    }
    std::string list;
    for (const auto& word : words) list += (list.empty() ? "" : ",") + word;
    return list;
}

// One round with the game screen's observers attached, run headless to its summary.
struct BenchRound {
    BenchRound()
        : board(RoundBoard(Words())),
          core(board, {}, {}, std::make_shared<ScriptedPicker>(), std::make_shared<FakeAdsDisabler>(),
               std::make_shared<FakeFreeContinueService>(), clock.timer, RoundSettings().Make()),
          screen(core, collector),
          traces(Traces(board)) {}

    static const std::string& Words() {
        static const std::string words = TraceableWords(250);
        return words;
    }

    static const std::vector<std::vector<Dtos::Tile>>& Traces(const Dtos::Board& board) {
        static const std::vector<std::vector<Dtos::Tile>> traces = [&board] {
            std::vector<std::vector<Dtos::Tile>> all;
            for (const auto& word : board.WordDictionary()) {
                all.push_back(TilesOf(word, board));
                // Every fourth trace is no word of the board.
                if (all.size() % 4 == 3) all.push_back({Dtos::Tile::Create(3, 3), Dtos::Tile::Create(0, 0)});
            }
            return all;
        }();
        return traces;
    }

    // Plays 90 s of clock at 60 frames a second: a word traced and submitted every 20 frames, each power-up used
    // once, and the continue offer declined at the warning. The words run out after about 250 submissions, and the
    // traces start again, repeated. Returns the number of frames run.
    int Play() {
        int frame = 0;
        std::size_t next = 0;
        while (screen.Summaries().empty() && frame < 20'000) {
            const int step = frame % 20;
            const auto& trace = traces[next % traces.size()];
            if (step >= 1 && step <= static_cast<int>(trace.size()))
                screen.Touch(trace[static_cast<std::size_t>(step - 1)]);
            if (step == 10) {
                screen.SubmitGesture();
                ++next;
            }
            for (const auto& [at, press] : kPowerUps) {
                if (frame == at) (screen.*press)();
            }
            clock.Frames(1, kFrame);
            if (screen.ContinueOffers() > 0 && screen.Summaries().empty()) screen.DeclineVideoContinue();
            ++frame;
        }
        return frame;
    }

    FrameClock clock{90};
    Dtos::Board board;
    Core core;
    MultiplayerCore collector;
    RoundScreen screen;
    const std::vector<std::vector<Dtos::Tile>>& traces;
};

}  // namespace

// The cost of one frame of play, building and wiring the round included.
static void BM_WholeRound(benchmark::State& state) {
    std::int64_t frames = 0;
    int score = 0;
    for (auto _ : state) {
        BenchRound round;
        frames += round.Play();
        const auto& screen = round.screen;
        const bool everyPowerUpRan = !screen.DoubleScoreCooldown().empty() && !screen.SuggestCooldown().empty() &&
                                     !screen.FreezeCooldown().empty() && !screen.GrantCooldown().empty();
        if (screen.Summaries().size() != 1 || !everyPowerUpRan) {
            state.SkipWithError("the round did not run as scripted");
            break;
        }
        score = round.screen.Summaries().front().Score;
        benchmark::DoNotOptimize(score);
    }
    state.counters["frames_per_round"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["score"] = score;
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeRound)->Unit(benchmark::kMillisecond);

// Building the round's clock, core and collector and attaching the screen's observers.
static void BM_RoundSetup(benchmark::State& state) {
    for (auto _ : state) {
        BenchRound round;
        benchmark::DoNotOptimize(&round);
    }
}
BENCHMARK(BM_RoundSetup)->Unit(benchmark::kMicrosecond);
