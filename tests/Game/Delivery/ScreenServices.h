/*
 * Closes the loop between a power-up bar and its stock: the view reports a press, the handler
 * lowers that count and logs the press, then hands the whole map back to the same view. Tests read
 * the log and the remaining counts afterwards.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Platform/Rx/Rx.h"
#include "Support/RegistryFakes.h"

// The registry's stand-ins, and the economy's power-up stock.
namespace Korvane::Tallorin::Game::Delivery::Testing {

using namespace Tallorin::Testing;
using PowerUpCounts = Engine::PowerUpsView::Counts;

// The economy's power-up stock: it pushes its counts into the bar and spends one power-up per press.
class PowerUpStock {
public:
    PowerUpStock(std::shared_ptr<Engine::PowerUpsView> view, PowerUpCounts counts)
        : view_(std::move(view)), counts_(std::move(counts)) {
        view_->UpdatePowerUps(counts_);
        subscription_ = view_->OnUsePowerUp().Subscribe([this](PowerUp powerUp) {
            --counts_[powerUp];
            spent_.push_back(powerUp);
            view_->UpdatePowerUps(counts_);
        });
    }
    // The handler holds this, while the view is shared and may outlive the stock; without the
    // disposal a later press would write to destroyed counts.
    ~PowerUpStock() { subscription_.Dispose(); }
    // A copy's handler would still change the original's counts.
    PowerUpStock(const PowerUpStock&) = delete;
    PowerUpStock& operator=(const PowerUpStock&) = delete;

    static PowerUpCounts Each(int count) {
        return {{PowerUp::MarkWord, count},
                {PowerUp::DoubleScore, count},
                {PowerUp::SuggestWords, count},
                {PowerUp::TimeFreeze, count},
                {PowerUp::GrantWords, count}};
    }
    const std::vector<PowerUp>& Spent() const { return spent_; }
    int Count(PowerUp powerUp) const { return counts_.at(powerUp); }

private:
    std::shared_ptr<Engine::PowerUpsView> view_;
    PowerUpCounts counts_;
    std::vector<PowerUp> spent_;
    Rx::Disposable subscription_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Testing
