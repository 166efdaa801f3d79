/*
 * Turns shop purchases into named analytics events: each recording method fills a fresh property
 * set and hands it to the shared metrics service under a fixed event name. The power-up trade
 * first passes its product id through the name clean-up; the other texts go out as given. No state
 * changes between calls, so they may come in any order.
 */
#include "Metagame/Infrastructure/ShopMetrics.h"

namespace Korvane::Tallorin::Metagame::Infrastructure {

using Analytics::Data::Properties;

std::string ShopMetrics::PowerUpName(const std::string& productId) {
    std::string name = productId;
    for (auto& c : name) {
        // Inner blanks are not merged, as each replaced character leaves its own: "a_1_b" becomes
        // "a", three spaces, "b".
        if (c == '_' || (c >= '0' && c <= '9')) c = ' ';
    }
    const auto first = name.find_first_not_of(" \t\r\n\f\v");
    // Nothing but digits, underscores and whitespace, or an empty id, leaves no name. Returning
    // here also keeps npos out of substr, which would throw.
    if (first == std::string::npos) return "";
    // The length is last minus first plus one: "__ab_" has its first letter at 2 and its last at
    // 3, so two characters are kept.
    return name.substr(first, name.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

void ShopMetrics::Trade(const std::string& productId, const std::string& tradeBundleId, std::int32_t coinsBalance) {
    Properties properties;
    properties.Add("pu_type", PowerUpName(productId));
    properties.Add("product_type", tradeBundleId);
    properties.Add("coins_balance", static_cast<std::int64_t>(coinsBalance));
    metrics_->PublishMetric("ecn_buy_powerup", properties);
}

void ShopMetrics::BuyCoins(const std::string& packName) {
    Properties properties;
    properties.Add("product_name", packName);
    metrics_->PublishMetric("mon_buy_coins", properties);
}

void ShopMetrics::BuyBundle(const std::string& packName, const std::string& boughtFrom) {
    Properties properties;
    properties.Add("product_name", packName);
    properties.Add("from", boughtFrom);
    metrics_->PublishMetric("mon_buy_bundle", properties);
}

void ShopMetrics::BuyAdsFree(const std::string& packName, const std::string& boughtFrom) {
    Properties properties;
    properties.Add("product_name", packName);
    properties.Add("from", boughtFrom);
    metrics_->PublishMetric("mon_remove_ads", properties);
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure
