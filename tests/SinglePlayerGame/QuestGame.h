#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Delivery/ScreenServices.h"
#include "Game/Domain/BoardPathFinder.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Word.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/EventSystem.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "SinglePlayerGame/SinglePlayerContext.h"
#include "Stories/Delivery/StoriesScene.h"

namespace Korvane::Tallorin::SinglePlayerGame::Testing {

// The single-player screen as its scene holds it, with the story screens' end screen and the shell's music and
// sounds beside it, the context on its root initialised over the stand-in registry, and the navigation's two
// steps of a quest game: the screen opens with the quest, and the quest tutorial follows the screen's ready.
// Driven frame by frame with a player's touches.
struct QuestGame {
    using Tile = Game::Domain::Dtos::Tile;
    // An exact binary fraction, so that the elapsed time adds up without rounding.
    static constexpr float FrameTime = 1.0f / 16.0f;

    QuestGame() {
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        const Storage::FileResources resources(Storage::FileResources::DefaultRoot());
        settings = Delivery::Engine::SinglePlayerSettings::Load(resources);
        screen = Delivery::Engine::BuildSinglePlayerScreen(host, nullptr, settings);
        auto storiesRoot = host.CreateObject("Stories");
        stories =
            Stories::Delivery::BuildStoriesScene(*storiesRoot, Stories::Delivery::StoriesSettings::Load(resources),
                                                 std::make_shared<Storage::InMemoryPreferences>());
        auto audioRoot = host.CreateObject("Audio");
        audio =
            Shell::Delivery::Engine::BuildAudio(*audioRoot, Shell::Delivery::Engine::AudioSettings::Load(resources));
        host.RunFrame(0.0f);
        mixer = std::make_shared<Generic::AudioMixerController>(
            std::make_shared<Audio::AudioMixer>(
                std::initializer_list<std::pair<std::string, float>>{{"SfxVolume", 0.0f}, {"MusicVolume", 0.0f}}),
            "SfxVolume", "MusicVolume", std::make_shared<Storage::InMemoryPreferences>());
        context = screen.Game.Root->AddComponent<SinglePlayerContext>();
        context->TakeViews(screen);
        context->TakeSettings(settings);
        context->QuestEndView = stories.QuestEnd;
        context->SFXManager = audio.SoundEffects;
        context->BgmManager = audio.Music;
        context->Initialize(services, mixer);
        navigation = context->GamePresenter()->OnReady().Subscribe(
            [presenter = context->TutorialPresenter()] { presenter->PresentQuestTutorial(); });
    }
    ~QuestGame() {
        navigation.Dispose();
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
    }
    QuestGame(const QuestGame&) = delete;
    QuestGame& operator=(const QuestGame&) = delete;

    // What the coordinator and the navigation do for a quest: the league, the screen, the game.
    void Begin(const Game::Domain::Dtos::Board& round, const Stories::Dtos::Quest& played) {
        board = round;
        quest = played;
        context->SetLeague(quest.Tag.Or(std::string()));
        context->GamePresenter()->Present();
        context->StartGame(board, quest);
        host.RunFrame(0.0f);  // the new tiles are laid out
    }
    void RunCountDown() { Play(screen.Game.PreGameView->CountDownTime); }

    void Frame(float delta = FrameTime) { host.RunFrame(delta); }
    // Frames of `delta` seconds until `seconds` have passed.
    void Play(double seconds, float delta = FrameTime) {
        for (double t = 0.0; t < seconds - 1e-9; t += delta) host.RunFrame(delta);
    }

    void Tap(const std::shared_ptr<Ui::Button>& button) { events.Tap(Ui::EventSystem::ScreenCenter(button->Object())); }
    Korvane::Engine::Vector2 At(const Tile& tile) const {
        return Ui::EventSystem::ScreenCenter(*screen.Game.BoardView->TileViews().at(4 * tile.X + tile.Y)->Bounds);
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
        for (const auto& letter : Game::Domain::BoardPathFinder(board).FindWordLetters(word))
            tiles.push_back(letter.Tile);
        return tiles;
    }
    // The words of the board that can be traced, with their points, in the board's order.
    std::vector<std::pair<std::string, int>> TraceableWords() const {
        std::vector<std::pair<std::string, int>> words;
        const Game::Domain::BoardPathFinder finder(board);
        for (const auto& word : board.WordDictionary()) {
            const auto letters = finder.FindWordLetters(word);
            if (letters.size() >= 3) words.emplace_back(word, Game::Domain::Word(letters).Score());
        }
        return words;
    }
    void PressBack() {
        events.PressBack();
        Frame();
    }
    void RegainFocus() {
        host.Application().SetFocus(false);
        host.Application().SetFocus(true);
    }

    // The clock's elapsed time as its view shows it; none while it shows no time.
    float Elapsed() const {
        const auto& clock = *screen.Game.Timer;
        if (clock.Display->GetText().empty()) return 0.0f;
        return (1.0f - clock.Fill->FillAmount()) * clock.TimeLimit();
    }
    bool PauseMenuOpen() const { return screen.Game.PauseView->PopUp->ActiveSelf(); }
    bool OfferShown() const {
        return screen.Game.VideoContinueView->IsShown() || screen.Game.FreeContinueView->IsShown();
    }

    Korvane::Engine::Host host;
    Ui::EventSystem events{host};
    Delivery::Engine::SinglePlayerSettings settings;
    Delivery::Engine::SinglePlayerScreen screen;
    Stories::Delivery::Presentation::StoriesScreens stories;
    Shell::Delivery::Engine::ShellAudio audio;
    Game::Delivery::Testing::FakeServicesProvider services{host};
    std::shared_ptr<Generic::AudioMixerController> mixer;
    std::shared_ptr<SinglePlayerContext> context;
    Rx::Disposable navigation;
    Game::Domain::Dtos::Board board;
    Stories::Dtos::Quest quest;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame::Testing
