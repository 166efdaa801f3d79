/*
 * Looks a power-up kind up in the stock by a linear scan, throwing when it is absent.
 */
#include "Metagame/Domain/Services/InGamePowerUps.h"

#include <stdexcept>

namespace Korvane::Tallorin::Metagame::Domain::Services {

std::int32_t InMemoryPowerUps::GetAmount(Dto::PowerUp type) const {
    for (const auto& [kind, amount] : powerUps_) {
        if (kind == type) return amount;
    }
    throw std::out_of_range("no such power-up");
}

std::int32_t& InMemoryPowerUps::Entry(Dto::PowerUp type) {
    // Bound by reference: callers write through the result into the stock itself.
    for (auto& [kind, amount] : powerUps_) {
        if (kind == type) return amount;
    }
    throw std::out_of_range("no such power-up");
}

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
