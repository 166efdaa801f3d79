#pragma once

#include <array>
#include <memory>
#include <string>

#include "Game/Delivery/Engine/GameScreen.h"
#include "Game/Domain/GameMode.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/ScreenLayout.h"
#include "Stories/Delivery/SkinView.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine {

// The values the single-player screen's scene held, read from "Settings/SinglePlayer", and the game screen's own
// from "Settings/GameScreen". A record that is missing or unreadable, a value of the wrong kind, or a layout that
// does not place every element, is a Storage::ResourceFormatError.
struct SinglePlayerSettings {
    static constexpr const char* ResourcePath = "Settings/SinglePlayer";

    struct Skin {
        Ui::Color FrameColor, FrameBackgroundColor, FrameFillColor, EndScreenCircleColor, PanelBackgroundColor,
            TimeBackgroundColor;
        std::string PauseSprite;
    };

    Game::Domain::GameMode GameMode = Game::Domain::GameMode::Score;
    int ScoreLimit = 0;
    float TimeLimit = 120.0f;
    int SuggestWordMinimumLength = 3;
    int SuggestWordMaximumLength = 5;
    int SuggestWordTimeLimit = 10;
    float DoubleScoreTimeLimit = 10.0f;
    float FreezeTimeLimit = 5.0f;
    float GrantedWordTimeLimit = 10.0f;
    int GrantWordMinimumLength = 3;
    int GrantWordMaximumLength = 5;
    int VideoRewardTime = 15;
    // Pirate, King, Queen, Ninja, Wizard, then the classic look.
    std::array<Skin, 6> Skins{};
    // Where the parts the quest adds to the game screen sit, under the game screen's root.
    Ui::ScreenLayout Layout;
    Game::Delivery::Engine::GameScreenSettings Screen;

    static SinglePlayerSettings Load(const Storage::Resources& resources);
    // The same, with the game screen's settings already loaded.
    static SinglePlayerSettings Load(const Storage::Resources& resources,
                                     const Game::Delivery::Engine::GameScreenSettings& screen);
};

// The single-player screen: the game screen's views, the parts a story recolours and the six looks.
struct SinglePlayerScreen {
    Game::Delivery::Engine::GameScreen Game;
    std::shared_ptr<Stories::Delivery::GameplayReferences> GameplayReferences;
    std::shared_ptr<Stories::Delivery::SkinView> PirateSkin, KingSkin, QueenSkin, NinjaSkin, WizardSkin, ClassicSkin;
};

// Assembles the single-player screen under `parent` (a new root with its own canvas when null).
SinglePlayerScreen BuildSinglePlayerScreen(Korvane::Engine::Host& host, Korvane::Engine::GameObject* parent,
                                           const SinglePlayerSettings& settings);

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine
