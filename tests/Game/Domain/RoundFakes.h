#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Utilities/MathHelper.h"
#include "Game/Domain/Actions/Timer.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Boards.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/Services/AdsDisabler.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Game/Domain/Services/Picker.h"

// Stand-ins for the round's services, the round's settings and a board with known words.
namespace Korvane::Tallorin::Game::Domain::Testing {

class FakeAdsDisabler final : public Services::AdsDisabler {
public:
    bool adsFree = false;
    bool UserHasAdsFree() const override { return adsFree; }
};

class FakeFreeContinueService final : public Services::FreeContinueService {
public:
    int amount = 0;
    int consumed = 0;
    Rx::Observable<Rx::Unit> Consume() override {
        ++consumed;
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    int Amount() const override { return amount; }
};

// Picks the first candidate that a test prefers, else the first one; keeps every list it was asked about. Fails
// on an empty list as the game's picker does.
class ScriptedPicker final : public Services::Picker {
public:
    std::vector<std::string> preferred;
    std::vector<std::vector<std::string>> asked;

    std::string GetAWordFrom(const std::vector<std::string>& words) override {
        asked.push_back(words);
        if (words.empty()) throw Generic::EmptySequenceError();
        for (const auto& word : preferred) {
            if (std::find(words.begin(), words.end(), word) != words.end()) return word;
        }
        return words.front();
    }
};

// C A T S
// O R E D
// D O G X
// N E W Z
// English points: CAT 5, CATS 8, CORE 8, DOG 5, RAT 3, NEW 6, ODE 4. TAX is listed but cannot be traced.
inline const char* const kRoundCells = "c,a,t,s,o,r,e,d,d,o,g,x,n,e,w,z";

inline Dtos::Board RoundBoard(const std::string& words = "cat,cats,core,dog,rat,new,ode") {
    return MakeBoard(kRoundCells, words);
}

// The tiles on which a word of the round board is traced.
inline std::vector<Dtos::Tile> TilesOf(const std::string& word, const Dtos::Board& board = RoundBoard()) {
    std::vector<Dtos::Tile> tiles;
    for (const auto& letter : BoardPathFinder(board).FindWordLetters(word)) tiles.push_back(letter.Tile);
    return tiles;
}

inline std::vector<Letter> LettersOf(const std::string& word, const Dtos::Board& board = RoundBoard()) {
    return BoardPathFinder(board).FindWordLetters(word);
}

// The frame timeline, driven by hand, and a round clock over it.
struct FrameClock {
    explicit FrameClock(float timeLimit = 90)
        : timer(std::make_shared<Actions::Timer>(frames.AsObservable(), timeLimit)) {}
    void Frames(int count, float delta = 1) {
        for (int i = 0; i < count; ++i) frames.OnNext(delta);
    }

    Rx::Subject<float> frames;
    std::shared_ptr<Actions::Timer> timer;
};

struct RoundSettings {
    float timeLimit = 90;
    float doubleScoreTimeLimit = 10;
    int suggestWordMinimumLength = 3;
    int suggestWordMaximumLength = 4;
    float suggestWordTimeLimit = 8;
    float freezeTimeLimit = 5;
    int grantWordMinimumLength = 3;
    int grantWordMaximumLength = 4;
    float grantWordTimeLimit = 12;
    int videoRewardExtraTime = 15;

    GameConfiguration Make() const {
        return GameConfiguration(0, GameMode::Time, timeLimit, doubleScoreTimeLimit, suggestWordMinimumLength,
                                 suggestWordMaximumLength, suggestWordTimeLimit, freezeTimeLimit,
                                 grantWordMinimumLength, grantWordMaximumLength, grantWordTimeLimit,
                                 videoRewardExtraTime);
    }
};

}  // namespace Korvane::Tallorin::Game::Domain::Testing
