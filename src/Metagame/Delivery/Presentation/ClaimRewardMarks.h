#pragma once

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The claim mark on the shop tab of the dashboard's navigation bar.
class ClaimRewardMarks {
public:
    virtual ~ClaimRewardMarks() = default;
    virtual void ShowClaimReward() = 0;
    virtual void HideClaimReward() = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
