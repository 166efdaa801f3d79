#pragma once

#include <memory>
#include <string_view>

#include "Analytics/MetricsService.h"
#include "Common/Metagame/PowerUp.h"
#include "Platform/Error.h"

namespace Korvane::Tallorin::Game::Infrastructure {

class PowerUpNotFoundError final : public Korvane::Error {
public:
    PowerUpNotFoundError() : Korvane::Error("No PowerUp found") {}
    std::string_view TypeName() const override { return "PowerUpNotFoundError"; }
};

// The two gameplay analytics events.
class GameplayMetrics {
public:
    explicit GameplayMetrics(std::shared_ptr<Generic::Metrics::MetricsService> service)
        : service_(std::move(service)) {}

    // "gmp_powerup_use" with "pu_type"; a value outside the five power-ups throws and publishes nothing.
    void PowerUpConsumed(Metagame::Domain::Services::Dto::PowerUp type);
    // "gmp_play_game" with "turn_number" as decimal text.
    void PlayGame(int turnToPlay);

private:
    std::shared_ptr<Generic::Metrics::MetricsService> service_;
};

}  // namespace Korvane::Tallorin::Game::Infrastructure
