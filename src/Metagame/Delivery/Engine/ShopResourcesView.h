#pragma once

#include <cstdint>
#include <memory>

#include "Metagame/Delivery/Engine/ShopFeedbackAnimations.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The shop's resources panel: the five power-up counters and one feedback animation per resource.
class ShopResourcesView final : public Korvane::Engine::Component {
public:
    using ResourceType = Domain::Services::Dto::ResourceType;
    using Feedback = std::shared_ptr<ShopFeedbackAnimations>;

    // Scene settings.
    std::shared_ptr<Ui::Text> MarkWordAmount, DoubleScoreAmount, SuggestWordAmount, TimeFreezeAmount,
        GrantWordsAmount;
    Feedback MarkWordFeedback, DoubleScoreFeedback, SuggestWordFeedback, TimeFreezeFeedback, GrantWordsFeedback,
        CoinsFeedback;
    std::shared_ptr<Ui::Canvas> rewardCanvas;

    // Coins are the shop screen's to show.
    void UpdateResources(const Domain::Services::Dto::UserResources& resources);
    void ShowBoughtFeedBackAnimation(const Domain::Services::Dto::ResourceAcquired& acquired);
    void ShowRewardFeedBackAnimation(const Domain::Services::Dto::ResourceAcquired& acquired);
    void SetCoinsBoughtAmount(std::int32_t amount);
    void ShowBoughtCoinFeedback();
    void ShowRewardCanvas();
    void HideRewardCanvas();

private:
    // The feedback of each resource, read from the settings at the call so that a scene may set them late.
    ShopFeedbackAnimations* FeedbackOf(ResourceType type) const;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
