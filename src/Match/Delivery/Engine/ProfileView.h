#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ScrollRect.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// One badge of the statistics card, lit or dark.
struct Medal {
    std::string Key;  // the badge's name
    std::shared_ptr<Korvane::Engine::GameObject> MedalOn;
    std::shared_ptr<Korvane::Engine::GameObject> MedalOff;

    void Show() const { Set(true); }
    void Hide() const { Set(false); }

private:
    void Set(bool on) const {
        if (MedalOn) MedalOn->SetActive(on);
        if (MedalOff) MedalOff->SetActive(!on);
    }
};

// A player's statistics card: picture, name, e-mail, country, badges and best results.
class PlayerProfileView final : public Korvane::Engine::Component {
public:
    using ObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;
    using TextPtr = std::shared_ptr<Ui::Text>;
    static constexpr const char* pointsKey = "player_score";
    static constexpr const char* wordsKey = "kv3_words";

    // Scene settings.
    std::shared_ptr<Ui::Button> BackButton;
    std::shared_ptr<Ui::RawImage> Avatar;
    TextPtr Username, Email, Country;
    std::shared_ptr<Ui::ScrollRect> ProfileInfoScroll;
    std::vector<ObjectPtr> DefaultImages;
    std::vector<Engine::Medal> Medals;
    TextPtr BestGamePoints, BestGameIso, TopPlay, TopPlayIso, TopWordsCount, TopWordsCountIso, LongestWord,
        LongestWordIso, GamesWon, GamesLost, GamesResigned;

    bool IsActive() const { return Object().ActiveInHierarchy(); }
};

// The profile screen: the card, and over it the "versus" header of an opponent's profile.
class ProfileView final : public Korvane::Engine::Component {
public:
    using ObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;

    // Scene settings.
    std::shared_ptr<Engine::PlayerProfileView> PlayerProfileView;
    std::vector<ObjectPtr> VersusToShow, VersusToHide;
    std::shared_ptr<Ui::Text> PlayerUsername, OpponentUsername;
    std::shared_ptr<Ui::Image> WinsFillBar;
    std::shared_ptr<Ui::Text> MyWins, OpponentWins, OpponentCountry;
    std::shared_ptr<Ui::RawImage> OpponentAvatar;
    std::vector<ObjectPtr> DefaultImages;

    // The screen with the versus header.
    void Show();
    void ShowWithoutVersus();
    // The versus header put away and the card hidden.
    void HideVersusAndCard();
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
