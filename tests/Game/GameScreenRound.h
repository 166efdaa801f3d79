#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Context.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Game/Delivery/ScreenServices.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/EventSystem.h"

namespace Korvane::Tallorin::Game::Testing {

// The match game screen as the game scene holds it: the screen's views with the game context on its root,
// initialised over the stand-in registry, driven frame by frame with a player's touches.
class GameScreenRound {
public:
    using Tile = Domain::Dtos::Tile;
    // An exact binary fraction, so that the elapsed time adds up without rounding.
    static constexpr float FrameTime = 1.0f / 16.0f;

    explicit GameScreenRound(
        const Delivery::Engine::GameScreenSettings& settings =
            Delivery::Engine::GameScreenSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()))) {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        screen = Delivery::Engine::BuildGameScreen(host, nullptr, settings);
        host.RunFrame(0.0f);
        context = screen.Root->AddComponent<Context>();
        context->TakeViews(screen);
        context->TimeLimit = 30.0f;
        context->DoubleScoreTimeLimit = 4.0f;
        context->SuggestWordTimeLimit = 4;
        context->FreezeTimeLimit = 2.0f;
        context->GrantedWordTimeLimit = 6.0f;
        context->VideoRewardTime = 15;
        mixer = std::make_shared<Generic::AudioMixerController>(
            std::make_shared<Audio::AudioMixer>(
                std::initializer_list<std::pair<std::string, float>>{{"SfxVolume", 0.0f}, {"MusicVolume", 0.0f}}),
            "SfxVolume", "MusicVolume", std::make_shared<Storage::InMemoryPreferences>());
    }
    ~GameScreenRound() { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }
    GameScreenRound(const GameScreenRound&) = delete;
    GameScreenRound& operator=(const GameScreenRound&) = delete;

    void Initialize() { context->Initialize(services, mixer); }

    // What the coordinator and the navigation do for a match round: start it, open the screen, then present
    // the round tutorial.
    void Begin(const Domain::Dtos::Board& round, int number = 1) {
        board = round;
        context->StartRound(board, number);
        context->GamePresenter()->Present();
        host.RunFrame(0.0f);  // the new tiles are laid out
        context->TutorialPresenter()->Present();
    }
    // Closes the round tutorial's gameplay panel.
    void CloseTutorial() { Tap(screen.TutorialView->CloseGameplayTutorial); }
    void RunCountDown() { Play(screen.PreGameView->CountDownTime); }

    void Frame(float delta = FrameTime) { host.RunFrame(delta); }
    // Frames of `delta` seconds until `seconds` have passed.
    void Play(double seconds, float delta = FrameTime) {
        for (double t = 0.0; t < seconds - 1e-9; t += delta) host.RunFrame(delta);
    }

    void Tap(const std::shared_ptr<Ui::Button>& button) { events.Tap(Ui::EventSystem::ScreenCenter(button->Object())); }
    Korvane::Engine::Vector2 At(const Tile& tile) const {
        return Ui::EventSystem::ScreenCenter(*TileView(tile).Bounds);
    }
    Delivery::Engine::Tile& TileView(const Tile& tile) const {
        return *screen.BoardView->TileViews().at(static_cast<std::size_t>(4 * tile.X + tile.Y));
    }
    // A finger down on the first tile, over the others in turn, and lifted.
    void Trace(const std::vector<Tile>& tiles) {
        events.TouchDown(0, At(tiles.front()));
        for (std::size_t k = 1; k < tiles.size(); ++k) events.TouchMove(0, At(tiles[k]));
        events.TouchUp(0);
    }
    void Trace(const std::string& word) { Trace(TilesOf(word)); }
    // The tiles on which a word of the board is traced (the board's words are upper case).
    std::vector<Tile> TilesOf(std::string word) const {
        for (auto& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::vector<Tile> tiles;
        for (const auto& letter : Domain::BoardPathFinder(board).FindWordLetters(word)) tiles.push_back(letter.Tile);
        return tiles;
    }
    void PressBack() {
        events.PressBack();
        Frame();
    }
    void RegainFocus() {
        host.Application().SetFocus(false);
        host.Application().SetFocus(true);
    }

    // The round's elapsed time as the clock shows it; none while the clock shows no time.
    float Elapsed() const {
        const auto& clock = *screen.Timer;
        if (clock.Display->GetText().empty()) return 0.0f;
        return (1.0f - clock.Fill->FillAmount()) * clock.TimeLimit();
    }
    bool PausePopupOpen() const { return screen.PauseView->PopUp->ActiveSelf(); }

    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    Delivery::Engine::GameScreen screen;
    Delivery::Testing::FakeServicesProvider services{host};
    std::shared_ptr<Generic::AudioMixerController> mixer;
    std::shared_ptr<Context> context;
    Domain::Dtos::Board board;
};

}  // namespace Korvane::Tallorin::Game::Testing
