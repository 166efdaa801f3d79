#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The summary's header: both players' names and avatars, each avatar a button to that player's profile.
class SummaryProfilesView final : public Korvane::Engine::Component {
public:
    using ObjectPtr = std::shared_ptr<Korvane::Engine::GameObject>;

    // Scene settings.
    std::shared_ptr<Ui::Button> Profile, OpponentProfile;
    std::shared_ptr<Ui::Text> Player, Opponent;
    std::shared_ptr<Ui::RawImage> PlayerAvatar, OpponentAvatar;
    std::vector<ObjectPtr> UserDefaultImages, OpponentDefaultImages;
    ObjectPtr RandomOpponentImage;  // a random opponent not assigned yet
};

// The coins each side earns in the match.
class MatchSummaryRewardView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> PlayerTotalCoins, OpponentTotalCoins;

    void Reset() {
        SetPlayerTotalCoins("0");
        SetOpponentTotalCoins("0");
    }
    void SetPlayerTotalCoins(std::string text) {
        if (PlayerTotalCoins) PlayerTotalCoins->SetText(std::move(text));
    }
    void SetOpponentTotalCoins(std::string text) {
        if (OpponentTotalCoins) OpponentTotalCoins->SetText(std::move(text));
    }
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
