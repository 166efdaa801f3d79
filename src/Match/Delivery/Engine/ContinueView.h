#pragma once

#include <memory>
#include <string>

#include "Match/Delivery/Engine/ContinuePopupView.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The free-continue popup, with the free continues the player has left.
class ContinueView final : public ContinuePopupView {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> RemainingAmountText;
    std::string RemainingContinuesLocalizationKey;

    // "{label} {amount}", the label translated from RemainingContinuesLocalizationKey.
    void SetRemainingContinues(int amount);
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
