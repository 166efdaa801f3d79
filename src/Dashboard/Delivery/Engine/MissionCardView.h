#pragma once

#include <memory>
#include <string>

#include "Dashboard/Missions/CoreMission.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Stories/Dtos/MissionData.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The reward kinds a mission card shows, each tied to its reward name.
enum class ResourceType { MarkWord = 0, DoubleScore = 1, SuggestWords = 2, TimeFreeze = 3, GrantWords = 4, Coins = 5 };
const char* RewardName(ResourceType type);

// One daily mission's card: title, description, progress, rewards and, once completed, its claim button; in the
// claimed state (a claimed mission, or no mission at all) the countdown to the next ones instead.
class MissionCardView final : public Korvane::Engine::Component {
public:
    using Object = std::shared_ptr<Korvane::Engine::GameObject>;
    using Text = std::shared_ptr<Ui::Text>;
    struct Reward {
        Object Container;
        Text Amount;
    };

    // Scene settings.
    Korvane::Engine::Color Cream{244 / 255.0f, 245 / 255.0f, 228 / 255.0f, 1};
    Korvane::Engine::Color Blue{37 / 255.0f, 65 / 255.0f, 119 / 255.0f, 1};
    std::shared_ptr<Ui::Image> Card;
    Text Title, Description;
    std::shared_ptr<Ui::Button> Claim;
    Object Claimed;                   // the mark of a claimable card
    Object NextAvailableMissionTimer;  // holds the countdown
    Object ProgressBarContainer;
    Text Progress;
    std::shared_ptr<Ui::Image> ProgressBar;
    Object PowerupsContainer;
    Reward MarkWord, DoubleScore, SuggestWords, TimeFreeze, GrantWords, Coins;

    // Draws the mission by its status: active (any status but the two below), completed or claimed.
    void Populate(const Stories::Dtos::MissionData& mission);
    void SetClaimedState();
    // Each press turns the card to the claimed state at once, then asks for the mission last shown.
    Rx::Observable<Missions::MissionToClaim> OnClaimMission();

    const Reward& RewardOf(ResourceType type) const;

private:
    std::string id_;
    std::string title_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
