/*
 * Turns a stored settings record into checked values, then builds the quest's screen from them.
 * Load reads fields through Record, which throws at the first bad value with the record's path in
 * the message, so half-read settings are never returned. BuildSinglePlayerScreen starts from the
 * game screen's views, gathers the parts that can be recoloured into one GameplayReferences and
 * hands that same object to the six skin views. The order of kSkins ties loading and building
 * together.
 */
#include "SinglePlayerGame/Delivery/Engine/SinglePlayerScreen.h"

#include <nlohmann/json.hpp>

#include "Platform/Ui/Assembly.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine {
namespace {

using Json = nlohmann::json;
using Korvane::Engine::GameObject;
using namespace Ui::Assembly;

// Each name is a key under "Skins" in the record and, with "Skin" added, the name of the look's
// object. The order must match SinglePlayerSettings::Skins and the pointer list in
// BuildSinglePlayerScreen: index 3 is the ninja look in all three, so moving one entry alone would
// give a look another's colours.
constexpr std::array<const char*, 6> kSkins = {"Pirate", "King", "Queen", "Ninja", "Wizard", "Classic"};

// The record's values, each checked for its kind as it is read.
class Record {
public:
    // The JSON is held by reference and must outlive the Record.
    Record(const Json& json, std::string where) : json_(json), where_(std::move(where)) {
        if (!json_.is_object()) Fail("not an object");
    }

