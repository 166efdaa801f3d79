/*
 * An interface through which shop code publishes its trades and purchases without knowing what
 * receives the events.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The shop's analytics events.
class ShopMetricsService {
public:
    virtual ~ShopMetricsService() = default;
    // TradePowerUp passes the request's paymentMethodId as tradeBundleId, and the balance left
    // after the trade.
    virtual void Trade(const std::string& productId, const std::string& tradeBundleId, std::int32_t coinsBalance) = 0;
    virtual void BuyCoins(const std::string& packName) = 0;
    virtual void BuyBundle(const std::string& packName, const std::string& boughtFrom) = 0;
    virtual void BuyAdsFree(const std::string& packName, const std::string& boughtFrom) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
