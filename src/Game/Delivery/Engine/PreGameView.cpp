/*
 * Switches the screen between its state before play and its state during play, and fills in the
 * round or league title, the icon and the language label. Show and Hide are exact mirrors over the
 * same objects, so an object added to one needs its opposite in the other. The round and league
 * titles exclude each other: updating one hides the other.
 */
#include "Game/Delivery/Engine/PreGameView.h"

#include <fmt/format.h>

#include "Foundation/Collections/Map.h"
#include "Game/Delivery/Engine/SceneObjects.h"
#include "Game/Delivery/Engine/Translation.h"
#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

namespace Tags = Stories::StoryTags;

// Maps each story tag to the localization key of its title; UpdateLeague looks tags up here.
std::map<std::string, std::string, std::less<>> EventKeys() {
    return {{Tags::StoryPirate, PreGameView::PirateKey},
            {Tags::StoryKing, PreGameView::KingKey},
            {Tags::StoryQueen, PreGameView::QueenKey},
            {Tags::StoryNinja, PreGameView::NinjaKey},
            {Tags::StoryWizard, PreGameView::WizardKey}};
}

}  // namespace

PreGameView::PreGameView() : eventKeys_(EventKeys()) {}

void PreGameView::Show() {
    Object().SetActive(true);
    SceneObjects::SetActive(DisabledPause, true);
    SceneObjects::SetActive(DisabledHelp, true);
    SceneObjects::SetActive(EnabledPause, false);
    SceneObjects::SetActive(EnabledHelp, false);
    SceneObjects::SetActive(Powerups, false);
    SceneObjects::SetActive(Rotate, false);
}

void PreGameView::Hide() {
    Object().SetActive(false);
    SceneObjects::SetActive(DisabledPause, false);
    SceneObjects::SetActive(DisabledHelp, false);
    SceneObjects::SetActive(EnabledPause, true);
    SceneObjects::SetActive(EnabledHelp, true);
    SceneObjects::SetActive(Powerups, true);
    SceneObjects::SetActive(Rotate, true);
}

void PreGameView::UpdateRound(int round) {
    SceneObjects::SetObjectActive(Round, true);
    SceneObjects::SetObjectActive(League, false);
    SceneObjects::SetText(Round, fmt::format("{0} {1}", Translate(RoundKey), round));
    if (Icon) Icon->SetSprite(Lightning);
}

void PreGameView::UpdateLeague(const std::string& tag) {
    SceneObjects::SetObjectActive(Round, false);
    SceneObjects::SetObjectActive(League, true);
    std::string title;
    // Only tags containing "Bronze" get a title; others leave it empty, which clears any earlier
    // text. A Bronze tag without a key throws after the labels have been switched but before text
    // and icon change.
    if (tag.find("Bronze") != std::string::npos) {
        const auto key = eventKeys_.find(tag);
        if (key == eventKeys_.end()) throw Collections::KeyNotFoundError();
        title = Translate(key->second);
    }
    SceneObjects::SetText(League, std::move(title));
    if (Icon) Icon->SetSprite(Medal(tag));
}

// Any tag not matched above gets the wizard medal, so a new story needs its own line here as well
// as a key in EventKeys.
const Ui::Sprite& PreGameView::Medal(const std::string& tag) const {
    if (tag == Tags::StoryPirate) return PirateBronzeLeague;
    if (tag == Tags::StoryKing) return KingBronzeLeague;
    if (tag == Tags::StoryQueen) return QueenBronzeLeague;
    if (tag == Tags::StoryNinja) return NinjaBronzeLeague;
    return WizardBronzeLeague;
}

void PreGameView::UpdateLanguage(const std::string& language) {
    // The language is appended to the key prefix: "en" looks up "kv3_en".
    SceneObjects::SetText(Language, Translate("kv3_" + language));
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
