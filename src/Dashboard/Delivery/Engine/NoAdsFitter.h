#pragma once

#include <memory>
#include <vector>

#include "Game/Domain/Services/AdsDisabler.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// Makes room for the banner ad: the rectangles above it give up the banner's height at their top or bottom,
// unless the player owns the removal of ads.
class NoAdsFitter final : public Korvane::Engine::Component {
public:
    static constexpr float BannerOffset = 225.0f;  // layout units

    // Scene settings: rectangles whose maximum offset goes down by the banner (positive) or up by it (negative).
    std::vector<std::shared_ptr<Korvane::Engine::GameObject>> PositiveOffset, NegativeOffset;

    // Sets the flag and leaves the layout alone.
    void Bind(bool adsFree) { adsFree_ = adsFree; }
    // Reads the flag of the last ads-free fetch, then fits the rectangles.
    void UpdateAdsFree(const Game::Domain::Services::AdsDisabler& adsDisabler);
    bool AdsFree() const { return adsFree_; }

protected:
    void Start() override { Resize(); }

private:
    void Resize();

    bool adsFree_ = false;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
