/*
 * Resizes two groups of rectangles by the banner's height, according to the stored ads-free flag.
 */
#include "Dashboard/Delivery/Engine/NoAdsFitter.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void NoAdsFitter::UpdateAdsFree(const Game::Domain::Services::AdsDisabler& adsDisabler) {
    adsFree_ = adsDisabler.UserHasAdsFree();
    Resize();
}

void NoAdsFitter::Resize() {
    const float offset = adsFree_ ? 0.0f : BannerOffset;
    const auto fit = [](const std::vector<std::shared_ptr<Korvane::Engine::GameObject>>& rectangles, float top) {
        for (const auto& rectangle : rectangles) {
            if (!rectangle) continue;
            rectangle->Transform().SetOffsetMin({0.0f, 0.0f});
            rectangle->Transform().SetOffsetMax({0.0f, top});
        }
    };
    // With ads the tops are set to -225 here and +225 below; without ads both are 0. Offsets are
    // assigned, not added, so repeated calls do not pile up.
    fit(PositiveOffset, -offset);
    fit(NegativeOffset, offset);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
