#pragma once

#include <cstdint>

#include "Common/Metagame/PowerUp.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The power-up stock the rounds draw on, kept in memory for one set-up.
class InGamePowerUps {
public:
    virtual ~InGamePowerUps() = default;
    // A copy: later changes to the stock do not reach it.
    virtual Dto::PowerUpAmounts PowerUps() const = 0;
    virtual void Consume(Dto::PowerUp type) = 0;
    virtual std::int32_t GetAmount(Dto::PowerUp type) const = 0;
    virtual void Update(Dto::PowerUp type, std::int32_t amount) = 0;
};

// All five kinds, at 0 until updated. Consume sets no floor: its caller checks for a positive amount first.
class InMemoryPowerUps final : public InGamePowerUps {
public:
    Dto::PowerUpAmounts PowerUps() const override { return powerUps_; }
    void Consume(Dto::PowerUp type) override { --Entry(type); }
    std::int32_t GetAmount(Dto::PowerUp type) const override;
    void Update(Dto::PowerUp type, std::int32_t amount) override { Entry(type) = amount; }

private:
    std::int32_t& Entry(Dto::PowerUp type);

    using P = Dto::PowerUp;
    Dto::PowerUpAmounts powerUps_{
        {P::MarkWord, 0}, {P::GrantWords, 0}, {P::TimeFreeze, 0}, {P::DoubleScore, 0}, {P::SuggestWords, 0}};
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
