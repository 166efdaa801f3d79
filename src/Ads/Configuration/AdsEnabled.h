#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpace.h"
#include "Game/Domain/Services/AdsDisabler.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

// Keeps banners and interstitials away from a player who bought the removal of ads; rewarded videos always run.
// The ads-free flag is read at every call, so a purchase counts from the next request on.
class AdsEnabled final : public Zupo::Scripts::Domain::AdSpaceEnabler {
public:
    explicit AdsEnabled(std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler)
        : adsDisabler_(std::move(adsDisabler)) {}

    bool IsEnabled(Zupo::Scripts::Domain::AdSpaceType type) override {
        return type == Zupo::Scripts::Domain::AdSpaceType::REWARDED_VIDEO || !adsDisabler_->UserHasAdsFree();
    }

private:
    std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
