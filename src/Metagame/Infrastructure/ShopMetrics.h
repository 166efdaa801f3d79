#pragma once

#include <memory>

#include "Analytics/MetricsService.h"
#include "Metagame/Domain/Services/ShopMetricsService.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

// The shop's events over the metrics service.
class ShopMetrics final : public Domain::Services::ShopMetricsService {
public:
    explicit ShopMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metrics) : metrics_(std::move(metrics)) {}

    // "ecn_buy_powerup": the power-up's name ("mark_word_3" gives "mark word"), the trade's id, the coins left.
    void Trade(const std::string& productId, const std::string& tradeBundleId, std::int32_t coinsBalance) override;
    void BuyCoins(const std::string& packName) override;
    void BuyBundle(const std::string& packName, const std::string& boughtFrom) override;
    void BuyAdsFree(const std::string& packName, const std::string& boughtFrom) override;

    // Every underscore and decimal digit a blank, then trimmed.
    static std::string PowerUpName(const std::string& productId);

private:
    std::shared_ptr<Generic::Metrics::MetricsService> metrics_;
};

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