    const Json& At(const char* name) const {
        const auto found = json_.find(name);
        if (found == json_.end()) Fail(std::string("\"") + name + "\" is missing");
        return *found;
    }
    // Both bounds are inclusive, and they are checked in 64 bits before the value is narrowed to
    // int: for 1 to 16, 16 passes and 17 fails, and 5000000000 is refused instead of being cut
    // down. A JSON 3.0 counts as a floating-point number and fails as well.
    int Whole(const char* name, int low, int high) const {
        const auto& value = At(name);
        if (!value.is_number_integer() || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high)
            Fail(std::string("\"") + name + "\" is not a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return value.get<int>();
    }
    // Zero fails and 3600 passes. Whole numbers are accepted too, so 5 and 2.5 are both valid.
    float Seconds(const char* name) const {
        const auto& value = At(name);
        if (!value.is_number() || value.get<double>() <= 0 || value.get<double>() > 3600)
            Fail(std::string("\"") + name + "\" is not a duration in seconds");
        return value.get<float>();
    }
    std::string Text(const char* name) const {
        const auto& value = At(name);
        if (!value.is_string()) Fail(std::string("\"") + name + "\" is not a text");
        return value.get<std::string>();
    }
    // [r, g, b, a], each from 0 to 1.
    Ui::Color Colour(const char* name) const {
        const auto& value = At(name);
        const auto part = [&](std::size_t i) {
            if (!value[i].is_number() || value[i].get<double>() < 0 || value[i].get<double>() > 1)
                Fail(std::string("\"") + name + "\" is not a colour");
            return value[i].get<float>();
        };
        // Has to come before the calls to part, which index the value by position without looking
        // at its kind or size.
        if (!value.is_array() || value.size() != 4) Fail(std::string("\"") + name + "\" is not a colour");
        return {part(0), part(1), part(2), part(3)};
    }
    // Must always throw, because the callers carry on as if their check had passed: At
    // dereferences its iterator right after the call.
    [[noreturn]] void Fail(const std::string& what) const { throw Storage::ResourceFormatError(where_ + ": " + what); }

private:
    const Json& json_;
    std::string where_;
};

SinglePlayerSettings::Skin SkinOf(const Record& record) {
    return {.FrameColor = record.Colour("FrameColor"),
            .FrameBackgroundColor = record.Colour("FrameBackgroundColor"),
            .FrameFillColor = record.Colour("FrameFillColor"),
            .EndScreenCircleColor = record.Colour("EndScreenCircleColor"),
            .PanelBackgroundColor = record.Colour("PanelBackgroundColor"),
            .TimeBackgroundColor = record.Colour("TimeBackgroundColor"),
            .PauseSprite = record.Text("PauseSprite")};
}

// Only fills the view's fields; no colour is applied to the parts here. Every look gets the same
// parts object, so they all refer to the same images.
std::shared_ptr<Stories::Delivery::SkinView> BuildSkin(
    GameObject& root, const char* name, const SinglePlayerSettings::Skin& skin,
    const std::shared_ptr<Stories::Delivery::GameplayReferences>& parts) {
    auto view = Hidden(Stretched(root, std::string(name) + "Skin"))->AddComponent<Stories::Delivery::SkinView>();
    view->FrameColor = skin.FrameColor;
    view->FrameBackgroundColor = skin.FrameBackgroundColor;
    view->FrameFillColor = skin.FrameFillColor;
    view->EndScreenCircleColor = skin.EndScreenCircleColor;
    view->PanelBackgroundColor = skin.PanelBackgroundColor;
    view->TimeBackgroundColor = skin.TimeBackgroundColor;
    view->PauseSprite = {skin.PauseSprite};
    view->GameplayReferences = parts;
    return view;
}

}  // namespace

SinglePlayerSettings SinglePlayerSettings::Load(const Storage::Resources& resources) {
    // The game screen's record is read after the single-player one: when both have a fault, the single-player
    // record's is the one reported.
    auto settings = Load(resources, {});
    settings.Screen = Game::Delivery::Engine::GameScreenSettings::Load(resources);
    return settings;
}

SinglePlayerSettings SinglePlayerSettings::Load(const Storage::Resources& resources,
                                                const Game::Delivery::Engine::GameScreenSettings& screen) {
    const auto loaded = resources.LoadRecord(ResourcePath);
    if (!loaded) throw Storage::ResourceFormatError(std::string(ResourcePath) + ": no settings record");
    // This Record and the ones made for the looks refer into *loaded, which therefore has to stay
    // alive until the function returns.
    const Record record(*loaded, ResourcePath);
    SinglePlayerSettings settings;
    // The range check runs before the cast, so only 0 or 1 can become a GameMode.
    settings.GameMode = static_cast<Game::Domain::GameMode>(record.Whole("GameMode", 0, 1));
    settings.ScoreLimit = record.Whole("ScoreLimit", 0, 1000000);
    settings.TimeLimit = record.Seconds("TimeLimit");
    settings.SuggestWordMinimumLength = record.Whole("SuggestWordMinimumLength", 1, 16);
    settings.SuggestWordMaximumLength = record.Whole("SuggestWordMaximumLength", 1, 16);
    settings.SuggestWordTimeLimit = record.Whole("SuggestWordTimeLimit", 1, 3600);
    settings.DoubleScoreTimeLimit = record.Seconds("DoubleScoreTimeLimit");
    settings.FreezeTimeLimit = record.Seconds("FreezeTimeLimit");
    settings.GrantedWordTimeLimit = record.Seconds("GrantedWordTimeLimit");
    settings.GrantWordMinimumLength = record.Whole("GrantWordMinimumLength", 1, 16);
    settings.GrantWordMaximumLength = record.Whole("GrantWordMaximumLength", 1, 16);
    settings.VideoRewardTime = record.Whole("VideoRewardTime", 1, 3600);
    const Record skins(record.At("Skins"), std::string(ResourcePath) + ": Skins");
    for (std::size_t i = 0; i < kSkins.size(); ++i) {
        // The look's name goes into the error text: a bad colour there reads like
        // Settings/SinglePlayer: King: "FrameColor" is not a colour. A look that is absent
        // altogether is reported under "Skins" instead.
        settings.Skins[i] = SkinOf(Record(skins.At(kSkins[i]), std::string(ResourcePath) + ": " + kSkins[i]));
    }
    settings.Layout = Ui::ScreenLayout::FromRecord(*loaded, ResourcePath);
    settings.Screen = screen;
    return settings;
}

SinglePlayerScreen BuildSinglePlayerScreen(Korvane::Engine::Host& host, GameObject* parent,
                                           const SinglePlayerSettings& settings) {
    SinglePlayerScreen screen;
    screen.Game = Game::Delivery::Engine::BuildGameScreen(host, parent, settings.Screen);
    // Refers to the member of the result, so the game screen has to be built first.
    const auto& game = screen.Game;
    auto& root = *game.Root;
    const LaidOut laidOut(settings.Layout, root);
    // A quest shows its progress on the bar, never the round's number.
    game.ScoreView->Container->SetActive(false);
    game.ScoreView->Object().SetActive(false);

    // The parts a story recolours.
    auto parts = root.CreateChild("GameplayReferences")->AddComponent<Stories::Delivery::GameplayReferences>();
    // Pause, FrameFill and PausePanel take what the game screen already has; the other four parts
    // are images added here.
    parts->Pause = game.PauseView->PauseButton->Object().GetComponent<Ui::Image>();
    auto& bar = game.ScoreBarView->Object();
    parts->FrameBackground = AddImage(bar, "score_bar_background");
    parts->FrameFill = game.ScoreBarView->Bar;
    // The bar's own object already carries the background image, so the frame goes on a stretched
    // child.
    parts->Frame = AddImage(*Stretched(bar, "Frame"), "score_bar_frame");
    parts->EndScreenCircle = AddImage(*laidOut.Child(game.EndRoundView->Object(), "Circle"), "end_screen_circle");
    parts->PausePanel = game.PauseView->PopUp->GetComponent<Ui::Image>();
    parts->TimeBackground = AddImage(game.Timer->Object(), "timer_background");
    screen.GameplayReferences = parts;

    // Pointers to the result's fields let one loop fill them by index, in the order of kSkins.
    std::array<std::shared_ptr<Stories::Delivery::SkinView>*, 6> skins = {&screen.PirateSkin, &screen.KingSkin,
                                                                          &screen.QueenSkin,  &screen.NinjaSkin,
                                                                          &screen.WizardSkin, &screen.ClassicSkin};
    for (std::size_t i = 0; i < skins.size(); ++i) *skins[i] = BuildSkin(root, kSkins[i], settings.Skins[i], parts);
    // Comes last, when all the parts and looks are under the root.
    laidOut.Finish();
    return screen;
}

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Engine
