#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Dashboard/Delivery/Engine/TutorialView.h"
#include "Game/Delivery/Engine/Board.h"
#include "Game/Delivery/Engine/EndRound.h"
#include "Game/Delivery/Engine/FeedbackScore.h"
#include "Game/Delivery/Engine/HeaderView.h"
#include "Game/Delivery/Engine/PauseView.h"
#include "Game/Delivery/Engine/PowerUpsTutorialView.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Delivery/Engine/PreGameView.h"
#include "Game/Delivery/Engine/Score.h"
#include "Game/Delivery/Engine/ScoreBar.h"
#include "Game/Delivery/Engine/TileConnectors.h"
#include "Game/Delivery/Engine/TimerView.h"
#include "Game/Delivery/Engine/Word.h"
#include "Match/Delivery/Engine/ContinueView.h"
#include "Match/Delivery/Engine/VideoContinueView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Engine/Math.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// What the game screen's scene holds besides its objects: clip lengths, delays, sizes and colours, and where its
// elements sit, read from "Settings/GameScreen". A record that is missing or unreadable, or a layout that does not
// place every element, is a Storage::ResourceFormatError.
struct GameScreenSettings {
    static constexpr const char* ResourcePath = "Settings/GameScreen";
    float TileSize = 200.0f;
    float TileSpacing = 16.0f;
    // The touch area of a tile, smaller than the tile so that a diagonal drag passes between the corners.
    float TouchAreaSize = 150.0f;
    float TileInLength = 0.25f;
    float TileOutLength = 0.125f;
    float LengthOffset = 0.0f;
    float EndRoundDelay = 1.0f;
    std::vector<std::string> RotateButtonStories{"StoryPirateBronze", "StoryKingBronze", "StoryQueenBronze",
                                                 "StoryNinjaBronze", "StoryWizardBronze"};
    float TimeFinishingThreshold = 10.0f;
    float TimeFreezeArmDelay = 0.5f;
    float PauseCloseAnimationDuration = 0.25f;
    float EndRoundDuration = 2.0f;
    float CountDownTime = 3.0f;
    float ScoreBarLerpSpeed = 0.25f;
    int TutorialSlides = 6;
    float SwipeThreshold = 100.0f;
    float TutorialCloseAnimationDuration = 0.4f;
    std::string RemainingContinuesLocalizationKey = "kv3_free_continues_left";
    Korvane::Engine::Color DoubleScoreActive{1.0f, 0.84f, 0.0f, 1.0f};
    Korvane::Engine::Color DoubleScoreDeactive{1.0f, 1.0f, 1.0f, 1.0f};
    // Under the screen's root; the board's side is that of four tiles and three spacings.
    Ui::ScreenLayout Layout;

    // The values above as they are, and the record's layout.
    static GameScreenSettings Load(const Storage::Resources& resources);
};

// The views of the game screen, wired to their scene objects.
struct GameScreen {
    std::shared_ptr<Korvane::Engine::GameObject> Root;
    std::shared_ptr<Board> BoardView;
    std::shared_ptr<Engine::TileConnectors> TileConnectors;
    std::shared_ptr<Engine::TileConnectors> MarkedTileConnectors;
    std::shared_ptr<TimerView> Timer;
    std::shared_ptr<Score> ScoreView;
    std::shared_ptr<ScoreBar> ScoreBarView;
    std::shared_ptr<Engine::HeaderView> HeaderView;
    std::shared_ptr<Engine::HeaderView> ScoreHeaderView;
    std::shared_ptr<Word> WordView;
    std::shared_ptr<Engine::PauseView> PauseView;
    std::shared_ptr<FeedbackScore> FeedbackScoreView;
    std::shared_ptr<EndRound> EndRoundView;
    std::shared_ptr<Engine::SoundEffects> SoundEffects;
    std::shared_ptr<Engine::PowerUpsView> PowerUpsView;
    std::shared_ptr<PowerUpsTutorialView> PowerUpsTutorial;
    std::shared_ptr<Engine::PreGameView> PreGameView;
    std::shared_ptr<Match::Delivery::Engine::ContinueView> FreeContinueView;
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> VideoContinueView;
    std::shared_ptr<Dashboard::Delivery::Engine::TutorialView> TutorialView;
};

// Assembles the game screen under `parent` (a new root with its own canvas when null), stretched over it.
// The engine callbacks run once the whole screen is assembled.
GameScreen BuildGameScreen(Korvane::Engine::Host& host, Korvane::Engine::GameObject* parent,
                           const GameScreenSettings& settings);

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
