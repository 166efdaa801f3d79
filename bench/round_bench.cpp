/*
 * Plays a scripted round on the game core without a screen and measures it per frame, then
 * measures the set-up alone. The words and their tile traces are derived from the board's letters
 * once and shared by all rounds. Each round attaches its observers first, then feeds tiles,
 * submissions and power-ups into the core's input streams while a hand-driven clock advances. The
 * core's answers come back through the observers as the current selection and the found words,
 * which the next inputs carry, so play depends on those subscriptions.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Domain/Core.h"
#include "Game/Domain/RoundFakes.h"
#include "Game/Domain/TileValidations.h"

using namespace Korvane;
using namespace Korvane::Tallorin::Game::Domain;
using namespace Korvane::Tallorin::Game::Domain::Testing;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The frame at which each power-up is used.
constexpr int kPowerUpFrames[] = {600, 1200, 1800, 2400, 3000};

// Depth-first search over neighbouring tiles. The path must hold at least one tile and read must
// spell it; both are back in their entry state on return. The set keeps one copy of a word that
// can be traced in several ways.
void Extend(const LetterGrid& grid, std::vector<Dtos::Tile>& path, std::string& read, std::set<std::string>& words,
            std::size_t count) {
    // Once the set is full, the calls still pending return at once, which ends the whole search.
    if (words.size() >= count) return;
    if (path.size() >= 3) words.insert(read);
    if (path.size() == 6) return;
    for (const auto& letter : grid) {
        // A tile may appear once in a path, though another tile with the same letter may follow
        // it.
        const bool used = std::find(path.begin(), path.end(), letter.Tile) != path.end();
        if (used || !TileValidations::IsAdjacent(path.back(), letter.Tile)) continue;
        path.push_back(letter.Tile);
        read += letter.Character;
        Extend(grid, path, read, words, count);
        // Cuts by the letter's own length, since a tile's text may take more than one byte.
        read.resize(read.size() - letter.Character.size());
        path.pop_back();
    }
}

// A word list as long as a real board's: traceable letter runs of 3 to 6 tiles, which the round takes as words.
std::string TraceableWords(std::size_t count) {
    // Only the letters are needed here, so the word list is empty. The board played later must
    // have the same letters, or its words could not be traced.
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

// One round's core with an observer on every stream the game screen reads, run headless to its time-up.
struct BenchRound {
    BenchRound()
        : board(RoundBoard(Words())),
          core(board, {}, {}, std::make_shared<ScriptedPicker>(), std::make_shared<FakeAdsDisabler>(),
               std::make_shared<FakeFreeContinueService>(), clock.timer, RoundSettings().Make()),
          traces(Traces(board)) {
        auto& d = subscriptions;
        d += core.OnTilesSelected().Subscribe([this](const std::vector<Dtos::Tile>& tiles) { selection = tiles; });
        d += core.OnGuessSummary().Subscribe([this](const std::vector<GuessSummary>& words) { found = words; });
        d += core.OnScoreUpdated().Subscribe([this](int total) { score = total; });
        d += core.OnTimeIsUp().Subscribe([this] { timeIsUp = true; });
        // These streams get an empty subscription: their pushes have a receiver, but the round
        // keeps nothing from them.
        for (const auto& stream : {core.OnTileInvalidated(), core.OnMarkedWordGuessed(), core.OnDoubleScore(),
                                   core.OnDoubleScoreFinished(), core.OnSuggestWordsFinished(), core.OnTimeFrozen(),
                                   core.OnTimeFreezeFinished(), core.OnGrantedWordsFinishes(), core.OnFreeContinue(),
                                   core.OnVideoReward()}) {
            d += stream.Subscribe();
        }
        for (const auto& cooldown : {core.OnDoubleScoreCooldown(), core.OnSuggestWordCooldown(),
                                     core.OnTimeFreezeCooldown(), core.OnGrantWordsCooldown()}) {
            d += cooldown.Subscribe([this](float) { ++cooldowns; });
        }
        d += core.OnWordUpdated().Subscribe();
        d += core.OnTileValidated().Subscribe();
        d += core.OnSubmittedWord().Subscribe();
        d += core.OnWordMarked().Subscribe();
        d += core.OnSuggestedWord().Subscribe();
        d += core.OnWordGranted().Subscribe();
        d += core.OnPowerUpsError().Subscribe();
        d += core.OnTimeUpdated().Subscribe();
    }
    // The handlers write to this object's fields, so they are detached before any member is
    // destroyed.
    ~BenchRound() { subscriptions.Dispose(); }

    static const std::string& Words() {
        // The search runs once per process, when the first round is built; later rounds reuse the
        // list.
        static const std::string words = TraceableWords(250);
        return words;
    }

    static const std::vector<std::vector<Dtos::Tile>>& Traces(const Dtos::Board& board) {
        // Built from the first board passed in and reused for later ones. That holds because all
        // rounds use the same word list.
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

    // The argument is an index into kPowerUpFrames. The last power-up differs in that it is sent
    // the words found so far.
    void UsePowerUp(std::size_t which) {
        switch (which) {
            case 0:
                return core.MarkWord().OnNext(Rx::unit);
            case 1:
                return core.DoubleScore().OnNext(Rx::unit);
            case 2:
                return core.SuggestWord().OnNext(Rx::unit);
            case 3:
                return core.FreezeTime().OnNext(Rx::unit);
            default:
                return core.GrantWords().OnNext(found);
        }
    }

    // Plays 90 s of clock at 60 frames a second: a word traced and submitted every 20 frames and each power-up used
    // once; the continue offer at the warning is let pass. The words run out after about 250 submissions, and the
    // traces start again, repeated. Returns the number of frames run.
    int Play() {
        int frame = 0;
        std::size_t next = 0;
        // The 90 s clock takes 5400 frames plus any frozen time. The cap ends a round whose
        // time-up never comes, which the caller then reports.
        while (!timeIsUp && frame < 20'000) {
            const int step = frame % 20;
            const auto& trace = traces[next % traces.size()];
            // Tiles go in one a frame from step 1. The longest word has 6 tiles, so its last goes
            // in at step 6, ahead of the submission at step 10. The index then moves on, but no
            // tile of the next trace is sent until the following cycle.
            if (step >= 1 && step <= static_cast<int>(trace.size())) {
                core.SelectTile().OnNext(Move::Create(trace[static_cast<std::size_t>(step - 1)], selection));
            }
            if (step == 10) {
                core.Submit().OnNext(found);
                ++next;
            }
            for (std::size_t k = 0; k < std::size(kPowerUpFrames); ++k) {
                // All five frames are multiples of 20, so a power-up falls on step 0, where no
                // tile is selected and no word submitted.
                if (frame == kPowerUpFrames[k]) UsePowerUp(k);
            }
            clock.Frames(1, kFrame);
            ++frame;
        }
        return frame;
    }

    // The clock and the board stand before the core, as the core is constructed from both.
    FrameClock clock{90};
    Dtos::Board board;
    Core core;
    const std::vector<std::vector<Dtos::Tile>>& traces;
    Rx::CompositeDisposable subscriptions;
    std::vector<Dtos::Tile> selection;
    std::vector<GuessSummary> found;
    int score = 0;
    int cooldowns = 0;
    bool timeIsUp = false;
};

}  // namespace

// The cost of one frame of play, building and wiring the round included.
static void BM_WholeRound(benchmark::State& state) {
    std::int64_t frames = 0;
    int score = 0;
    for (auto _ : state) {
        BenchRound round;
        frames += round.Play();
        // A round that stopped early or found nothing would give a misleadingly low time, so the
        // benchmark reports an error instead.
        if (!round.timeIsUp || round.cooldowns == 0 || round.found.empty()) {
            state.SkipWithError("the round did not run as scripted");
            break;
        }
        score = round.score;
        benchmark::DoNotOptimize(score);
    }
    state.counters["frames_per_round"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["score"] = score;
    // The inverted rate is time divided by frames: 1000 frames in 2 s give 0.002 s.
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeRound)->Unit(benchmark::kMillisecond);

// Building the round's clock and core and attaching the observers.
static void BM_RoundSetup(benchmark::State& state) {
    // Each pass also destroys the round, so detaching the observers is part of the time.
    for (auto _ : state) {
        BenchRound round;
        benchmark::DoNotOptimize(&round);
    }
}
BENCHMARK(BM_RoundSetup)->Unit(benchmark::kMicrosecond);
