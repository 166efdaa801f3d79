#pragma once

#include <memory>
#include <string>

#include "Analytics/MetricsService.h"
#include "Services/Dtos/User.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The account events: registration, log-out, the daily bonus and the no-connection popup.
class UserMetrics {
public:
    static constexpr const char* registerByEmail = "Email";
    static constexpr const char* registerByFacebook = "Facebook";

    explicit UserMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    // "cnv_landing_confirm" with the user's name, device language and country, and how the account was made.
    void NewUserRegister(const Services::Dtos::User& user);
    void NewSocialUserRegister(const Services::Dtos::User& user);
    // "nav_logout_button" with "user_type": "classic".
    void Logout();
    // "nav_dailybonus_claimed" with "reward_name".
    void ClaimedReward(const std::string& rewardType);
    // "nav_no_connection_open" with "from": the refused request's URL.
    void NoConnection(const Services::Infrastructure::NoConnectionError& error);

private:
    void Register(const Services::Dtos::User& user, const char* from);

    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
